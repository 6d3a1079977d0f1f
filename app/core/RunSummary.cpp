/*
 * Words the line that sums up a run, a preview or an undo from its counts, and the message for an
 * incomplete result list.
 */
#include "app/core/RunSummary.h"

#include <cerrno>
#include <cstring>

namespace extora {
namespace {

// The folder as the line names it: its last component, or the whole text where that says
// nothing ("/", ".", "..").
std::string folderName(const std::string& folder) {
    std::string trimmed = folder;
    // Stops at one character so that "/" survives; "/a/b//" becomes "/a/b" and yields "b".
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    // Without a slash, npos + 1 wraps to 0 and the whole text is taken.
    const std::string last = trimmed.substr(trimmed.rfind('/') + 1);
    return last.empty() || last == "." || last == ".." ? trimmed : last;
}

} // namespace

std::string groupedCount(std::size_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes a digit when a multiple of three digits is left: 12345 gets one at i =
        // 2, giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// A preview of 5 entries with 2 failures in "/a/b" gives "3 would be renamed, 2 would fail in b
// (nothing renamed yet)".
std::string runSummaryText(const RunSummary& summary) {
    using Kind = RunSummary::Kind;
    const bool preview = summary.kind == Kind::Preview || summary.kind == Kind::UndoPreview;
    const bool undo = summary.kind == Kind::Undo || summary.kind == Kind::UndoPreview;
    const std::string place = summary.folder.empty() ? "" : " in " + folderName(summary.folder);
    if (summary.entries == 0)
        return (undo ? "nothing to rename back" : "nothing to rename") + place;
    // Both counts are unsigned, so failed must not exceed entries or the difference wraps.
    const std::size_t renamed = summary.entries - summary.failed;
    std::string text = groupedCount(renamed) + (preview ? " would be renamed" : " renamed");
    if (undo)
        text += " back";
    if (summary.failed > 0)
        text += ", " + groupedCount(summary.failed) + (preview ? " would fail" : " failed");
    text += place;
    if (preview)
        text += " (nothing renamed yet)";
    else if (summary.kind == Kind::Run && renamed > 0 && summary.undoable)
        text += " \u2014 extora --undo takes it back";
    return text;
}

std::string resultListIncompleteText(const std::string& path, int error) {
    // With no errno recorded, EIO supplies the text, as strerror(0) describes no error.
    return "the result list " + path + " could not all be written (" +
           std::strerror(error ? error : EIO) + ")";
}

} // namespace extora
