/*
 * Maps icon names to small integers and back: names_ holds the names in index order, and indexes_
 * finds a name's position there.
 */
#include "platform/shell/IconRegistry.h"

namespace platform {

IconRegistry& IconRegistry::instance() {
    static IconRegistry registry;
    return registry;
}

int IconRegistry::indexOf(const QString& iconName) {
    const auto found = indexes_.constFind(iconName);
    if (found != indexes_.constEnd())
        return found.value();
    // The size before the append is the new name's position, so the first name gets 0.
    const int index = static_cast<int>(names_.size());
    names_.append(iconName);
    indexes_.insert(iconName, index);
    return index;
}

QString IconRegistry::nameAt(int index) const {
    return index >= 0 && index < names_.size() ? names_.at(index) : QString();
}

} // namespace platform
