#include "ScopedEnvironment.h"
#include "TempDir.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Every test program runs inside one QApplication on the offscreen platform unless the
// environment names another (the drag tests ask for "minimal").
//
// It also works in folders of its own, made inside the TMPDIR it was given and removed at its
// end: TMPDIR is its own (sticky and open to all, as /tmp is, for the tests run under a second
// account); HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME point below it, and
// XDG_CONFIG_DIRS at an empty folder. So programs run side by side (ctest -j) never see each
// other's temporary entries in the folders their views show, and no test reads or writes the
// user's own settings, journals or trash (an Extora.par left in ~/.config/extora by a run by
// hand would be read as the user's). Tests that need one of these set it themselves.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);

    TempDir own;
    bool made = own.valid() && chmod(own.path().c_str(), 0755) == 0;
    for (const char* name : {"tmp", "config-dirs", "home", "home/.config", "home/.local",
                             "home/.local/share", "home/.local/state"})
        made = made && mkdir(own.path(name).c_str(), 0755) == 0;
    made = made && chmod(own.path("tmp").c_str(), 01777) == 0;
    if (!made) {
        std::fprintf(stderr, "the test program's own temporary folders cannot be made in %s\n",
                     qPrintable(QDir::tempPath()));
        return 1;
    }
    ScopedEnvironment env;
    env.set("TMPDIR", own.path("tmp"));
    env.set("HOME", own.path("home"));
    env.set("XDG_CONFIG_HOME", own.path("home/.config"));
    env.set("XDG_DATA_HOME", own.path("home/.local/share"));
    env.set("XDG_STATE_HOME", own.path("home/.local/state"));
    env.set("XDG_CONFIG_DIRS", own.path("config-dirs"));

    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
