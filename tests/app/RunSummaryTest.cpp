/*
 * Pins the exact wording of the one-line summaries for a rename, an undo and their previews, by
 * plain string comparison and without renaming anything. Each table row pairs an input with its
 * full expected text, so a change of wording, punctuation or digit grouping has to be made here
 * too.
 */
#include "app/core/RunSummary.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

using extora::RunSummary;
using Kind = RunSummary::Kind;

TEST(RunSummary, CountsAreGroupedByThousands) {
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0"},        {999, "999"},        {1000, "1,000"},
        {4999, "4,999"}, {123456, "123,456"}, {1234567, "1,234,567"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(extora::groupedCount(count), text) << count;
}

TEST(RunSummary, EachKindHasItsLine) {
    struct Case {
        const char* name;
        RunSummary summary;
        const char* text;
    };
    // The first number counts all entries and the second the failures among them: 5000 and 1 give
    // "4,999 renamed, 1 failed". The undo hint needs a run with a journal and at least one renamed
    // entry, so 2 failures of 2 leave it out. A trailing slash is dropped from the folder, but "/"
    // alone stays.
    const Case cases[] = {
        {"run",
         {Kind::Run, 5000, 1, "/home/ann/photos", true},
         "4,999 renamed, 1 failed in photos \u2014 extora --undo takes it back"},
        {"run without failures",
         {Kind::Run, 3, 0, "/home/ann/photos/", true},
         "3 renamed in photos \u2014 extora --undo takes it back"},
        {"run without a journal", {Kind::Run, 3, 0, "photos", false}, "3 renamed in photos"},
        {"run where everything failed",
         {Kind::Run, 2, 2, "photos", true},
         "0 renamed, 2 failed in photos"},
        {"run of nothing", {Kind::Run, 0, 0, "photos", true}, "nothing to rename in photos"},
        {"the root folder", {Kind::Run, 1, 0, "/", false}, "1 renamed in /"},
        {"the current folder",
         {Kind::Preview, 1, 0, ".", true},
         "1 would be renamed in . (nothing renamed yet)"},
        {"preview",
         {Kind::Preview, 1200, 200, "photos", true},
         "1,000 would be renamed, 200 would fail in photos (nothing renamed yet)"},
        {"undo", {Kind::Undo, 4, 1, "", true}, "3 renamed back, 1 failed"},
        {"undo preview",
         {Kind::UndoPreview, 4, 0, "", true},
         "4 would be renamed back (nothing renamed yet)"},
        {"undo of nothing", {Kind::Undo, 0, 0, "", true}, "nothing to rename back"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extora::runSummaryText(c.summary), c.text) << c.name;
}

TEST(RunSummary, AnIncompleteResultListSaysWhy) {
    EXPECT_EQ(extora::resultListIncompleteText("/dev/full", ENOSPC),
              "the result list /dev/full could not all be written (No space left on device)");
}

} // namespace
