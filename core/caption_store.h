// The 32 bit-cell captions: the one and only home of the current word.
//
// The window backs this with its 32 labels, tests and the command-line tool
// with Array_Caption_Store. Nothing else in the program keeps the word.
#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace vantrel {

class Caption_Store {
  public:
    virtual ~Caption_Store() = default;
    // Caption of cell n (0 = least significant bit), n in 0..31.
    virtual std::string Caption(int n) const = 0;
    virtual void Set_Caption(int n, std::string_view text) = 0;
};

// 32 short strings, all "0" at first.
class Array_Caption_Store final : public Caption_Store {
  public:
    Array_Caption_Store() { captions_.fill("0"); }
    std::string Caption(int n) const override {
        assert(n >= 0 && n < 32);
        return captions_[n];
    }
    void Set_Caption(int n, std::string_view text) override {
        assert(n >= 0 && n < 32);
        captions_[n].assign(text);
    }

  private:
    std::array<std::string, 32> captions_;
};

}  // namespace vantrel
