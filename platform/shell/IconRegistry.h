#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The one index space of the system image lists: each theme icon name met gets the next index.
class IconRegistry {
public:
    static IconRegistry& instance();

    // The index of `iconName`, registering it when new.
    int indexOf(const QString& iconName);
    // The icon name at `index`; empty when out of range.
    QString nameAt(int index) const;
    int count() const { return static_cast<int>(names_.size()); }

private:
    IconRegistry() = default;
    QHash<QString, int> indexes_;
    QStringList names_;
};

} // namespace platform
