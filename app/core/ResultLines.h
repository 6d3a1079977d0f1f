#pragma once

#include "app/core/RenameRunHost.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {
class TextFileWriter;
}

namespace extora {

// The one way a result line leaves the engine: to the host (the list box, and through it stdout
// and the progress display) and to the result-list file when there is one. A failed entry's
// reason goes to the host right after its line.
class ResultLines {
public:
    // Neither is owned; `resultList` may be null (no file named, or a preview).
    ResultLines(RenameRunHost& host, platform::TextFileWriter* resultList)
        : host_(host), resultList_(resultList) {}

    // Clears the list box and announces `total` lines.
    void start(std::size_t total);
    // "  n from --> to", then the names to the host.
    void renamed(std::size_t n, std::string_view from, std::string_view to);
    // "* n name", then the reason to the host.
    void failed(std::size_t n, std::string_view name, std::string_view reason);
    // Whether the host wants the run stopped before its next rename.
    bool stopRequested() { return host_.stopRequested(); }

private:
    void send();

    RenameRunHost& host_;
    platform::TextFileWriter* resultList_;
    std::string line_;
};

} // namespace extora
