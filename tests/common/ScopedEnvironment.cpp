/*
 * Logs each variable's earlier value before changing it and replays the log backwards: with X=1,
 * setting 2 and then 3 logs 1 and 2, and the replay writes 2, then 1.
 */
#include "ScopedEnvironment.h"

#include <QtGlobal>

ScopedEnvironment::~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second.isNull())
            qunsetenv(it->first.c_str());
        else
            qputenv(it->first.c_str(), it->second);
    }
}

void ScopedEnvironment::set(const char* name, const std::string& value) {
    save(name);
    qputenv(name, QByteArray::fromStdString(value));
}

void ScopedEnvironment::unset(const char* name) {
    save(name);
    qunsetenv(name);
}

void ScopedEnvironment::save(const char* name) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
}
