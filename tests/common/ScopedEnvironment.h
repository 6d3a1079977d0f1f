#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

// Changes environment variables for the object's life: every variable it set or unset gets its
// earlier value (or its absence) back when the object goes, in reverse order, so a variable
// changed twice ends as it was before the first change.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

    void set(const char* name, const std::string& value);
    void unset(const char* name);

private:
    void save(const char* name);

    // Name and earlier value; a null value stands for "was not set".
    std::vector<std::pair<std::string, QByteArray>> saved_;
};
