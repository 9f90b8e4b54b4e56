// Standard output in large writes. Reports are appended to Text(); the buffer
// keeps its capacity, so streaming words allocates nothing after warm-up.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel::tool {

class Output_Buffer {
  public:
    explicit Output_Buffer(int fd, std::size_t flush_at = std::size_t{1} << 18);

    std::string& Text() { return text_; }
    void Flush_If_Full() {
        if (text_.size() >= flush_at_) Flush();
    }
    // Writes everything held. After a failed write the output is dropped and
    // Failed() stays true; Error() then names the reason.
    void Flush();
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

  private:
    int fd_;
    std::size_t flush_at_;
    std::string text_;
    int error_ = 0;
};

}  // namespace vantrel::tool
