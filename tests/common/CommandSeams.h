/*
 * Lets a test run commands that would otherwise wait for a user. One object implements four
 * platform interfaces and puts itself in place of each; the test sets the answers, runs a command
 * and then reads the recorded vectors.
 */
#pragma once

#include "platform/commands/Launcher.h"
#include "platform/commands/PropertiesViewer.h"
#include "platform/commands/RenamePrompt.h"
#include "platform/shell/ShellMessages.h"

#include <string>
#include <vector>

// Stand-ins for every modal thing of the commands, installed while the object lives: they record
// what would have been shown and answer as told.
class CommandSeams : public platform::ShellMessages,
                     public platform::Launcher,
                     public platform::RenamePrompt,
                     public platform::PropertiesViewer {
public:
    void showError(HWND, const std::string& title, const std::string& text) override {
        errors.push_back(title + ": " + text);
    }
    bool confirm(HWND, const std::string&, const std::string& text) override {
        questions.push_back(text);
        return confirmAnswer;
    }
    bool open(HWND, const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    // An empty nextName, the default, plays a user who cancels: the call is still recorded, but
    // the result is false.
    bool askNewName(HWND, const std::string& currentName, std::string& newName) override {
        renamedFrom.push_back(currentName);
        newName = nextName;
        return !nextName.empty();
    }
    void show(HWND, const platform::ItemProperties& properties) override {
        shownProperties.push_back(properties);
    }

    bool confirmAnswer = true;
    std::string nextName;
    std::vector<std::string> errors, questions, opened, renamedFrom;
    std::vector<platform::ItemProperties> shownProperties;

private:
    // Declared after the answers and vectors, so the object is installed once those exist and
    // withdrawn before they are destroyed.
    platform::Service<platform::ShellMessages>::Override messagesInstalled_{*this};
    platform::Service<platform::Launcher>::Override launcherInstalled_{*this};
    platform::Service<platform::RenamePrompt>::Override promptInstalled_{*this};
    platform::Service<platform::PropertiesViewer>::Override viewerInstalled_{*this};
};
