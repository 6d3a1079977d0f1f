/*
 * Builds each step record as one line in a single string, so that the writer gets it whole in one
 * call, and returns the writer's answer.
 */
#include "app/core/JournalSteps.h"

#include <cerrno>

namespace extora {
namespace {

// The byte count lets a name hold spaces or line feeds: "a b" becomes "3 a b ".
void appendName(std::string& record, const std::string& name) {
    record.append(std::to_string(name.size())).append(" ").append(name).append(" ");
}

void appendEntry(std::string& record, const platform::FileIdentity& entry) {
    record.append(std::to_string(entry.device))
        .append(":")
        .append(std::to_string(entry.inode))
        .append("\n");
}

} // namespace

bool JournalSteps::aboutToLink(const std::string& oldName, const std::string& newName,
                               const platform::FileIdentity& entry) {
    std::string record = "s link ";
    appendName(record, oldName);
    appendName(record, newName);
    appendEntry(record, entry);
    // Set beforehand, so a writer that fails without setting errno still leaves a reason.
    errno = EIO;
    return write_(record);
}

bool JournalSteps::madePlaceholder(const std::string& newName, const platform::FileIdentity& ours) {
    std::string record = "s hold ";
    appendName(record, newName);
    appendEntry(record, ours);
    errno = EIO;
    return write_(record);
}

} // namespace extora
