#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// Writes a text file of lines, each followed by CR LF, through a buffer of its own. The bytes of
// every line are written as they are, without conversion. Closing (or destroying) flushes.
class TextFileWriter {
public:
    TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    // Creates `path`, emptying it when it exists; relative paths are taken from the current
    // directory. Returns false, with errno in error(), when it cannot be created. The path is
    // walked by the rule of trust (TrustedPath.h), so it is safe where others can write a folder:
    // - a folder or link on the way that is not the user's or root's is not passed (EACCES);
    // - what is at the name must be a regular file of the user's with no other name (EACCES,
    //   EMLINK), a FIFO of the user's or a character device of the user's or root's
    //   (/dev/null, a terminal); /dev/stdout and /dev/fd/N lead where the descriptor leads;
    // - a FIFO is opened without waiting: with nobody reading it, it cannot be made (ENXIO);
    //   with a reader the lines go to that reader.
    bool create(const std::string& path);
    bool isOpen() const { return fd_.valid(); }
    // Device and inode of the open file, for recognising it under another name.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

    // Appends `line` and CR LF. A failed write is remembered and later writes are dropped.
    void writeLine(std::string_view line);

    // Flushes and closes; true when every byte reached the file. Closing a closed writer is a no-op
    // that returns the earlier outcome.
    bool close();
    int error() const { return error_; }

private:
    void append(std::string_view bytes);
    void flush();

    UniqueFd fd_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string buffer_;
    int error_ = 0;
};

} // namespace platform
