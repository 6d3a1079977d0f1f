/*
 * Checks how the XDG folders are worked out from an environment that is passed in as a lookup
 * function, so the tests never change the process's own variables. Tables of variables and
 * expected paths cover the base folders, the search lists and the desktop folder; the last also
 * reads a user-dirs.dirs file that the test writes. Where HOME is of no use, the expected paths
 * come from the account database of the machine the test runs on.
 */
#include "platform/fs/XdgDirs.h"

#include "TempDir.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace xdg = platform::xdg;

using Variables = std::map<std::string, std::string>;

// Wraps a map as a lookup that behaves like getenv: null for a missing name, "" for one set to an
// empty value. The lambda refers to the map and returns pointers into it, so the map has to
// outlive the result and stay unchanged while a pointer is in use.
xdg::Environment environment(const Variables& variables) {
    return [&variables](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

// The home folder of the account running the test, or "/" when there is no entry or its path is
// not absolute. The result is copied into a string at once, since getpwuid's record may be
// overwritten by a later call.
std::string accountHome() {
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : "/";
}

struct BaseDirCase {
    const char* name;
    Variables variables;
    std::string home;
    std::string dataHome;
    std::string configHome;
    std::string stateHome;
    // Empty when XDG_RUNTIME_DIR gives no absolute path; unlike the others, this folder has no
    // fallback below home.
    std::string runtimeDir;
};

TEST(XdgDirs, BaseDirsFallBackUnderHomeUnlessAbsolute) {
    const std::string account = accountHome();
    // For an account whose home is "/", appending "/.local/share" to it would give
    // "//.local/share"; the empty base gives "/.local/share".
    const std::string accountBase = account == "/" ? "" : account;
    const BaseDirCase cases[] = {
        {.name = "all unset",
         .variables = {{"HOME", "/h"}},
         .home = "/h",
         .dataHome = "/h/.local/share",
         .configHome = "/h/.config",
         .stateHome = "/h/.local/state",
         .runtimeDir = ""},
        {.name = "all set",
         .variables = {{"HOME", "/h"},
                       {"XDG_DATA_HOME", "/d"},
                       {"XDG_CONFIG_HOME", "/c"},
                       {"XDG_STATE_HOME", "/s"},
                       {"XDG_RUNTIME_DIR", "/run/user/7"}},
         .home = "/h",
         .dataHome = "/d",
         .configHome = "/c",
         .stateHome = "/s",
         .runtimeDir = "/run/user/7"},
        {.name = "empty values count as unset",
         .variables = {{"HOME", "/h"},
                       {"XDG_DATA_HOME", ""},
                       {"XDG_CONFIG_HOME", ""},
                       {"XDG_STATE_HOME", ""},
                       {"XDG_RUNTIME_DIR", ""}},
         .home = "/h",
         .dataHome = "/h/.local/share",
         .configHome = "/h/.config",
         .stateHome = "/h/.local/state",
         .runtimeDir = ""},
        {.name = "relative values count as unset",
         .variables = {{"HOME", "/h"},
                       {"XDG_DATA_HOME", "d"},
                       {"XDG_CONFIG_HOME", "./c"},
                       {"XDG_STATE_HOME", "~/s"},
                       {"XDG_RUNTIME_DIR", "run"}},
         .home = "/h",
         .dataHome = "/h/.local/share",
         .configHome = "/h/.config",
         .stateHome = "/h/.local/state",
         .runtimeDir = ""},
        {.name = "trailing slashes go",
         .variables = {{"HOME", "/h//"},
                       {"XDG_DATA_HOME", "/d/"},
                       {"XDG_CONFIG_HOME", "/c//"},
                       {"XDG_STATE_HOME", "/s/"},
                       {"XDG_RUNTIME_DIR", "/r/"}},
         .home = "/h",
         .dataHome = "/d",
         .configHome = "/c",
         .stateHome = "/s",
         .runtimeDir = "/r"},
        {.name = "home is the root",
         .variables = {{"HOME", "/"}},
         .home = "/",
         .dataHome = "/.local/share",
         .configHome = "/.config",
         .stateHome = "/.local/state",
         .runtimeDir = ""},
        {.name = "no HOME: the account's home",
         .variables = {},
         .home = account,
         .dataHome = accountBase + "/.local/share",
         .configHome = accountBase + "/.config",
         .stateHome = accountBase + "/.local/state",
         .runtimeDir = ""},
        {.name = "relative HOME: the account's home",
         .variables = {{"HOME", "h"}},
         .home = account,
         .dataHome = accountBase + "/.local/share",
         .configHome = accountBase + "/.config",
         .stateHome = accountBase + "/.local/state",
         .runtimeDir = ""},
    };
    for (const BaseDirCase& c : cases) {
        SCOPED_TRACE(c.name);
        // env refers to the row's own map, which lives as long as the table.
        const xdg::Environment env = environment(c.variables);
        EXPECT_EQ(xdg::homeFolder(env), c.home);
        EXPECT_EQ(xdg::dataHome(env), c.dataHome);
        EXPECT_EQ(xdg::configHome(env), c.configHome);
        EXPECT_EQ(xdg::stateHome(env), c.stateHome);
        EXPECT_EQ(xdg::runtimeDir(env), c.runtimeDir);
    }
}

struct DataDirsCase {
    const char* name;
    const char* value; // XDG_DATA_DIRS, or null for unset
    std::vector<std::string> dirs;
};

TEST(XdgDirs, DataDirsKeepAbsoluteEntriesInOrder) {
    // Expected whenever the variable leaves no absolute entry, so "a:b" and "::" count the same as
    // unset.
    const std::vector<std::string> defaults = {"/usr/local/share", "/usr/share"};
    // The last row's value splits at the colons into "", "/b", "", "rel", "/a/" and "". The empty
    // and relative parts drop out and the trailing slash goes, which leaves /b and /a in the order
    // given, not sorted.
    const DataDirsCase cases[] = {
        {.name = "unset", .value = nullptr, .dirs = defaults},
        {.name = "empty", .value = "", .dirs = defaults},
        {.name = "separators only", .value = "::", .dirs = defaults},
        {.name = "relative entries only", .value = "a:b", .dirs = defaults},
        {.name = "in order", .value = "/b:/a", .dirs = {"/b", "/a"}},
        {.name = "empty and relative entries skipped",
         .value = ":/b::rel:/a/:",
         .dirs = {"/b", "/a"}},
    };
    for (const DataDirsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Variables variables = {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}};
        // A null value must not reach the map, as building a string from it is undefined; leaving
        // the name out is what makes it unset.
        if (c.value)
            variables["XDG_DATA_DIRS"] = c.value;
        const xdg::Environment env = environment(variables);
        EXPECT_EQ(xdg::dataDirs(env), c.dirs);
        std::vector<std::string> search = c.dirs;
        // The search list is the user's data home, /d here, followed by the data folders, so the
        // user's own files are found first.
        search.insert(search.begin(), "/d");
        EXPECT_EQ(xdg::dataSearchDirs(env), search);
    }
}

TEST(XdgDirs, ConfigDirsDefaultToEtcXdg) {
    // The temporary map lives until the end of the whole statement, long enough for configDirs to
    // look names up in it.
    EXPECT_EQ(xdg::configDirs(environment({})), std::vector<std::string>{"/etc/xdg"});
    EXPECT_EQ(xdg::configDirs(environment({{"XDG_CONFIG_DIRS", "rel:/b/:/a"}})),
              (std::vector<std::string>{"/b", "/a"}));
}

struct DesktopCase {
    const char* name;
    const char* variable; // XDG_DESKTOP_DIR, or null for unset
    const char* userDirs; // the text of user-dirs.dirs, or null for none
    // The prefix is needed because the temporary folder's path is not known when the table is
    // written.
    std::string desktop;  // "~" stands for the home folder
};

TEST(XdgDirs, DesktopFromVariableThenUserDirsThenHome) {
    TempDir temp;
    ASSERT_TRUE(temp.valid());
    // The test makes no folder here; home is just a path to build the expected result from.
    const std::string home = temp.path("home");
    const std::string config = temp.path("config");
    // The order of preference is an absolute variable, then the first line of the file with an
    // absolute or $HOME path, then Desktop below home. A relative value is passed over at each
    // step: with "e" and then "/f" in the file, the answer is /f.
    const DesktopCase cases[] = {
        {.name = "nothing", .variable = nullptr, .userDirs = nullptr, .desktop = "~/Desktop"},
        {.name = "variable", .variable = "/d/", .userDirs = nullptr, .desktop = "/d"},
        {.name = "variable wins over the file",
         .variable = "/d",
         .userDirs = "XDG_DESKTOP_DIR=\"/e\"\n",
         .desktop = "/d"},
        {.name = "relative variable: the file",
         .variable = "d",
         .userDirs = "XDG_DESKTOP_DIR=\"/e\"\n",
         .desktop = "/e"},
        {.name = "file under $HOME",
         .variable = nullptr,
         .userDirs = "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DESKTOP_DIR=\"$HOME/Tisch\"\n",
         .desktop = "~/Tisch"},
        {.name = "file unquoted absolute",
         .variable = nullptr,
         .userDirs = "XDG_DESKTOP_DIR=/e/\n",
         .desktop = "/e"},
        {.name = "file relative: the first usable line",
         .variable = nullptr,
         .userDirs = "XDG_DESKTOP_DIR=\"e\"\nXDG_DESKTOP_DIR=\"/f\"\n",
         .desktop = "/f"},
        {.name = "file without a usable line",
         .variable = nullptr,
         .userDirs = "XDG_DESKTOP_DIR=\"e\"\n",
         .desktop = "~/Desktop"},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the row before, which a row without one would otherwise read. A
        // failure because there is none is of no concern.
        std::remove((config + "/user-dirs.dirs").c_str());
        if (c.userDirs) {
            // From the second file on the folder exists already and mkdir fails, which does no
            // harm.
            mkdir(config.c_str(), 0700);
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before desktopDir reads it.
            std::ofstream(config + "/user-dirs.dirs") << c.userDirs;
        }
        Variables variables = {{"HOME", home}, {"XDG_CONFIG_HOME", config}};
        if (c.variable)
            variables["XDG_DESKTOP_DIR"] = c.variable;
        std::string expected = c.desktop;
        // "~/Tisch" becomes the home path followed by "/Tisch"; rows that start with "/" are
        // compared as they stand.
        if (expected[0] == '~')
            expected = home + expected.substr(1);
        EXPECT_EQ(xdg::desktopDir(environment(variables)), expected);
    }
}

} // namespace
