/*
 * Checks that configHome and dataHome follow their XDG variables when these hold absolute paths
 * and otherwise fall back to folders below HOME. The functions read the real process environment,
 * so each row sets it through ScopedVariable objects that put the old values back when the row
 * ends.
 */
#include "platform/fs/XdgBaseDirectories.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets an environment variable (or removes it) for the object's life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because setenv below may invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        // An empty optional means the variable was not set before, which differs from set to "".
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgBaseDirectories, FollowTheVariablesOrFallBackBelowHome) {
    struct Case {
        const char* name;
        // nullopt removes the variable, while "" sets it to an empty value; both have to lead to
        // the fallback.
        std::optional<std::string> home, configHome, dataHome;
        std::string expectedConfig, expectedData;
    };
    const Case cases[] = {
        {"set", "/home/u", "/cfg/", "/data", "/cfg", "/data"},
        {"unset", "/home/u/", std::nullopt, std::nullopt, "/home/u/.config",
         "/home/u/.local/share"},
        {"empty", "/home/u", "", "", "/home/u/.config", "/home/u/.local/share"},
        {"relative values are ignored", "/home/u", "cfg", "data", "/home/u/.config",
         "/home/u/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable config("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable data("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(platform::configHome(), c.expectedConfig);
        EXPECT_EQ(platform::dataHome(), c.expectedData);
    }
}

} // namespace
