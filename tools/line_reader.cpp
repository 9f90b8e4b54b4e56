/*
 * Cuts the input into lines. Next() looks for an LF in the unread bytes from begin_ to end_ and
 * calls Fill() until a line is complete. Fill() makes room by moving those bytes to the front,
 * which ends the life of views handed out before.
 */
#include "tools/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::tool {

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 16;
// Next() holds at most kMax_Line unread bytes when it calls Fill(), so read() is always given
// room; a size of 0 would return 0 and look like the end of the input.
static_assert(kBlock > Line_Reader::kMax_Line, "a line that is not too long fits in a block");
}  // namespace

Line_Reader::Line_Reader(int fd, void (*before_read)(void*), void* context)
    : fd_(fd), before_read_(before_read), context_(context), block_(kBlock) {}

void Line_Reader::Fill() {
    if (begin_ > 0) {
        std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    before_read_(context_);
    ssize_t got;
    do {
        got = ::read(fd_, block_.data() + end_, block_.size() - end_);
    } while (got < 0 && errno == EINTR);
    // An error ends Next() at once, so a partial line held then is not handed out.
    if (got < 0) error_ = errno;
    if (got <= 0) {
        at_end_ = true;
    } else {
        end_ += static_cast<std::size_t>(got);
    }
}

bool Line_Reader::Next(Line& line) {
    while (error_ == 0) {
        const char* start = block_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
        if (!skipping_ && length > kMax_Line) {
            std::memcpy(prefix_, start, sizeof prefix_);
            skipping_ = true;
        }
        // A complete line; the last one may lack its LF.
        if (newline != nullptr || (at_end_ && (length > 0 || skipping_))) {
            // The LF is stepped over but not handed out: "AB" with its LF moves begin_ by 3.
            begin_ += newline != nullptr ? length + 1 : length;
            line = skipping_ ? Line{std::string_view(prefix_, sizeof prefix_), true}
                             : Line{std::string_view(start, length), false};
            skipping_ = false;
            return true;
        }
        if (at_end_) return false;
        if (skipping_) begin_ = end_;  // what is read of a too-long line is dropped
        Fill();
    }
    return false;
}

}  // namespace vantrel::tool
