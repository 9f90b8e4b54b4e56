/*
 * Rounds an exact rational to a single and then explains it in lines of text. Walk_Rounding
 * computes the facts once, working on integer floors of the scaled value so that no floating-point
 * arithmetic can blur them. Add_Rounding_Lines takes that finished walk together with the same
 * rational, which it needs again for the normalised digits, and turns them into prose. It decides
 * nothing about the rounding itself, so both arguments must belong to the same value.
 */
#include "model/rounding_walk.h"

#include <algorithm>

#include "core/number_texts.h"

namespace vantrel::model {

namespace {

constexpr int kLowest_Kept = -149;  // the last bit of every denormal
constexpr int kMin_Normal = -126;
// Walk_Rounding also uses this as the exponent bias, which is 127 too.
constexpr int kMax_Exponent = 127;

// Ties to even: with G = 1 and nothing below it, only an odd kept value goes up. Kept 5 becomes 6,
// while kept 4 stays 4.
bool Rounds_Up(int guard, int round, bool sticky, std::uint64_t kept) {
    return guard == 1 && (round == 1 || sticky || (kept & 1) != 0);
}

// Tininess after rounding: the value rounded to 24 bits, exponent unbounded, is below 2^-126.
bool Is_Tiny(const Exact_Rational& x, int exponent) {
    // Only exponent -127 needs the trial rounding. From 2^-126 up nothing is tiny, and a value
    // below 2^-127 cannot reach 2^-126 by rounding. At -127, a significand of 24 ones with G = 1
    // rounds up to 2^24, which is 2^-126 itself and so not tiny.
    if (exponent >= kMin_Normal) return false;
    if (exponent < kMin_Normal - 1) return true;
    const Scaled_Floor q = Floor_At(x, exponent - 25);  // 24 bits, then G and R
    const std::uint64_t kept = q.whole >> 2;
    const bool up =
        Rounds_Up(static_cast<int>(q.whole >> 1 & 1), static_cast<int>(q.whole & 1), q.rest, kept);
    return kept + (up ? 1 : 0) < (std::uint64_t{1} << 24);
}

// The significand's bits after the point, for kept bits read as 1.f or 0.f.
std::string After_Point(std::uint64_t bits, int width) {
    return Bits_Of(bits, width);
}

}  // namespace

Rounding_Walk Walk_Rounding(const Exact_Rational& x) {
    Rounding_Walk walk;
    walk.negative = x.negative;
    const std::uint32_t sign = x.negative ? 0x80000000u : 0u;
    // Zero has no leading bit and therefore no log2, so it leaves before the exponent is taken.
    // The sign survives: a negative zero gives 80000000.
    if (x.numerator.Is_Zero()) {
        walk.zero = true;
        walk.word = sign;
        return walk;
    }
    walk.exponent = Floor_Log2(x);
    // Normals keep 24 bits, but no kept bit may weigh less than 2^-149. For exponent -127, low is
    // raised from -150 to -149 and 23 bits remain; for -150 and below the count is 0.
    walk.low = std::max(walk.exponent - 23, kLowest_Kept);
    walk.kept_count = std::max(walk.exponent - walk.low + 1, 0);
    // Scaling by two places below the last kept bit puts G and R in the two low bits of the floor,
    // and the remainder becomes S. For 2^24 + 1, low is 1 and the floor is 33554434: kept 8388608,
    // G = 1, R = 0.
    const Scaled_Floor q = Floor_At(x, walk.low - 2);
    walk.kept = q.whole >> 2;
    walk.guard = static_cast<int>(q.whole >> 1 & 1);
    walk.round = static_cast<int>(q.whole & 1);
    walk.sticky = q.rest;
    walk.inexact = walk.guard == 1 || walk.round == 1 || walk.sticky;
    walk.rounds_up = Rounds_Up(walk.guard, walk.round, walk.sticky, walk.kept);
    walk.tiny = Is_Tiny(x, walk.exponent);
    const std::uint64_t rounded = walk.kept + (walk.rounds_up ? 1 : 0);
    // With no kept bits, rounding up gives 1, which equals 2^0 and would pass for a carry; the
    // kept_count test excludes that.
    walk.carry =
        walk.rounds_up && walk.kept_count > 0 && rounded == std::uint64_t{1} << walk.kept_count;
    const int final_exponent = walk.exponent + (walk.carry ? 1 : 0);
    // Both tests are needed: exponent -126 also has low = -149, yet it is a normal number.
    if (walk.low == kLowest_Kept && walk.exponent < kMin_Normal) {
        // 0.f * 2^-126: the word is the kept bits; a carry to 2^23 is the smallest normal.
        walk.word = sign | static_cast<std::uint32_t>(rounded);
    } else if (final_exponent > kMax_Exponent) {
        walk.overflow = true;
        // Set by hand because an exact 2^128 overflows with G, R and S all 0.
        walk.inexact = true;
        walk.word = sign | 0x7F800000u;
    } else {
        // 1.f * 2^e; a carry (rounded = 2^24) adds one to the exponent field itself.
        const auto field = static_cast<std::uint32_t>(walk.exponent + kMax_Exponent);
        // Subtracting 2^23 removes the implicit leading 1. For 2 - 2^-25 the field is 127 and
        // rounded is 2^24, so 3F800000 + 00800000 gives 40000000.
        walk.word = sign + (field << 23) + static_cast<std::uint32_t>(rounded - (1u << 23));
    }
    return walk;
}

// The branches mirror Rounds_Up, so a change to the tie rule has to be made in both places.
std::string Decision_Text(const Rounding_Walk& walk) {
    const std::string rs = walk.round == 1 || walk.sticky ? "1" : "0";
    if (walk.guard == 0) {
        return rs == "1" ? "G = 0: less than half a unit of the last kept bit, round down."
                         : "G = R = S = 0: nothing was cut off, the value is exact.";
    }
    if (rs == "1") return "G = 1, R|S = 1: more than half a unit, round up.";
    if ((walk.kept & 1) != 0) {
        return "G = 1, R = S = 0: a tie, exactly half way; the last kept bit is 1 (odd), "
               "so round up to even.";
    }
    return "G = 1, R = S = 0: a tie, exactly half way; the last kept bit is 0 (even), "
           "so round down and keep it.";
}

std::string Field_Bits(std::uint32_t word) {
    return Bits_Of(word >> 31, 1) + " | " + Fours(Bits_Of(word >> 23 & 0xFF, 8)) + " | " +
           Fours(Bits_Of(word & 0x7FFFFF, 23));
}

void Add_Rounding_Lines(const Exact_Rational& x, const Rounding_Walk& walk, Step_Lines& lines) {
    const std::string sign = walk.negative ? "-" : "";
    if (walk.zero) {
        lines.Add("The exact value is 0: no rounding, the word is " + sign + "0.");
        lines.Add("Bits: " + Field_Bits(walk.word) + " = " + Hex_String(walk.word, 8));
        return;
    }
    const bool denormal = walk.low == kLowest_Kept && walk.exponent < kMin_Normal;
    // The normalised significand with two more bits and "..." for a non-zero rest.
    const Scaled_Floor more = Floor_At(x, walk.exponent - 25);
    // The floor has 26 bits; formatting it 25 wide drops the leading 1, which is written as "1."
    // instead.
    std::string normalised = "1." + Fours(After_Point(more.whole, 25)) + (more.rest ? "..." : "");
    lines.Add_Wrapped("Normalise: " + sign, normalised + " * " + Power_Of_Two(walk.exponent));
    if (denormal) {
        lines.Add(Power_Of_Two(walk.exponent) + " is below " + Power_Of_Two(kMin_Normal) +
                  ", the smallest normal: a denormal, 0.f * 2^-126, whose "
                  "last bit weighs 2^-149.");
        lines.Add(walk.kept_count == 0
                      ? "The value lies below that last bit: no bit of it is "
                        "kept, the guard bit weighs 2^-150."
                      : "The kept places run from " + Power_Of_Two(walk.exponent) +
                            " down to 2^-149: " + std::to_string(walk.kept_count) + " bits.");
        // Here kept is below 2^23, so padding to 23 places shows its leading zeros. In the normal
        // case below, the same width cuts off the leading 1 of 24 bits.
        lines.Add("Keep 23 bits: " + sign + "0." + Fours(After_Point(walk.kept, 23)) + " * 2^-126");
    } else {
        lines.Add("Keep 24 bits: " + sign + "1." + Fours(After_Point(walk.kept, 23)) + " * " +
                  Power_Of_Two(walk.exponent));
    }
    lines.Add("Guard G = " + std::to_string(walk.guard) + ", round R = " +
              std::to_string(walk.round) + ", sticky S = " + (walk.sticky ? "1" : "0") +
              (walk.sticky ? " (bits below R not all 0)." : " (nothing below R)."));
    lines.Add(Decision_Text(walk));
    if (walk.carry) {
        lines.Add(std::string("Rounding up carries out of the kept bits: ") +
                  (denormal ? "0.1111 ... 1 + 2^-149 = 1.0 * 2^-126, the "
                              "smallest normal."
                            : "1.1111 ... 1 + ulp = 10.0, so the significand "
                              "is 1.0 and the exponent goes up by one, to " +
                                  std::to_string(walk.exponent + 1) + "."));
    }
    if (walk.overflow) {
        lines.Add(
            "Overflow: the rounded value reaches 2^128, beyond the largest "
            "single 1.1111 ... 1 * 2^127 (about 3.4e38); it rounds to "
            "infinity.");
    } else if (walk.tiny && walk.inexact) {
        // A tiny result that is exact gets no underflow line; both conditions must hold.
        lines.Add(std::string("Underflow: the result is tiny (below 2^-126) and "
                              "inexact") +
                  ((walk.word & 0x7FFFFFFFu) == 0 ? "; it rounds to a zero of its sign."
                                                  : "; some of its bits are lost."));
    }
    if (!walk.overflow) {
        const std::string fraction = Fours(After_Point(walk.word & 0x7FFFFFu, 23));
        // Read from the final word rather than from the kept bits, so a carry is already included.
        // A denormal that rounded up to 2^-126 therefore prints as "1.", not "0.".
        lines.Add("Result: " + sign +
                  ((walk.word & 0x7F800000u) != 0
                       ? "1." + fraction + " * " +
                             Power_Of_Two(static_cast<int>(walk.word >> 23 & 0xFF) - 127)
                       : "0." + fraction + " * 2^-126"));
    }
    if (!walk.overflow && (walk.word & 0x7F800000u) != 0) {
        const unsigned field = walk.word >> 23 & 0xFF;
        lines.Add("Exponent field: " + std::to_string(static_cast<int>(field) - 127) +
                  " + 127 = " + std::to_string(field) + " = " + Fours(Bits_Of(field, 8)) + ".");
    } else if (!walk.overflow) {
        lines.Add("Exponent field 0000 0000: a denormal or zero.");
    }
    lines.Add("Bits: " + Field_Bits(walk.word) + " = " + Hex_String(walk.word, 8) +
              (walk.overflow ? " (infinity)" : ""));
}

}  // namespace vantrel::model
