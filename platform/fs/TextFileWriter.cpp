#include "platform/fs/TextFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t bufferSize = 64 * 1024;

} // namespace

TextFileWriter::~TextFileWriter() {
    close();
}

bool TextFileWriter::create(const std::string& path) {
    close();
    error_ = 0;
    if (path.empty() || path.find('\0') != std::string::npos) {
        error_ = ENOENT;
        return false;
    }
    fd_.reset(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd_) {
        error_ = errno;
        return false;
    }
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
        if (n <= 0)
            error_ = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

bool TextFileWriter::close() {
    if (fd_) {
        flush();
        if (::close(fd_.release()) != 0 && error_ == 0)
            error_ = errno;
    }
    return error_ == 0;
}

} // namespace platform
