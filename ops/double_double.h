// Double-double arithmetic: a value held as the unevaluated sum hi + lo of two
// doubles, about 106 bits, from IEEE basic operations alone. Every step is
// exact or rounded as IEEE prescribes, so results are the same on every
// platform; this needs -ffp-contract=off (a fused multiply-add would change
// the error terms) and rounding to nearest.
#pragma once

namespace vantrel {

struct Double_Double {
    double hi = 0;
    double lo = 0;  // |lo| <= half an ulp of hi
};

namespace double_double_detail {

// a + b exactly, for |a| >= |b| or a == 0.
constexpr Double_Double Quick_Two_Sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, any order.
constexpr Double_Double Two_Sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's split into two halves of 26 bits each.
constexpr Double_Double Split(double a) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), without a fused multiply-add.
constexpr Double_Double Two_Product(double a, double b) {
    const double p = a * b;
    const Double_Double x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace double_double_detail

constexpr Double_Double operator+(const Double_Double& a, const Double_Double& b) {
    using namespace double_double_detail;
    Double_Double s = Two_Sum(a.hi, b.hi);
    const Double_Double t = Two_Sum(a.lo, b.lo);
    s = Quick_Two_Sum(s.hi, s.lo + t.hi);
    return Quick_Two_Sum(s.hi, s.lo + t.lo);
}

constexpr Double_Double operator*(const Double_Double& a, const Double_Double& b) {
    using namespace double_double_detail;
    const Double_Double p = Two_Product(a.hi, b.hi);
    return Quick_Two_Sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b for doubles, to double-double accuracy.
constexpr Double_Double Divide(double a, double b) {
    using namespace double_double_detail;
    const double q = a / b;
    const Double_Double p = Two_Product(q, b);
    return Quick_Two_Sum(q, ((a - p.hi) - p.lo) / b);
}

}  // namespace vantrel
