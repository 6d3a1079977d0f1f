#pragma once

#include "app/core/RenameRunHost.h"

#include <string>
#include <vector>

// Records what a rename run asks of the main window, as one event text per call:
// "clear", "line:TEXT", "warning:TEXT", "confirm:TEXT", "close". Failure reasons are kept apart,
// as "n name: reason", so that event lists stay as they are.
class RecordingHost : public extora::RenameRunHost {
public:
    void clearListBox() override { events.push_back("clear"); }
    void addListBoxLine(std::string_view line) override {
        events.push_back("line:" + std::string(line));
    }
    void entryFailed(std::size_t n, std::string_view name, std::string_view reason) override {
        reasons.push_back(std::to_string(n) + " " + std::string(name) + ": " + std::string(reason));
    }
    void showMessage(extora::MessageKind kind, const std::string& text) override {
        events.push_back((kind == extora::MessageKind::Warning ? "warning:" : "confirm:") + text);
    }
    void closeMainWindow() override { events.push_back("close"); }

    // The texts of the "line:" events, in order.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const std::string& event : events)
            if (event.rfind("line:", 0) == 0)
                texts.push_back(event.substr(5));
        return texts;
    }

    std::vector<std::string> events;
    std::vector<std::string> reasons;
};
