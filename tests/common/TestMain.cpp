#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// The user's own settings and journals must never reach a test (an Extora.par left in
// ~/.config/extora by a run by hand would be read as the user's): each test program gets empty
// configuration and state folders of its own, removed when it ends. Tests that need one of these
// set it themselves.
class OwnXdgFolders {
public:
    OwnXdgFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "extora-xdg-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CONFIG_DIRS"}) {
            const auto folder = root_ / name;
            std::filesystem::create_directory(folder);
            setenv(name, folder.c_str(), 1);
        }
    }
    ~OwnXdgFolders() {
        std::error_code ignored;
        if (!root_.empty() && getpid() == owner_)
            std::filesystem::remove_all(root_, ignored);
    }
    OwnXdgFolders(const OwnXdgFolders&) = delete;
    OwnXdgFolders& operator=(const OwnXdgFolders&) = delete;

private:
    std::filesystem::path root_;
    pid_t owner_ = getpid();
};

} // namespace

// Every test program runs inside one QApplication on the offscreen platform unless the
// environment names another (the drag tests ask for "minimal").
int main(int argc, char** argv) {
    const OwnXdgFolders xdgFolders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
