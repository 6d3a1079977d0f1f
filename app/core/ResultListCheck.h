#pragma once

#include <string>
#include <sys/types.h>

namespace extora {

// Tells whether an entry of the processed folder is the run's result-list file, which the run
// keeps at its name (it is open for writing). The file is known by its identity when it exists,
// or by the name it is going to be created under in the folder (a preview, which creates
// nothing).
class ResultListCheck {
public:
    ResultListCheck() = default; // no result list in the folder
    // The existing file `device`/`inode`, looked up in the folder open as `folder`.
    ResultListCheck(int folder, dev_t device, ino_t inode)
        : folder_(folder), device_(device), inode_(inode) {}
    // The file that a run would create as `name` in the folder.
    explicit ResultListCheck(std::string futureName) : futureName_(std::move(futureName)) {}

    bool is(const std::string& name) const;

private:
    int folder_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string futureName_;
};

} // namespace extora
