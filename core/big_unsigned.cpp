/*
 * Unsigned integers of any size as 32-bit limbs, lowest first, with zero held as an empty vector.
 * The operations work in place and leave a non-zero top limb, because the zero test, Bit_Length
 * and the comparison all rely on the number of limbs. Carries and borrows pass through 64-bit
 * intermediates. Decimal splits a long number with Divide and a power of ten, then takes nine
 * digits at a time from the short pieces with Divide_Small. Divide_Into finds its quotient bit by
 * bit with comparison, Subtract and Halve.
 */
#include "core/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace vantrel {

Big_Unsigned::Big_Unsigned(std::uint64_t value) {
    // Zero pushes no limb, and 2^32 becomes the limbs 0 and 1, so no Trim is needed.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

// Has to follow any step that can clear the top limb; a leftover zero limb would make the number
// compare as larger than it is.
void Big_Unsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int Big_Unsigned::Bit_Length() const {
    if (limbs_.empty()) return 0;
    // For 2^32 the limbs are 0 and 1: one full limb gives 32, the top limb has 31 leading zeros,
    // and 32 + 32 - 31 = 33.
    return static_cast<int>(limbs_.size() - 1) * 32 + 32 - std::countl_zero(limbs_.back());
}

std::uint64_t Big_Unsigned::Low_Bits() const {
    std::uint64_t value = limbs_.empty() ? 0 : limbs_[0];
    if (limbs_.size() > 1) value |= static_cast<std::uint64_t>(limbs_[1]) << 32;
    return value;
}

Big_Unsigned& Big_Unsigned::Multiply_Small(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 is still less than 2^64.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Matters for a factor of 0, which leaves only zero limbs; any other factor keeps the top limb
    // or the pushed carry non-zero.
    Trim();
    return *this;
}

Big_Unsigned& Big_Unsigned::Add_Small(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
        // Grows the number when the carry runs off the top, or when it was zero: 2^32 - 1 plus 1
        // becomes the limbs 0 and 1.
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return *this;
}

Big_Unsigned& Big_Unsigned::Multiply_Power_Of_Five(int n) {
    for (; n >= 13; n -= 13) Multiply_Small(1220703125u);  // 5^13
    // At most twelve fives remain, and 5^12 = 244140625 fits in 32 bits. For n = 15 the loop above
    // ran once and rest becomes 25.
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    return Multiply_Small(rest);
}

// Uses 10^n = 5^n * 2^n, so the twos cost only a shift: 10^3 is 125 shifted left by 3.
Big_Unsigned& Big_Unsigned::Multiply_Power_Of_Ten(int n) {
    Multiply_Power_Of_Five(n);
    return Shift_Left(n);
}

Big_Unsigned& Big_Unsigned::Shift_Left(int bits) {
    // Zero must return here, or the insert below would give it zero limbs and it would no longer
    // count as zero.
    if (limbs_.empty() || bits == 0) return *this;
    const int whole = bits / 32;
    const int part = bits % 32;
    // With part 0 the loop would shift a 32-bit limb by 32, which is undefined in C++.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    // The whole limbs go in last, so the bit loop never has to pass over them. A shift by 100 is 4
    // bits and then 3 limbs.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
    return *this;
}

Big_Unsigned& Big_Unsigned::Halve() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
        // Going upwards, the next limb is still unchanged when its lowest bit is taken as this
        // limb's top bit.
        limbs_[i] = (limbs_[i] >> 1) | (next << 31);
    }
    Trim();
    return *this;
}

Big_Unsigned& Big_Unsigned::Add(const Big_Unsigned& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum =
            limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0u);
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // The sum is never smaller than either operand, so the top limb stays non-zero without a Trim.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

Big_Unsigned& Big_Unsigned::Subtract(const Big_Unsigned& other) {
    assert(*this >= other);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                  (i < other.limbs_.size() ? other.limbs_[i] : 0u);
        borrow = difference < 0 ? 1 : 0;
        // Borrows 2^32 from the next limb. For 2^32 - 1 the low limb gives 0 - 1 = -1, stored as
        // 4294967295, and the borrow clears the limb above, which Trim drops.
        if (difference < 0) difference += std::int64_t{1} << 32;
        limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    Trim();
    return *this;
}

