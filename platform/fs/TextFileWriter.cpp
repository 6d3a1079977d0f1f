/*
 * Collects text in memory and writes it in blocks to a descriptor obtained through openOwnFile.
 * The first failure stays in error_, which stops further output until create() resets it. The
 * destructor also closes but cannot report the result, so a caller that needs it calls close()
 * first.
 */
#include "platform/fs/TextFileWriter.h"

#include "platform/fs/TrustedPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t bufferSize = 64 * 1024;

} // namespace

TextFileWriter::~TextFileWriter() {
    close();
}

// Closing first flushes an earlier file, but its outcome is then overwritten; call close()
// beforehand to learn it.
bool TextFileWriter::create(const std::string& path) {
    close();
    error_ = 0;
    if (path.empty() || path.find('\0') != std::string::npos) {
        error_ = ENOENT;
        return false;
    }
    OwnFile file = openOwnFile(path, O_WRONLY | O_CREAT, 0666, OwnFileUse::WrittenInPlace);
    if (!file.fd) {
        error_ = file.error;
        return false;
    }
    const struct stat& st = file.st;
    if (S_ISREG(st.st_mode)) {
        // Emptied only now that it is known to be the user's own file with no other name.
        if (!file.created && ftruncate(file.fd.get(), 0) != 0) {
            error_ = errno;
            return false;
        }
    } else {
        // A FIFO with its reader, a terminal: from here on, writes wait as in a pipe.
        const int flags = fcntl(file.fd.get(), F_GETFL);
        // openOwnFile opens with O_NONBLOCK, under which a full pipe would fail with EAGAIN and
        // end the output.
        if (flags >= 0)
            fcntl(file.fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    UniqueFd fd = std::move(file.fd);
    fd_ = std::move(fd);
    device_ = st.st_dev;
    inode_ = st.st_ino;
    buffer_.reserve(bufferSize);
    return true;
}

void TextFileWriter::writeLine(std::string_view line) {
    append(line);
    append("\r\n");
}

void TextFileWriter::append(std::string_view bytes) {
    if (!fd_ || error_ != 0)
        return;
    // With 65,000 bytes held, 1,000 more exceed 65,536, so the held ones go out first. A longer
    // piece than the limit is still stored whole.
    if (buffer_.size() + bytes.size() > bufferSize)
        flush();
    buffer_.append(bytes);
}

void TextFileWriter::flush() {
    std::size_t done = 0;
    while (done < buffer_.size() && error_ == 0) {
        const ssize_t n = ::write(fd_.get(), buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress counts as EIO, otherwise the loop could spin forever.
        if (n <= 0)
            error_ = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    // After an error the unwritten rest is dropped too.
    buffer_.clear();
}

bool TextFileWriter::close() {
    if (fd_) {
        flush();
        // release() empties fd_ before the result is known, so a descriptor is never closed twice.
        if (::close(fd_.release()) != 0 && error_ == 0)
            error_ = errno;
    }
    return error_ == 0;
}

} // namespace platform
