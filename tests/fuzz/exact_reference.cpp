// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "exact_reference.h"

#include <gmp.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"

namespace exact_reference {
namespace {

using app::shell::Rational;
using app::shell::Whole;
// NOLINTNEXTLINE(modernize-use-using): a using-declaration cannot carry __extension__.
__extension__ typedef unsigned __int128 UnsignedWhole;

// All 128 bits set, shifted right once, is 2^127 − 1. Working in the unsigned type avoids signed
// overflow.
constexpr Whole kMax = static_cast<Whole>(~static_cast<UnsignedWhole>(0) >> 1);

// The bytes of one input, read from the front; zeros once they run out.
class Bytes {
public:
    // The bytes are borrowed, not copied, so the input must outlive this reader.
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    // The first byte read ends up highest. If the input runs out midway the low bytes are zero: a
    // single last byte 1 gives 2^56.
    std::uint64_t word() {
        std::uint64_t out = 0;
        for (int i = 0; i < 8; ++i) out = out << 8 | next();
        return out;
    }
    bool empty() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Negates in the unsigned type, where wrapping is defined, so even −2^127 has a magnitude; a plain
// −x would overflow there.
UnsignedWhole magnitude(Whole x) { return x < 0 ? ~static_cast<UnsignedWhole>(x) + 1 : static_cast<UnsignedWhole>(x); }

// A value near the edges more often than not: small, near a power of 2 or of 10, near the
// largest, or any 127 bits.
Whole whole(Bytes& in) {
    // The top bit picks the sign and the whole byte modulo 7 picks the shape: 0x81 is 129, so
    // negative and case 3, near the largest.
    const std::uint8_t shape = in.next();
    const bool negative = (shape & 0x80) != 0;
    UnsignedWhole m = 0;
    // Read for every shape, including those that don't use it. As a signed byte it moves a value
    // to either side of an edge.
    const auto delta = static_cast<std::int8_t>(in.next());
    switch (shape % 7) {
        case 0:
            // The negation is done in int, so −128 becomes 128 without overflow.
            m = static_cast<UnsignedWhole>(delta < 0 ? -delta : delta);
            break;
        case 1:
            // The exponent stays within 0 to 126. A negative delta converts to its value modulo
            // 2^128, so the addition subtracts.
            m = (static_cast<UnsignedWhole>(1) << (in.next() % 127)) + static_cast<UnsignedWhole>(delta);
            break;
        case 2: {
            UnsignedWhole power = 1;
            // At most 10^38, the largest power of ten below 2^127.
            for (int i = in.next() % 39; i > 0; --i) power *= 10;
            m = power + static_cast<UnsignedWhole>(delta);
            break;
        }
        case 3:
            m = static_cast<UnsignedWhole>(kMax) - static_cast<std::uint8_t>(delta);
            break;
        case 4:
            m = static_cast<UnsignedWhole>(in.word()) << 64 | in.word();
            break;
        case 5:
            m = in.word();
            break;
        default:
            // A word cut to a random length, times an odd number from 1 to 255; the low bit set
            // keeps the factor from being 0.
            m = static_cast<UnsignedWhole>(in.word() >> (in.next() % 64)) * (in.next() | 1);
            break;
    }
    // Keeps the magnitude within 127 bits, so the negation below can't overflow and −2^127 is
    // never produced. Case 1 with 1 − 5 wraps to 2^128 − 4 and comes out as 2^127 − 4.
    m &= static_cast<UnsignedWhole>(kMax);
    return negative ? -static_cast<Whole>(m) : static_cast<Whole>(m);
}

// GMP's view of one value.
class Q {
public:
    Q() { mpq_init(q_); }
    ~Q() { mpq_clear(q_); }
    // A copy would share the same GMP storage and the destructor would clear it twice.
    Q(const Q&) = delete;
    Q& operator=(const Q&) = delete;
    mpq_ptr get() { return q_; }
    mpq_srcptr get() const { return q_; }

private:
    mpq_t q_;
};

// mpz_import takes magnitudes only, so the sign is applied afterwards. The −1 says that the least
// significant word comes first, as in the array.
void setWhole(mpz_ptr z, Whole x) {
    const UnsignedWhole m = magnitude(x);
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(m), static_cast<std::uint64_t>(m >> 64)};
    mpz_import(z, 2, -1, sizeof(std::uint64_t), 0, 0, words);
    if (x < 0) mpz_neg(z, z);
}

// The denominator must not be 0. Canonicalizing reduces the terms and moves the sign to the top,
// so 6/−9 becomes −2/3; GMP's rational functions and the text comparisons rely on that form.
void set(Q& q, Whole num, Whole den) {
    setWhole(mpq_numref(q.get()), num);
    setWhole(mpq_denref(q.get()), den);
    mpq_canonicalize(q.get());
}

// The size in base 2 is exact and ignores the sign, so the range is ±(2^127 − 1) and −2^127 counts
// as not fitting.
bool fits(mpz_srcptr z) { return mpz_sizeinbase(z, 2) <= 127; }
bool fits(const Q& q) { return fits(mpq_numref(q.get())) && fits(mpq_denref(q.get())); }

// The two extra characters are for a minus sign and the terminating zero. GMP may estimate one
// digit too many, so the string is cut to its real length.
std::string text(mpz_srcptr z) {
    std::string out(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(out.data(), 10, z);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

// A denominator of 1 is left out, since the results are compared as text with fractionText, which
// must write whole numbers the same way.
std::string text(const Q& q) {
    std::string out = text(mpq_numref(q.get()));
    if (mpz_cmp_ui(mpq_denref(q.get()), 1) != 0) out += "/" + text(mpq_denref(q.get()));
    return out;
}

std::string text(const std::optional<Rational>& value) {
    return value ? app::shell::fractionText(*value, platform::NumberFormat::invariant()) : "nothing";
}

// The reference rounding: two decimals, halves away from zero; below that the first
// significant digit, rounded the same way.
std::string twoDecimals(const Q& q) {
    mpz_t n, d, scaled, rounded;
    mpz_inits(n, d, scaled, rounded, nullptr);
    // Rounding is done on the absolute value and the sign put back at the end; that is what sends
    // halves away from zero on both sides.
    mpz_abs(n, mpq_numref(q.get()));
    mpz_set(d, mpq_denref(q.get()));
    const bool negative = mpq_sgn(q.get()) < 0;
    std::string out;
    // Adding d before dividing by 2d adds one half. For 1/8 at two places: (200 + 8) / 16 = 13,
    // shown as 0.13.
    const auto roundAt = [&](unsigned long places) {
        // floor((2 · 10^places · n + d) / (2d))
        mpz_ui_pow_ui(scaled, 10, places);
        mpz_mul(scaled, scaled, n);
        mpz_mul_ui(scaled, scaled, 2);
        mpz_add(scaled, scaled, d);
        mpz_mul_ui(rounded, d, 2);
        // The divisor 2d is overwritten by the quotient, which GMP allows.
        mpz_fdiv_q(rounded, scaled, rounded);
    };
    roundAt(2);
    // A true zero takes this branch and gives 0; a nonzero value that rounds to zero goes on to
    // its first significant digit.
    if (mpz_sgn(rounded) != 0 || mpz_sgn(n) == 0) {
        std::string digits = text(rounded);
        // At least three digits are needed to leave one before the point: 13 becomes 013, then 0
        // and 13.
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        std::string cents = digits.substr(digits.size() - 2);
        out = digits.substr(0, digits.size() - 2);
        while (!cents.empty() && cents.back() == '0') cents.pop_back();
        if (!cents.empty()) out += "." + cents;
    } else {
        // The place of the first significant digit: the first where the value's floor is not 0.
        unsigned long places = 3;
        // Ends because n is not 0 here. Starting at 3 misses nothing, as a value that rounds to
        // 0.00 is below 0.005.
        for (;; ++places) {
            mpz_ui_pow_ui(scaled, 10, places);
            mpz_mul(scaled, scaled, n);
            mpz_fdiv_q(scaled, scaled, d);
            if (mpz_sgn(scaled) != 0) break;
        }
        roundAt(places);
        // Rounded there it is a digit from 1 to 10; 10 is 1 a place before.
        const std::string digit = text(rounded);
        // 0.00096 has its first digit at place 4 and rounds there to 10. Two zeros and the first
        // character of 10 then give 0.001.
        out = "0." + std::string(places - digit.size(), '0') + digit.substr(0, 1);
    }
    mpz_clears(n, d, scaled, rounded, nullptr);
    return (negative ? "-" : "") + out;
}

class Checker {
public:
    std::string failure;

    // Only the first failure is kept, so later checks can't hide the one that came first.
    void expect(bool ok, const std::string& what) {
        if (!ok && failure.empty()) failure = what;
    }

    // An operation's result: GMP's exactly, or nothing where GMP's does not fit (or `mayFail`).
    void compare(const char* name, const Rational& x, const Rational& y, const std::optional<Rational>& got,
                 const Q& want, bool mayFail) {
        const std::string where = std::string(name) + "(" + text(x) + ", " + text(y) + ")";
        if (!got) {
            // An empty result is accepted only with a reason: GMP's reduced value doesn't fit, or
            // the caller allows it.
            expect(!fits(want) || mayFail, where + " gave nothing; GMP: " + text(want));
            return;
        }
        expect(text(got) == text(want), where + " = " + text(got) + "; GMP: " + text(want));
        // Checked apart from the text, which may not show which term carries the sign.
        expect(got->den > 0, where + ": a denominator that is not positive");
    }
};

std::optional<Rational> rational(Bytes& in, Checker& check) {
    const Whole num = whole(in);
    Whole den = whole(in);
    if (den == 0) den = 1;
    const auto made = app::shell::makeRational(num, den);
    Q want;
    set(want, num, den);
    // Both terms are within ±(2^127 − 1), so the value in lowest terms always fits.
    check.expect(made.has_value(), "makeRational gave nothing for " + text(want));
    // Both texts are in lowest terms, so a result left unreduced is reported too.
    if (made) check.expect(text(made) == text(want), "makeRational: " + text(made) + "; GMP: " + text(want));
    return made;
}

void checkPair(const Rational& x, const Rational& y, Checker& check) {
    Q qx, qy, want, lcd;
    set(qx, x.num, x.den);
    set(qy, y.num, y.den);

    // The sum's form over the least common denominator must fit for a sum to be given.
    mpz_t l, a, b, c;
    mpz_inits(l, a, b, c, nullptr);
    // For 1/4 and 1/6 the common denominator l is 12 and the terms become a = 3 and b = 2.
    // mpz_divexact needs a division without remainder, which holds because l is a multiple of both
    // denominators.
    mpz_lcm(l, mpq_denref(qx.get()), mpq_denref(qy.get()));
    mpz_divexact(a, l, mpq_denref(qx.get()));
    mpz_mul(a, a, mpq_numref(qx.get()));
    mpz_divexact(b, l, mpq_denref(qy.get()));
    mpz_mul(b, b, mpq_numref(qy.get()));
    const bool termsFit = fits(l) && fits(a) && fits(b);
    mpz_add(c, a, b);
    const bool sumFits = termsFit && fits(c);
    mpz_sub(c, a, b);
    const bool differenceFits = termsFit && fits(c);
    mpz_clears(l, a, b, c, nullptr);

    mpq_add(want.get(), qx.get(), qy.get());
    // mayFail only permits an empty result. If add does give a value, it must still equal GMP's.
    check.compare("add", x, y, app::shell::add(x, y), want, !sumFits);
    mpq_sub(want.get(), qx.get(), qy.get());
    check.compare("subtract", x, y, app::shell::subtract(x, y), want, !differenceFits);
    mpq_mul(want.get(), qx.get(), qy.get());
    // No allowance here: a product whose lowest terms fit must be given, even if multiplying the
    // terms directly would overflow.
    check.compare("multiply", x, y, app::shell::multiply(x, y), want, false);
    // mpq_div stops the program on a zero divisor, so that case only checks that divide gives
    // nothing.
    if (y.num != 0) {
        mpq_div(want.get(), qx.get(), qy.get());
        check.compare("divide", x, y, app::shell::divide(x, y), want, false);
    } else {
        check.expect(!app::shell::divide(x, y), "divide by 0 gave a value");
    }

    mpz_t g;
    mpz_init(g);
    // Uses the two numerators alone. GMP's result is never negative, and for two zeros it is 0.
    mpz_gcd(g, mpq_numref(qx.get()), mpq_numref(qy.get()));
    Q gq;
    mpq_set_z(gq.get(), g);
    check.expect(
        text(std::optional<Rational>(Rational{app::shell::greatestCommonDivisor(x.num, y.num), 1})) == text(gq),
        "greatestCommonDivisor(" + text(x) + ", " + text(y) + ")");
    mpz_clear(g);
}

void checkOne(const Rational& x, Checker& check) {
    Q q;
    set(q, x.num, x.den);
    const auto& invariant = platform::NumberFormat::invariant();
    const std::string got = app::shell::twoDecimalsText(x, invariant);
    check.expect(got == twoDecimals(q), "twoDecimalsText(" + text(q) + ") = " + got + "; want " + twoDecimals(q));
    check.expect(app::shell::fractionText(x, invariant) == text(q), "fractionText(" + text(q) + ")");

    // A finite decimal exactly where the denominator is 2^a × 5^b.
    mpz_t rest, factor, scaled;
    mpz_inits(rest, factor, scaled, nullptr);
    mpz_set(rest, mpq_denref(q.get()));
    mpz_set_ui(factor, 2);
    // mpz_remove divides out the factor and returns how often it went in. What is left after the
    // 2s and 5s tells whether the decimal ends.
    const auto twos = mpz_remove(rest, rest, factor);
    mpz_set_ui(factor, 5);
    const auto fives = mpz_remove(rest, rest, factor);
    const auto decimal = app::shell::decimalText(x, invariant);
    if (mpz_cmp_ui(rest, 1) != 0) {
        check.expect(!decimal, "decimalText(" + text(q) + ") is not a finite decimal");
    } else {
        // The larger count is the number of places needed. 1/40 has 2^3 x 5, so three places: 1000
        // / 40 = 25.
        const auto places = twos > fives ? twos : fives;
        mpz_ui_pow_ui(factor, 10, places);
        const bool powerFits = fits(factor);
        mpz_mul(scaled, mpq_numref(q.get()), factor);
        mpz_divexact(scaled, scaled, mpq_denref(q.get()));
        mpz_abs(scaled, scaled);
        std::string digits = text(scaled);
        if (places > 0) {
            // Leaves one digit before the point: 25 with three places is padded to 0025 and
            // becomes 0.025.
            if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
            digits.insert(digits.size() - places, ".");
        }
        const std::string want = (mpq_sgn(q.get()) < 0 ? "-" : "") + digits;
        // Giving nothing is accepted only when the power of ten or the scaled digits exceed 127
        // bits.
        if (!decimal)
            check.expect(!powerFits || !fits(scaled), "decimalText(" + text(q) + ") gave nothing; want " + want);
        else
            check.expect(*decimal == want, "decimalText(" + text(q) + ") = " + *decimal + "; want " + want);
    }
    mpz_clears(rest, factor, scaled, nullptr);

    // The numerator comes from makeRational on values within ±(2^127 − 1), so negating it can't
    // overflow.
    const Whole n = x.num < 0 ? -x.num : x.num;
    mpz_t root, square;
    mpz_inits(root, square, nullptr);
    setWhole(square, n);
    // Rounds down, so 10 must give 3.
    mpz_sqrt(root, square);
    Q wantRoot;
    mpq_set_z(wantRoot.get(), root);
    check.expect(text(std::optional<Rational>(Rational{app::shell::integerSquareRoot(n), 1})) == text(wantRoot),
                 "integerSquareRoot(" + text(square) + ")");
    if (n > 0) {
        // An empty split is accepted as it is; only a split that is given gets checked.
        if (const auto split = app::shell::splitSquareFactor(n)) {
            mpz_t product, inside;
            mpz_inits(product, inside, nullptr);
            setWhole(product, split->outside);
            // The split must satisfy outside² x inside = n, as in 72 = 6² x 2.
            mpz_mul(product, product, product);
            setWhole(inside, split->inside);
            mpz_mul(product, product, inside);
            check.expect(mpz_cmp(product, square) == 0,
                         "splitSquareFactor(" + text(square) + ") does not multiply back");
            // 1 is itself a perfect square, so it has to be let through.
            check.expect(mpz_cmp_ui(inside, 1) == 0 || !mpz_perfect_square_p(inside),
                         "splitSquareFactor(" + text(square) + ") left a square inside");
            // Trying composite p as well costs little and needs no list of primes. Square factors
            // of p above 1000 are not looked for here.
            for (unsigned long p = 2; p <= 1000; ++p)
                check.expect(!mpz_divisible_ui_p(inside, p * p),
                             "splitSquareFactor(" + text(square) + ") left " + std::to_string(p) + "² inside");
            mpz_clears(product, inside, nullptr);
        }
    }
    mpz_clears(root, square, nullptr);
}

// A decimal text from the bytes, read as the pupil's digits, against GMP's value of it.
void checkDigits(Bytes& in, Checker& check) {
    // Up to 45 digits, while 2^127 − 1 has 39, so values too large to hold come up as well.
    // Leading zeros are possible.
    const int count = 1 + in.next() % 45;
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + in.next() % 10);
    const int exponent = static_cast<int>(in.next() % 91) - 45;
    const bool negative = in.next() % 2 != 0;
    const auto got = app::shell::fromDecimalDigits(digits, exponent, negative);

    mpz_t num, power;
    mpz_inits(num, power, nullptr);
    mpz_set_str(num, digits.c_str(), 10);
    if (negative) mpz_neg(num, num);
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    Q want;
    mpq_set_z(want.get(), num);
    // mpq_set_z leaves a denominator of 1, so multiplying the numerator keeps lowest terms. A
    // negative exponent puts a power of ten below, which must be reduced.
    if (exponent >= 0) {
        mpz_mul(mpq_numref(want.get()), mpq_numref(want.get()), power);
    } else {
        mpz_set(mpq_denref(want.get()), power);
        mpq_canonicalize(want.get());
    }
    mpz_clears(num, power, nullptr);
    const std::string where = "fromDecimalDigits(" + digits + ", " + std::to_string(exponent) + ")";
    if (!got)
        check.expect(!fits(want), where + " gave nothing; GMP: " + text(want));
    else
        check.expect(text(got) == text(want), where + " = " + text(got) + "; GMP: " + text(want));

    // The same digits typed as a number: the reader's exact value is GMP's.
    std::string typed = (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                        std::to_string(exponent + count - 1);
    // The point moves behind the first digit and the exponent makes up for it: 123 with exponent
    // −2 is typed as 1.23e0.
    const auto read = app::shell::readInvariant(typed);
    if (read.kind == app::shell::TypedNumber::Kind::number) {
        if (read.exact)
            check.expect(text(read.exact) == text(want), "readInvariant(" + typed + ") = " + text(read.exact));
        else
            check.expect(!fits(want), "readInvariant(" + typed + ") has no exact value; GMP: " + text(want));
    }
}

}  // namespace

// All parts read from the same Bytes in a fixed order, so changing how much one of them takes
// changes what a saved input tests. Returns the first disagreement, or an empty string if there
// was none, which is what the fuzz target tests before aborting.
std::string check(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Checker check;
    const auto x = rational(in, check);
    const auto y = rational(in, check);
    if (x) checkOne(*x, check);
    // If either value is missing, rational has already recorded the failure, so the pair is
    // skipped.
    if (x && y) checkPair(*x, *y, check);
    checkDigits(in, check);
    return check.failure;
}

}  // namespace exact_reference
