/*
 * Writes the collected text to a file descriptor and remembers a write error, after which text is
 * dropped unwritten.
 */
#include "tools/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace vantrel::tool {

Output_Buffer::Output_Buffer(int fd, std::size_t flush_at) : fd_(fd), flush_at_(flush_at) {
    // One report is under 1 KiB, so the text never outgrows this.
    text_.reserve(flush_at_ + 4096);
}

void Output_Buffer::Flush() {
    const char* data = text_.data();
    std::size_t left = error_ == 0 ? text_.size() : 0;
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        // write() may take only part of the bytes, so the loop goes on with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    text_.clear();
}

}  // namespace vantrel::tool
