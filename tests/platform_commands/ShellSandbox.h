/*
 * Gives a test its own shell environment. Construction makes the folders first and then redirects
 * the variables through set(), which stores each former value in saved_ before overwriting it;
 * destruction replays saved_ backwards. The environment belongs to the whole process, so code
 * called while the object lives sees the redirected places.
 */
#pragma once

#include "TempDir.h"

#include <QByteArray>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// Points the shell's places at folders of one temporary directory while it lives: HOME,
// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_DESKTOP_DIR (desktop at home/Desktop, Send To at
// data/extora/SendTo, trash at data/Trash). The variables are restored when it goes.
class ShellSandbox {
public:
    ShellSandbox() {
        home = root.path("home");
        data = root.path("data");
        desktop = home + "/Desktop";
        sendTo = data + "/extora/SendTo";
        mkdir(home.c_str(), 0700);
        mkdir(desktop.c_str(), 0700);
        // The config folder, Send To and the trash are named but not made, so code under test
        // starts without them.
        mkdir(data.c_str(), 0700);
        set("HOME", home);
        set("XDG_CONFIG_HOME", root.path("config"));
        set("XDG_DATA_HOME", data);
        set("XDG_DESKTOP_DIR", desktop);
    }
    ~ShellSandbox() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            // A null value means the variable was not set before, so it is removed again rather
            // than left behind empty.
            if (it->second.isNull())
                qunsetenv(it->first.c_str());
            else
                qputenv(it->first.c_str(), it->second);
        }
    }
    ShellSandbox(const ShellSandbox&) = delete;
    ShellSandbox& operator=(const ShellSandbox&) = delete;

    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static bool exists(const std::string& path) {
        // lstat does not follow links, so a dangling link counts as existing.
        struct stat st {};
        return lstat(path.c_str(), &st) == 0;
    }

    TempDir root;
    std::string home, data, desktop, sendTo;

private:
    void set(const char* name, const std::string& value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        qputenv(name, QByteArray::fromStdString(value));
    }
    std::vector<std::pair<std::string, QByteArray>> saved_;
};
