/*
 * Runs the rename preview on small folders made for each test and compares the exact list of
 * events it sends to a recording host. The cases cover inputs that stop the preview with a
 * warning, entries that are listed as failures, and a result list that lies in the folder being
 * processed. Directory listings taken afterwards check that the preview creates no file.
 */
#include "app/core/RenamePreview.h"

#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Events = std::vector<std::string>;

class RenamePreviewTest : public testing::Test {
protected:
    // Uses a new host for each call, so events of an earlier preview cannot leak in. Only the
    // events are returned; the failure reasons the host keeps apart are dropped.
    Events preview(const std::string& oldExt, const std::string& newExt,
                   const std::string& list = "") {
        RecordingHost host;
        extora::previewRename({folder, oldExt, newExt, list}, host);
        return host.events;
    }

    TempDir dir;
    // Must stay below dir, whose path it is built from. This is only a path: each test has to
    // create the folder itself.
    std::string folder = dir.path("folder");
};

TEST_F(RenamePreviewTest, ChecksStopLikeTheRunsAndCreateNothing) {
    struct Case {
        const char* name;
        std::string folder;
        std::string list;
        Events events;
    };
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // A list with a second name is one the run refuses (the rule of trust): so does the preview.
    TempDir elsewhere;
    // This file lives in a temporary folder of its own because the loop below expects dir to hold
    // nothing but the folder.
    writeFile(elsewhere.path("list.txt"), "");
    ASSERT_EQ(link(elsewhere.path("list.txt").c_str(), elsewhere.path("other").c_str()), 0);
    // A refused input gives one warning and no "clear", so the old list box content stays; "clear"
    // comes only once the checks have passed.
    const Case cases[] = {
        {"folder missing",
         dir.path("absent"),
         "",
         {"warning:" + dir.path("absent") + "Folder does not exist!"}},
        {"list not creatable",
         folder,
         dir.path("absent/l.txt"),
         {"warning:" + dir.path("absent/l.txt") + "File cannot be made!"}},
        {"list is a folder", folder, folder, {"warning:" + folder + "File cannot be made!"}},
        {"list with a second name",
         folder,
         elsewhere.path("list.txt"),
         {"warning:" + elsewhere.path("list.txt") + "File cannot be made!"}},
        {"list creatable: not created", folder, dir.path("l.txt"), {"clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        extora::previewRename({c.folder, "*", "hgl", c.list}, host);
        EXPECT_EQ(host.events, c.events);
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"folder"});
    }
}

TEST_F(RenamePreviewTest, FailuresTheRunWouldMeet) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    struct Case {
        const char* name;
        std::vector<std::string> names;
        std::string newExt;
        Events events;
    };
    // 251 bytes plus ".001" make 255, the longest name allowed. An empty new extension moves the
    // dot to the end and stays at 255, while "h" gives 256 and fails.
    const std::string limit(251, 'n');
    const Case cases[] = {
        {"new name exactly at the limit",
         {limit + ".001"},
         "",
         {"clear", "line:  1 " + limit + ".001 --> " + limit + "001."}},
        {"new name one byte too long",
         {limit + ".001"},
         "h",
         {"clear", "line:* 1 " + limit + ".001"}},
        {"new extension holds a slash", {"a.001"}, "x/y", {"clear", "line:* 1 a.001"}},
        {"same name again succeeds", {"a."}, "", {"clear", "line:  1 a. --> a."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : c.names)
            writeFile(folder + "/" + name, "x");
        EXPECT_EQ(preview("*", c.newExt), c.events);
        // The pattern "*" lists everything, so a file left behind would add a line to the next
        // case.
        for (const std::string& name : c.names)
            std::remove((folder + "/" + name).c_str());
    }
}

TEST_F(RenamePreviewTest, TheResultListItselfFails) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/list.txt", "old lines");
    EXPECT_EQ(preview("txt", "hgl", folder + "/list.txt"), (Events{"clear", "line:* 1 list.txt"}));
    EXPECT_EQ(readFile(folder + "/list.txt"), "old lines");

    // Not there yet: the run creates it before listing, so it is listed too, and its name is
    // taken for the entries that would want it.
    std::remove((folder + "/list.txt").c_str());
    writeFile(folder + "/list.t", "x");
    // The list that does not exist yet is counted as entry 2 and fails like an existing one.
    EXPECT_EQ(preview("*", "xt", folder + "/new.txt"),
              (Events{"clear", "line:  1 list.t --> listt.xt", "line:* 2 new.txt"}));
    // Here list.t would become listt.txt, the very name the list will take, so the entry fails.
    EXPECT_EQ(preview("t", "txt", folder + "/listt.txt"), (Events{"clear", "line:* 1 list.t"}));
    EXPECT_EQ(entries(folder), std::vector<std::string>{"list.t"});
}

} // namespace
