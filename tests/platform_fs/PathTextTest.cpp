/*
 * Checks the text rules for splitting and joining paths, with tables of cases and without touching
 * the disk. The three splitting functions run over the same table, so their answers for one path
 * can be read side by side, and join is then tested against them as their inverse. Paths are plain
 * bytes here: dots are not resolved and doubled slashes inside a path stay.
 */
#include "platform/fs/PathText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace path = platform::path;

// The last component is what follows the last slash, so it is empty for a path that ends in one.
// The parent is what stands before that slash: "//a//" gives "//a/". It is "/" when nothing stands
// before it, and empty when the path has no slash. Removing trailing slashes takes all of them but
// leaves one for a path made only of slashes.
struct SplitCase {
    const char* name;
    std::string path;
    std::string withoutTrailingSlashes;
    std::string lastComponent;
    std::string parent;
};

TEST(PathText, SplitsEveryEdgeCaseOneWay) {
    using namespace std::string_literals;
    const SplitCase cases[] = {
        {.name = "empty",
         .path = "",
         .withoutTrailingSlashes = "",
         .lastComponent = "",
         .parent = ""},
        {.name = "root",
         .path = "/",
         .withoutTrailingSlashes = "/",
         .lastComponent = "",
         .parent = "/"},
        {.name = "slashes only",
         .path = "//",
         .withoutTrailingSlashes = "/",
         .lastComponent = "",
         .parent = "/"},
        {.name = "bare name",
         .path = "a",
         .withoutTrailingSlashes = "a",
         .lastComponent = "a",
         .parent = ""},
        {.name = "bare name, trailing slash",
         .path = "a/",
         .withoutTrailingSlashes = "a",
         .lastComponent = "",
         .parent = "a"},
        {.name = "in the root",
         .path = "/a",
         .withoutTrailingSlashes = "/a",
         .lastComponent = "a",
         .parent = "/"},
        {.name = "two levels",
         .path = "/a/b",
         .withoutTrailingSlashes = "/a/b",
         .lastComponent = "b",
         .parent = "/a"},
        {.name = "relative two levels",
         .path = "a/b",
         .withoutTrailingSlashes = "a/b",
         .lastComponent = "b",
         .parent = "a"},
        {.name = "trailing slash",
         .path = "/a/b/",
         .withoutTrailingSlashes = "/a/b",
         .lastComponent = "",
         .parent = "/a/b"},
        {.name = "doubled slashes kept inside",
         .path = "//a//",
         .withoutTrailingSlashes = "//a",
         .lastComponent = "",
         .parent = "//a/"},
        {.name = "doubled slash before the name",
         .path = "/a//b",
         .withoutTrailingSlashes = "/a//b",
         .lastComponent = "b",
         .parent = "/a/"},
        {.name = "dots are names",
         .path = "/a/..",
         .withoutTrailingSlashes = "/a/..",
         .lastComponent = "..",
         .parent = "/a"},
        {.name = "bytes kept",
         .path = "/caf\xE9/\n\x01"s,
         .withoutTrailingSlashes = "/caf\xE9/\n\x01"s,
         .lastComponent = "\n\x01"s,
         .parent = "/caf\xE9"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(path::withoutTrailingSlashes(c.path), c.withoutTrailingSlashes);
        EXPECT_EQ(path::lastComponent(c.path), c.lastComponent);
        EXPECT_EQ(path::parentOf(c.path), c.parent);
        // A path with a folder part is its parent and last component joined again.
        if (c.path.find('/') != std::string::npos && !c.lastComponent.empty() &&
            c.path.find("//") == std::string::npos) {
            // Paths with a doubled slash are left out because join does not bring the second one
            // back: "/a//b" splits into "/a/" and "b", and these join to "/a/b".
            EXPECT_EQ(path::join(c.parent, c.lastComponent), c.path);
        }
    }
}

// An empty folder adds no slash, as "/b" would turn a relative name into one in the root. A folder
// that already ends in a slash gets no second one.
struct JoinCase {
    const char* name;
    std::string dir;
    std::string child;
    std::string joined;
};

// The child is appended unchecked. An empty one therefore leaves the slash at the end, "/a/",
// which matches the split of that path into "/a" and an empty name.
TEST(PathText, JoinsWithOneSlash) {
    const JoinCase cases[] = {
        {.name = "no folder", .dir = "", .child = "b", .joined = "b"},
        {.name = "root", .dir = "/", .child = "b", .joined = "/b"},
        {.name = "bare folder", .dir = "a", .child = "b", .joined = "a/b"},
        {.name = "folder with a trailing slash", .dir = "/a/", .child = "b", .joined = "/a/b"},
        {.name = "folder", .dir = "/a", .child = "b", .joined = "/a/b"},
        {.name = "relative name", .dir = "/a", .child = "b/c", .joined = "/a/b/c"},
        {.name = "empty name", .dir = "/a", .child = "", .joined = "/a/"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(path::join(c.dir, c.child), c.joined);
    }
}

// The parent of a bare name is the empty string, which open refuses with ENOENT, so "." takes its
// place. The other paths give the same answer as parentOf.
TEST(PathText, FolderForOpeningIsTheCurrentDirectoryForABareName) {
    EXPECT_EQ(path::folderForOpening("a"), ".");
    EXPECT_EQ(path::folderForOpening("/a"), "/");
    EXPECT_EQ(path::folderForOpening("/a/b"), "/a");
    EXPECT_EQ(path::folderForOpening("a/b"), "a");
}

} // namespace
