#pragma once

#include <cstddef>
#include <string>

namespace extora {

// The one line that ends a run, a preview or an undo without a window when stderr is a terminal
// (scripts read the exit status and the lines, and get none of it), without "extora: " and the
// newline. Counts are grouped by thousands with "," (groupedCount): the line is English, as
// every batch text of the core is. `folder` is named by its last component ("photos").
struct RunSummary {
    // What the one run, preview or undo came to.
    enum class Kind {
        Run,         // "4,999 renamed, 1 failed in photos — extora --undo takes it back"
        Preview,     // "4,999 would be renamed, 1 would fail in photos (nothing renamed yet)"
        Undo,        // "4,999 renamed back, 1 failed in photos"
        UndoPreview, // "4,999 would be renamed back, 1 would fail in photos (nothing renamed yet)"
    };
    Kind kind = Kind::Run;
    std::size_t entries = 0; // result lines given
    std::size_t failed = 0;  // of them, failed ones
    std::string folder;
    // A run whose journal holds it: the hint to undo it is given only then.
    bool undoable = true;
};

// The summary's text; a run or preview of no entry is "nothing to rename in photos".
std::string runSummaryText(const RunSummary& summary);

// `count` in decimal with "," between groups of three digits: 4999 is "4,999".
std::string groupedCount(std::size_t count);

// The note of a result list that did not receive every line (exit status 3), without
// "extora: ": "the result list /dev/full could not all be written (No space left on device)".
std::string resultListIncompleteText(const std::string& path, int error);

} // namespace extora