std::uint32_t Big_Unsigned::Divide_Small(std::uint32_t divisor) {
    assert(divisor > 0);
    std::uint64_t remainder = 0;
    // Runs from the top limb down because each remainder is the high half of the next step. It is
    // below the divisor, so each quotient fits in one limb: 2^32 by 10 gives 0 remainder 1, then
    // 429496729 remainder 6.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

Big_Unsigned Big_Unsigned::Divide(const Big_Unsigned& divisor) {
    assert(!divisor.Is_Zero());
    if (*this < divisor) {
        Big_Unsigned remainder;
        // The whole value is the remainder, and the swap leaves *this as zero, the quotient.
        remainder.limbs_.swap(limbs_);
        return remainder;
    }
    // Handled apart because the estimate below reads the divisor's second limb from the top.
    if (divisor.limbs_.size() == 1) return Big_Unsigned(Divide_Small(divisor.limbs_[0]));
    // Knuth's algorithm D: with the divisor's top bit set, each estimated
    // quotient limb from the top two limbs is at most two too large.
    const int shift = std::countl_zero(divisor.limbs_.back());
    // Widening to 64 bits keeps the bits pushed out of each limb, and also makes a shift of 0
    // work. The divisor needs no extra limb, as the shift only brings its top bit to bit 31; the
    // dividend is given one.
    auto shifted = [shift](const std::vector<std::uint32_t>& limbs, std::size_t size) {
        std::vector<std::uint32_t> out(size, 0);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t wide = static_cast<std::uint64_t>(limbs[i]) << shift;
            out[i] |= static_cast<std::uint32_t>(wide);
            if (i + 1 < size) out[i + 1] |= static_cast<std::uint32_t>(wide >> 32);
        }
        return out;
    };
    const std::size_t n = divisor.limbs_.size();
    const std::size_t m = limbs_.size() - n;
    const std::vector<std::uint32_t> v = shifted(divisor.limbs_, n);
    std::vector<std::uint32_t> u = shifted(limbs_, limbs_.size() + 1);
    std::vector<std::uint32_t> quotient(m + 1, 0);
    const std::uint64_t top = v[n - 1], next = v[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t numerator = (static_cast<std::uint64_t>(u[j + n]) << 32) | u[j + n - 1];
        std::uint64_t estimate = numerator / top;
        std::uint64_t rest = numerator % top;
        // Lowers the estimate while the divisor's second limb shows it too large. The first test
        // keeps the product within 64 bits, and once rest reaches 2^32 the second test could no
        // longer hold, so the loop stops.
        while ((estimate >> 32) != 0 || estimate * next > ((rest << 32) | u[j + n - 2])) {
            --estimate;
            rest += top;
            if ((rest >> 32) != 0) break;
        }
        // u[j..j+n] -= estimate * v
        std::uint64_t carry = 0;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = estimate * v[i] + carry;
            carry = product >> 32;
            const std::int64_t difference = static_cast<std::int64_t>(u[i + j]) - borrow -
                                            static_cast<std::int64_t>(product & 0xFFFFFFFFu);
            // The cast keeps the difference modulo 2^32, and the borrow passes the missing 2^32 on
            // to the next limb.
            u[i + j] = static_cast<std::uint32_t>(difference);
            borrow = difference < 0 ? 1 : 0;
        }
        const std::int64_t difference =
            static_cast<std::int64_t>(u[j + n]) - borrow - static_cast<std::int64_t>(carry);
        u[j + n] = static_cast<std::uint32_t>(difference);
        if (difference < 0) {  // one too large after all: add the divisor back
            --estimate;
            std::uint64_t sum_carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t sum = static_cast<std::uint64_t>(u[i + j]) + v[i] + sum_carry;
                u[i + j] = static_cast<std::uint32_t>(sum);
                sum_carry = sum >> 32;
            }
            // The carry out of this addition cancels the borrow that made the top limb wrap, so it
            // is added modulo 2^32.
            u[j + n] = static_cast<std::uint32_t>(u[j + n] + sum_carry);
        }
        quotient[j] = static_cast<std::uint32_t>(estimate);
    }
    Big_Unsigned remainder;
    remainder.limbs_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The remainder is still shifted left like the divisor; each limb takes its upper bits
        // from the one above. u[n] exists and is zero by now, since the remainder is below the
        // divisor.
        const std::uint64_t pair = (static_cast<std::uint64_t>(u[i + 1]) << 32) | u[i];
        remainder.limbs_[i] = static_cast<std::uint32_t>(pair >> shift);
    }
    remainder.Trim();
    limbs_ = std::move(quotient);
    Trim();
    return remainder;
}

