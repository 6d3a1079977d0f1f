/*
 * Checks how DroppedPaths::fromUriList turns the text of a dropped URI list into local file paths:
 * one URI a line, in order, with percent escapes decoded to raw bytes. Lines that name no local
 * file give no path rather than an error.
 */
#include "app/window/DroppedPaths.h"

#include <QString>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

using extora::DroppedPaths;
using Paths = std::vector<std::string>;

TEST(DroppedPathsTest, LocalPathsOfAUriList) {
    struct Case {
        const char* name;
        std::string uriList;
        Paths paths;
    };
    // The query and fragment are cut off before escapes are decoded: in "/a%23b%3F?q#f" the bare
    // "?" ends the path, while %23 and %3F become "#" and "?" inside it. A decoded NUL would end
    // the path early in C file calls, so that URI gives no path.
    const Case cases[] = {
        {"empty authority", "file:///tmp/a%20b\r\n", {"/tmp/a b"}},
        {"localhost", "file://localhost/x", {"/x"}},
        {"no authority, scheme in capitals", "FILE:/x", {"/x"}},
        {"another machine", "file://elsewhere.invalid/x\r\n", {}},
        {"another machine by a bare name", "file://otherhost/x", {}},
        {"a name that only starts with localhost", "file://localhost.otherhost/x", {}},
        {"localhost in capitals", "file://LocalHost/x", {"/x"}},
        {"this machine by its name", "file://" + QSysInfo::machineHostName().toStdString() + "/x",
         QSysInfo::machineHostName().isEmpty() ? Paths{} : Paths{"/x"}},
        {"other scheme", "http://host/x\r\nsmb://host/share\r\n", {}},
        {"comments skipped, order kept, LF or CR LF",
         "# from a file manager\r\nfile:///b\nfile:///a\r\n",
         {"/b", "/a"}},
        {"bytes that are not UTF-8", "file:///n%FF%fe%C3%A4", {"/n\xFF\xFE\xC3\xA4"}},
        {"trailing slash dropped, root kept", "file:///dir/\r\nfile:///\r\n", {"/dir", "/"}},
        {"NUL byte", "file:///a%00b", {}},
        {"broken escapes", "file:///a%zz\r\nfile:///a%4\r\nfile:///a%", {}},
        {"query and fragment end the path", "file:///a%23b%3F?q#f", {"/a#b?"}},
        {"relative", "file:relative\r\nfile:", {}},
        {"blank lines and padding", "\r\n  file:///p \r\n\r\n", {"/p"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DroppedPaths::fromUriList(c.uriList), c.paths);
    }
}

} // namespace
