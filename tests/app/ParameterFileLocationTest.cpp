/*
 * Checks which settings file the program reads at start and where it saves, for a table of
 * installations. Each row gets a fresh temporary tree, built by the test's own account, which must
 * be allowed to chown. Then parameterFilePlaces runs as the second account, with an executable
 * path and an environment made up for that row, so the real variables play no part. What that
 * account may write in prefix/bin is therefore part of the input.
 */
#include "app/core/ParameterFileLocation.h"

#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A prefix/bin/extora with its settings around it, seen by a user other than root (who may not
// write everywhere). Paths in the table are relative to the temporary folder; "" is none.
TEST(ParameterFileLocation, ReadTheFirstThatExistsSaveWhereTheRulesSay) {
    struct Case {
        const char* name;
        bool installed;                // prefix/share/extora/Extora.par exists
        bool binIsUsers;               // the user may write prefix/bin
        std::vector<const char*> made; // settings files made before
        const char* read;
        const char* save;
        // Rows that end before this field get the usual path; only the last one sets it to "".
        const char* executable = "prefix/bin/extora";
    };
    const char* beside = "prefix/bin/Extora.par";
    const char* user = "config/extora/Extora.par";
    const char* system1 = "sys1/extora/Extora.par";
    const char* system2 = "sys2/extora/Extora.par";
    const char* defaults = "prefix/share/extora/Extora.par";
    // Together the rows fix the reading order: beside the executable, the user's file, the system
    // folders in turn, the installed defaults. A save goes beside if a file is there already, or
    // if nothing is installed and prefix/bin can be written; otherwise it goes to the user's file.
    const Case cases[] = {
        {"installed, first start: the defaults, saved in the user's folder",
         true,
         false,
         {},
         defaults,
         user},
        {"installed in the user's own prefix: still never a new file in bin",
         true,
         true,
         {},
         defaults,
         user},
        {"installed: the user's file", true, false, {user, system1}, user, user},
        {"installed: a system file, the first folder's first",
         true,
         false,
         {system1, system2},
         system1,
         user},
        {"installed: the second system folder", true, false, {system2}, system2, user},
        {"installed: a file beside the executable wins",
         true,
         false,
         {beside, user},
         beside,
         beside},
        {"lone copy: beside, where the folder may be written", false, true, {}, "", beside},
        {"lone copy: the user's file is read, the save goes beside",
         false,
         true,
         {user},
         user,
         beside},
        {"lone copy in a folder the user may not write", false, false, {}, "", user},
        {"lone copy: an existing file beside wins even when not the user's",
         false,
         false,
         {beside},
         beside,
         beside},
        {"executable unknown", true, true, {system1}, system1, user, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The second account has to pass through this folder to reach anything below it.
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        // These belong to the test's account and are closed to writing by others. That holds for
        // config too, so the rows that save there show that the choice does not depend on its
        // being writable.
        for (const char* folder : {"prefix", "prefix/bin", "config", "sys1", "sys2"})
            ASSERT_EQ(mkdir(dir.path(folder).c_str(), 0755), 0);
        if (c.binIsUsers) {
            ASSERT_EQ(chown(dir.path("prefix/bin").c_str(), SecondAccount::uid, 0), 0);
        }
        std::vector<const char*> made = c.made;
        if (c.installed)
            made.push_back(defaults);
        for (const char* file : made) {
            const std::string path = dir.path(file);
            const std::string folder = path.substr(0, path.rfind('/'));
            // Makes the two levels above the file, such as prefix/share and then
            // prefix/share/extora. Either may exist already, so the results are not checked; a
            // level really missing shows when chmod finds no file.
            mkdir(path.substr(0, folder.rfind('/')).c_str(), 0755);
            mkdir(folder.c_str(), 0755);
            // Root's, readable by nobody else: existing is what counts.
            writeFile(path, "x\r\n");
            ASSERT_EQ(chmod(path.c_str(), 0600), 0);
        }
        const std::map<std::string, std::string> variables = {
            {"HOME", dir.path("home")},
            {"XDG_CONFIG_HOME", dir.path("config")},
            {"XDG_CONFIG_DIRS", dir.path("sys1") + ":" + dir.path("sys2")}};
        // Like getenv, gives null for a name not in the map. The pointers lead into variables,
        // which must outlive the lookup.
        const platform::xdg::Environment env = [&](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        // An empty entry has to stay empty, meaning no path, and not become one inside the
        // temporary folder. Every row names a save, so that needs no such test.
        const std::string executable = *c.executable ? dir.path(c.executable) : "";
        const std::string read = *c.read ? dir.path(c.read) : "";
        const std::string save = dir.path(c.save);
        // Both comparisons come back as one bool, so a failure names the row but not which of the
        // two paths differed.
        EXPECT_TRUE(SecondAccount::run([&] {
            const extora::ParameterFilePlaces places = extora::parameterFilePlaces(executable, env);
            return places.read == read && places.save == save;
        }));
    }
}

} // namespace
