// Lines of a file descriptor, read in large blocks and handed out as views
// into the block (valid until the next call). A line longer than kMax_Line
// bytes is skipped to its end and reported as too long, with its first bytes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantrel::tool {

class Line_Reader {
  public:
    static constexpr std::size_t kMax_Line = 4096;

    // before_read runs before every read that may block, so that output
    // produced so far reaches an interactive user first.
    Line_Reader(int fd, void (*before_read)(void*), void* context);

    struct Line {
        std::string_view text;  // without the LF; for a too-long line its first bytes
        bool too_long = false;
    };
    // False at the end of the input or after a read error (then Error() != 0).
    bool Next(Line& line);
    int Error() const { return error_; }

  private:
    void Fill();

    int fd_;
    void (*before_read_)(void*);
    void* context_;
    std::vector<char> block_;
    std::size_t begin_ = 0, end_ = 0;
    bool at_end_ = false;
    bool skipping_ = false;  // inside a line that is too long
    char prefix_[64] = {};   // the first bytes of that line
    int error_ = 0;
};

}  // namespace vantrel::tool
