#include "ops/integer_commands.h"

#include <cmath>

#include "core/float_settings.h"

namespace vantrel {

namespace {
template <typename F>
bool Apply(Bit_Strip& strip, F operation) {
    strip.Set_Integer(operation(strip.Get_Integer()));
    return true;
}
}  // namespace

bool Integer_Set_Zero(Bit_Strip& strip) {
    return Set_Word(strip, 0);
}
bool Integer_Set_One(Bit_Strip& strip) {
    return Set_Word(strip, 1);
}

bool Integer_Not(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return ~w; });
}

// The re-entering bit is read from its own cell, as the strip shows it.
bool Integer_Shift_Right_Arithmetic(Bit_Strip& strip) {
    const bool sign = strip.Bit_Is_One(31);
    return Apply(strip, [sign](std::uint32_t w) { return (w >> 1) | (sign ? 0x80000000u : 0u); });
}
bool Integer_Rotate_Left(Bit_Strip& strip) {
    const bool top = strip.Bit_Is_One(31);
    return Apply(strip, [top](std::uint32_t w) { return (w << 1) | (top ? 1u : 0u); });
}
bool Integer_Rotate_Right(Bit_Strip& strip) {
    const bool bottom = strip.Bit_Is_One(0);
    return Apply(strip,
                 [bottom](std::uint32_t w) { return (w >> 1) | (bottom ? 0x80000000u : 0u); });
}

bool Integer_Plus1(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w + 1; });
}
bool Integer_Minus1(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w - 1; });
}
bool Integer_Times10(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w * 10; });
}
bool Integer_Divide10(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w / 10; });
}
bool Integer_Times2(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w << 1; });
}
bool Integer_Divide2(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w >> 1; });
}
bool Integer_Negate(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return 0u - w; });
}
bool Integer_Square(Bit_Strip& strip) {
    return Apply(strip, [](std::uint32_t w) { return w * w; });
}
bool Integer_Square_Root(Bit_Strip& strip) {
    return Apply(strip, Integer_Square_Root_Of);
}

std::uint32_t Integer_Square_Root_Of(std::uint32_t w) {
    // w fits a double exactly; sqrt(k*k - 1) stays more than 1e-5 below k,
    // far beyond the double rounding step, so truncation is exact.
    // volatile keeps the square root and its truncation before the flags are cleared.
    volatile std::uint32_t r = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(w)));
    Clear_Float_Flags();  // the inexact root leaves no trace
    return r;
}

bool Times10_Plus_Digit(Bit_Strip& strip, int digit) {
    return Apply(strip,
                 [digit](std::uint32_t w) { return w * 10 + static_cast<std::uint32_t>(digit); });
}

bool Set_Word(Bit_Strip& strip, std::uint32_t colour_word) {
    strip.Set_Integer(colour_word);
    return true;
}

}  // namespace vantrel