namespace {

// Appends value's digits, with zeros in front to make at least `width` of them.
void Append_Decimal(Big_Unsigned value, std::size_t width, std::string& out) {
    constexpr int kSplit_Bits = 2048;  // below this, dividing by 10^9 a chunk at a time is cheaper
    const int bits = value.Bit_Length();
    if (bits <= kSplit_Bits) {
        std::string reversed;
        while (!value.Is_Zero()) {
            // Chunks come out lowest first, each written as nine digits with its zeros; the zeros
            // in front of the top chunk are stripped afterwards.
            std::uint32_t chunk = value.Divide_Small(1000000000u);
            for (int i = 0; i < 9; ++i) {
                reversed += static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
        // Keeps the zeros inside a split number: 1000005 split at 10^3 must give 1000 and 005, not
        // 1000 and 5.
        if (reversed.size() < width) out.append(width - reversed.size(), '0');
        out.append(reversed.rbegin(), reversed.rend());
        return;
    }
    // The low half of the digits (about bits * log10(2) / 2 of them) and the rest.
    const int low_digits = static_cast<int>(static_cast<std::int64_t>(bits) * 30103 / 200000);
    // A 4096-bit value gets 4096 * 30103 / 200000 = 616 low digits, about half of its roughly
    // 1,233.
    Big_Unsigned divisor(1);
    divisor.Multiply_Power_Of_Ten(low_digits);
    Big_Unsigned low = value.Divide(divisor);
    const auto low_width = static_cast<std::size_t>(low_digits);
    // The high part goes first because out only grows at its end. Divide left the quotient in
    // value.
    Append_Decimal(std::move(value), width > low_width ? width - low_width : 0, out);
    Append_Decimal(std::move(low), low_width, out);
}

}  // namespace

std::string Big_Unsigned::Decimal() const {
    // Append_Decimal writes nothing for zero at width 0.
    if (limbs_.empty()) return "0";
    std::string digits;
    Append_Decimal(*this, 0, digits);
    return digits;
}

std::strong_ordering operator<=>(const Big_Unsigned& a, const Big_Unsigned& b) {
    // With no leading zero limbs, more limbs always means a larger number.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

std::uint64_t Divide_Into(Big_Unsigned& numerator, const Big_Unsigned& denominator) {
    assert(!denominator.Is_Zero());
    // The quotient is below 2^(top + 1), so top is the highest bit it can have. For 1000 by 7 the
    // lengths are 10 and 3, so the first step is 7 * 2^7 = 896; the subtractions at bits 7, 3, 2
    // and 1 give 142 and leave 6.
    const int top = std::min(numerator.Bit_Length() - denominator.Bit_Length(), 63);
    if (top < 0) return 0;
    // One copy of the denominator, halved step by step: no allocation per bit.
    Big_Unsigned step = denominator;
    step.Shift_Left(top);
    std::uint64_t quotient = 0;
    for (int shift = top; shift >= 0; --shift) {
        if (numerator >= step) {
            numerator.Subtract(step);
            quotient |= std::uint64_t{1} << shift;
        }
        // Exact while the step is still needed, since it is the denominator shifted left; only the
        // halving after bit 0 can lose a bit.
        step.Halve();
    }
    assert(numerator < denominator);  // the quotient was below 2^64
    return quotient;
}

}  // namespace vantrel
