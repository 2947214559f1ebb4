// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/exact.h"

namespace {

using app::shell::formatPlain;
using app::shell::formatTwoDecimals;
using app::shell::parseInvariant;
using app::shell::parseLocal;
using app::shell::parseLocalSingle;
using platform::NumberFormat;

// Stands in the tables for texts and results that are infinite. A number merely too large for its
// type is expected to read as 0, so the two outcomes stay distinguishable.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal to itself, so a table row holding this value passes only through sameNumber
// or an isnan check, not through a plain EXPECT_EQ.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// UTF-8 spelled as bytes, so that look-alikes cannot slip in unnoticed.
constexpr const char* kMinusSign = "\xE2\x88\x92";           // U+2212
constexpr const char* kInfinitySign = "\xE2\x88\x9E";        // U+221E
constexpr const char* kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
constexpr const char* kLeftToRightMark = "\xE2\x80\x8E";     // U+200E
constexpr const char* kRightToLeftMark = "\xE2\x80\x8F";     // U+200F

// "U+0031 U+2212 ..." so that "-" and "−" differ in a failure message; bytes that
// are not UTF-8 show as \xNN.
std::string codePoints(std::string_view text) {
    // One pass over the bytes: a well-formed sequence becomes one U+ item, a byte that starts none
    // becomes one \x item, and a space goes between items once the output holds something.
    std::string out;
    // to_chars gives lower-case hex without leading zeros, so the zeros up to the width go out
    // first and the digits are raised to capitals. With width 4, 0x31 becomes "0031", while
    // 0x1F600 already has five digits and gets no padding. Eight characters hold any 32-bit value.
    const auto hex = [&out](unsigned value, int width) {
        std::array<char, 8> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
        const auto count = static_cast<int>(end - digits.data());
        for (int i = count; i < width; ++i) out += '0';
        for (const char* p = digits.data(); p != end; ++p) out += static_cast<char>(std::toupper(*p));
    };
    // The step is left to the body, since the distance depends on what was read: a whole sequence
    // when it is well formed, a single byte when it is not.
    for (std::size_t i = 0; i < text.size();) {
        if (!out.empty()) out += ' ';
        // Plain char may be signed, and then a byte such as 0xE2 would be negative and fail the
        // shift comparisons below, so it is read as unsigned first.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length of the sequence: 0xE2 >> 4 is 0xE, hence
        // 3 bytes. A continuation byte (0x80 to 0xBF) or 0xFF matches no pattern and gets 0, which
        // marks it as no start of a character.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The end of the text is checked before any following byte is read, so a sequence cut
        // short at the end counts as invalid instead of reading past the view.
        bool valid = length != 0 && i + length <= text.size();
        // Keeps the payload bits of the first byte; each following byte then adds six. For E2 88
        // 92: 0xE2 & 0x0F is 2, with 0x08 it becomes 0x88, with 0x12 it becomes 0x2212. For length
        // 0 the last arm is taken, but the value goes unused because valid is already false.
        unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        // Testing valid in the condition ends the loop at the first byte that is not of the form
        // 10xxxxxx.
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3Fu);
        }
        // Only the first byte is consumed here, so the bytes after it get a reading of their own.
        // E2 followed by "5" shows as \xE2 U+0035, and the digit is not swallowed by the broken
        // sequence.
        if (!valid) {
            out += "\\x";
            hex(lead, 2);
            ++i;
            continue;
        }
        out += "U+";
        // Four digits are a minimum, so characters beyond U+FFFF keep all theirs.
        hex(value, 4);
        i += length;
    }
    // A failure message with nothing between its brackets would be easy to misread, so an empty
    // text is named.
    return out.empty() ? "(empty)" : out;
}

// 17 significant digits tell any two different doubles apart. At the stream's default of 6, both
// 0.3 and 0.1 + 0.2 would print as 0.3 and a failure would seem to compare equal values.
std::string show(double value) {
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

// Equal as numbers, NaN equal to NaN, and the sign of zero counts.
::testing::AssertionResult sameNumber(double got, double want) {
    // Plain == is wrong at two points for these tests: it rejects NaN against NaN and accepts -0
    // for 0. The sign bits settle the second; for equal values other than zero they agree anyway.
    // This is what lets a row demand that "-0" reads as +0.
    const bool same = (std::isnan(got) && std::isnan(want)) || (got == want && std::signbit(got) == std::signbit(want));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

::testing::AssertionResult sameText(const std::string& got, const std::string& want) {
    // The comparison is byte for byte. Both texts are printed twice on failure, as they are and as
    // code points, because a hyphen and U+2212 can look the same on a terminal.
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got \"" << got << "\" [" << codePoints(got) << "], want \"" << want
                                         << "\" [" << codePoints(want) << "]";
}

// A format chosen to differ from the invariant one where a mix-up shows in the value: point and
// comma trade places, so "2.5" reads as 25, and the minus is three bytes long, so code that takes
// a sign for one byte fails. Fields not set here keep the defaults of NumberFormat.
NumberFormat decimalCommaFormat() {
    NumberFormat f;
    f.decimalSeparator = ",";
    f.groupSeparator = ".";
    f.negativeSign = kMinusSign;
    f.positiveSign = "+";
    f.currencySymbol = "\xE2\x82\xAC";  // U+20AC
    f.positiveInfinity = kInfinitySign;
    // Built from the format's own minus, so the text for negative infinity matches what sign
    // followed by infinity would give.
    f.negativeInfinity = std::string(kMinusSign) + kInfinitySign;
    f.notANumber = "NeuN";
    return f;
}

// A text written with "." for decimals, "," for groups and "-" for the number's sign,
// in the symbols of a format. An exponent's sign is ASCII in every format.
std::string localized(std::string_view text, const NumberFormat& f) {
    // Works character by character into a new string. Replacing first the points and then the
    // commas in place would also change the commas just written; here "1,234,567.25" becomes
    // "1.234.567,25" under the decimal comma.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The i > 0 test keeps a leading "-" from looking at the character before the text. In
        // "-1.5e-7" the first minus takes the format's sign and the second, right after the "e",
        // stays ASCII.
        const bool exponentSign = i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
        if (c == '.') {
            out += f.decimalSeparator;
        } else if (c == ',') {
            out += f.groupSeparator;
        } else if (c == '-' && !exponentSign) {
            out += f.negativeSign;
        } else {
            out += c;
        }
    }
    return out;
}

// A format with the label it carries in test names. GoogleTest puts the name into the full test
// name, so it must be unique within the suite and consist of letters, digits and underscores.
struct NamedFormat {
    const char* name;
    NumberFormat format;
};

// Handed to the instantiation below, so that a failing run is identified by the format's name and
// not by its index.
std::string formatName(const ::testing::TestParamInfo<NamedFormat>& info) { return info.param.name; }

// GoogleTest finds this function by argument-dependent lookup, so it has to live in the namespace
// of NamedFormat. Without it, a parameter would be printed as a dump of its bytes.
void PrintTo(const NamedFormat& f, std::ostream* out) { *out << f.name; }

// Fixture for what must hold under any format: a TEST_P on it runs once for each format in the
// instantiation. Adding a format there extends these tests without touching their tables, since
// localized turns the table texts into that format's symbols.
class UnderCurrentFormat : public ::testing::TestWithParam<NamedFormat> {
protected:
    const NumberFormat& current() const { return GetParam().format; }
};

INSTANTIATE_TEST_SUITE_P(Formats, UnderCurrentFormat,
                         ::testing::Values(NamedFormat{"Invariant", NumberFormat::invariant()},
                                           NamedFormat{"DecimalCommaUnicodeMinus", decimalCommaFormat()}),
                         formatName);

// ------------------------------------------------------------------ reading

// Texts within the allowances that both readers share: the same value from
// parseInvariant and, localized, from parseLocal under every format.
struct SharedParseCase {
    const char* tag;
    // A std::string and not a char pointer, because one row has a NUL inside its text. As a C
    // string it would end after the "5" and read as 5, where the row wants 0.
    std::string text;
    // 0 serves both for a text that reads as zero and for one that cannot be read; the readers
    // under test give the same answer for the two, so a row's tag is what tells them apart.
    double value;
};

const std::vector<SharedParseCase>& sharedParseCases() {
    // Built at the first call and then shared by the tests that walk it. The rows fix the grammar:
    // groups may stand anywhere after the first integer digit and before the decimal point, so
    // "1,,5" is 15 while ",5" and "1.2,5" are 0; digits may be missing on one side of the point
    // but not on both; white space is allowed around the number, not within it. Results out of the
    // double range are 0 with a positive sign, whatever sign was typed.
    static const std::vector<SharedParseCase> cases{
        {"empty", "", 0},
        {"only white space", " \t ", 0},
        {"letters", "abc", 0},
        {"plain decimal", "2.5", 2.5},
        {"spaces around", "  2.5  ", 2.5},
        {"tabs and line ends around", "\t2.5\r\n", 2.5},
        {"group sizes unchecked", "1,5", 15},
        {"groups of three", "1,234,567.25", 1234567.25},
        {"adjacent groups", "1,,5", 15},
        {"group before the decimal point", "1,.5", 1.5},
        {"group leading", ",5", 0},
        {"group in the decimals", "1.2,5", 0},
        {"exponent", "1e3", 1000},
        {"capital exponent with sign", "1E+3", 1000},
        {"negative exponent", "2.5e-3", 0.0025},
        {"exponent without digits", "1e", 0},
        {"exponent sign without digits", "1e+", 0},
        {"exponent alone", "e3", 0},
        {"fractional exponent", "1e3.5", 0},
        {"space inside", "1.5 e3", 0},
        {"point alone", ".", 0},
        {"no integer digits", ".5", 0.5},
        {"no decimal digits", "5.", 5},
        {"two points", "1.2.3", 0},
        {"sign alone", "-", 0},
        {"plus sign", "+7", 7},
        {"minus sign", "-7", -7},
        {"two signs", "--7", 0},
        {"mixed signs", "+-7", 0},
        {"space after sign", "- 7", 0},
        {"two numbers", "7 7", 0},
        {"hexadecimal", "0x1A", 0},
        {"leading zeros", "000123", 123},
        {"negative zero reads as zero", "-0", 0},
        {"negative zero with decimals", "-0.000e5", 0},
        {"zero with huge exponent", "0e999999999999", 0},
        {"one tenth", "0.1", 0.1},
        {"long integer", "123456789012345678901234567890", 1.2345678901234568e29},
        {"largest double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"beyond the largest double", "1.8e308", 0},
        {"negative beyond range", "-1e400", 0},
        {"huge exponent", "1e99999999999999999999", 0},
        {"subnormal", "1e-310", 1e-310},
        {"smallest subnormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"underflow to zero", "1e-400", 0},
        {"negative underflow reads as zero", "-1e-400", 0},
        {"hugely negative exponent", "1e-99999999999999999999", 0},
        {"emoji", "\xF0\x9F\x98\x80", 0},
        {"emoji after digits", "5\xF0\x9F\x98\x80", 0},
        {"right-to-left mark", std::string(kRightToLeftMark) + "5", 0},
        {"full-width digit", "\xEF\xBC\x95", 0},
        {"Arabic-Indic digit", "\xD9\xA5", 0},
        {"embedded NUL", std::string("5\0", 2), 0},
        {"invalid UTF-8", "5\xFF", 0},
    };
    return cases;
}

TEST(ParseInvariant, SharedAllowances) {
    for (const auto& c : sharedParseCases()) {
        // The text is shown as code points because several rows hold marks or bytes that would be
        // invisible or garbled in the log.
        EXPECT_TRUE(sameNumber(parseInvariant(c.text), c.value)) << c.tag << ": [" << codePoints(c.text) << "]";
    }
}

TEST_P(UnderCurrentFormat, ParseLocalSharedAllowances) {
    for (const auto& c : sharedParseCases()) {
        // The expected value stays the same while the symbols change. Rows without a point, comma
        // or minus pass through unchanged, so they also show that the format makes no difference
        // to them.
        const std::string text = localized(c.text, current());
        EXPECT_TRUE(sameNumber(parseLocal(text, current()), c.value)) << c.tag << ": [" << codePoints(text) << "]";
    }
}

// What only parseInvariant accepts: trailing sign, parentheses, currency symbol and
// its fixed special texts.
struct InvariantOnlyCase {
    const char* tag;
    const char* text;
    // What parseInvariant gives for the text.
    double invariant;
    // What parseLocal gives for the same text under the invariant format. The symbols are then
    // identical for both readers, so a difference can come only from the grammar they accept.
    double localUnderInvariantFormat;
};

TEST(ParseInvariant, AllowancesBeyondParseLocal) {
    // The extra forms do not combine freely. A number takes one mark of its sign, and parentheses
    // count as that mark, so "(-7)" and "-7-" are 0. The currency symbol may stand before or after
    // the digits, on either side of a leading sign, but once. Spaces are trimmed outside the
    // parentheses and refused inside them.
    const InvariantOnlyCase cases[] = {
        {"trailing minus", "2.5-", -2.5, 0},
        {"trailing plus", "2.5+", 2.5, 0},
        {"parentheses", "(2.5)", -2.5, 0},
        {"parentheses with spaces outside", " (2.5) ", -2.5, 0},
        {"currency before",
         "\xC2\xA4"
         "7",
         7, 0},
        {"currency after", "7\xC2\xA4", 7, 0},
        {"sign then currency",
         "-\xC2\xA4"
         "7",
         -7, 0},
        {"currency then sign", "\xC2\xA4-7", -7, 0},
        {"currency inside parentheses",
         "(\xC2\xA4"
         "7)",
         -7, 0},
        {"currency twice",
         "\xC2\xA4\xC2\xA4"
         "7",
         0, 0},
        {"currency alone", "\xC2\xA4", 0, 0},
        {"sign inside parentheses", "(-7)", 0, 0},
        {"signs before and after", "-7-", 0, 0},
        {"open parenthesis only", "(7", 0, 0},
        {"close parenthesis only", "7)", 0, 0},
        {"space inside parentheses", "( 7)", 0, 0},
        {"empty parentheses", "()", 0, 0},
        {"out of range in parentheses", "(1e400)", 0, 0},
        {"Unicode minus is not invariant",
         "\xE2\x88\x92"
         "5",
         0, 0},
    };
    // Both readers run over the same table, so a form that leaks from one grammar into the other
    // fails in the second check even though the first still passes.
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(parseInvariant(c.text), c.invariant)) << c.tag << ": [" << codePoints(c.text) << "]";
        EXPECT_TRUE(sameNumber(parseLocal(c.text, NumberFormat::invariant()), c.localUnderInvariantFormat))
            << "parseLocal, " << c.tag << ": [" << codePoints(c.text) << "]";
    }
}

TEST(ParseInvariant, SpecialTextsExactAfterTrimming) {
    // After trimming, the whole text must match, capitals included: "infinity", "+Infinity" and
    // "(Infinity)" are read as ordinary input and give 0. parseInvariant passes infinities and NaN
    // on to its caller, unlike readInvariant, whose tests expect 0 and notANumber for the same
    // texts.
    const SharedParseCase cases[] = {
        {"Infinity", "Infinity", kInf},         {"Infinity with spaces", "  Infinity\t", kInf},
        {"-Infinity", "-Infinity", -kInf},      {"NaN", "NaN", kNaN},
        {"lower case infinity", "infinity", 0}, {"lower case nan", "nan", 0},
        {"plus Infinity", "+Infinity", 0},      {"Infinity in parentheses", "(Infinity)", 0},
        {"minus with space", "- Infinity", 0},  {"trailing letters", "Infinity5", 0},
        {"Unicode infinity", kInfinitySign, 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(parseInvariant(c.text), c.value)) << c.tag;
    }
}

TEST(ParseInvariant, AbsentTextIsZero) {
    // The optional is written out to pass an absent text, which counts as 0 just like an
    // unreadable one. The line after it shows that a present text gets the full grammar,
    // parentheses included.
    EXPECT_TRUE(sameNumber(parseInvariant(std::optional<std::string>{}), 0));
    EXPECT_TRUE(sameNumber(parseInvariant(std::optional<std::string>{"(4)"}), -4));
}

TEST(ParseLocal, DecimalCommaFormat) {
    const NumberFormat f = decimalCommaFormat();
    const std::string minus = kMinusSign;
    // Reading is wider than writing here: an ASCII hyphen works where the format's sign is U+2212,
    // and the format's own minus works in an exponent, a form localized does not produce and the
    // shared table therefore cannot cover. The special texts, by contrast, are the format's alone,
    // so "Infinity" and "NaN" give 0.
    const SharedParseCase cases[] = {
        {"decimal comma", "2,5", 2.5},
        {"point is a group separator", "2.5", 25},
        {"groups and decimals", "1.234,5", 1234.5},
        {"trailing minus fails", "2,5-", 0},
        {"trailing format minus fails", "2,5" + minus, 0},
        {"parentheses fail", "(2,5)", 0},
        {"currency fails",
         "\xE2\x82\xAC"
         "7",
         0},
        {"format minus", minus + "2,5", -2.5},
        {"keyboard hyphen for a Unicode minus", "-2,5", -2.5},
        {"format minus in the exponent", "1e" + minus + "5", 1e-5},
        {"infinity sign", kInfinitySign, kInf},
        {"negative infinity", minus + kInfinitySign, -kInf},
        {"format not-a-number", " NeuN ", kNaN},
        {"invariant infinity is not this format's", "Infinity", 0},
        {"invariant NaN is not this format's", "NaN", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(parseLocal(c.text, f), c.value)) << c.tag << ": [" << codePoints(c.text) << "]";
    }
    EXPECT_TRUE(sameNumber(parseLocal(std::optional<std::string>{}, f), 0));
    EXPECT_TRUE(sameNumber(parseLocal(std::optional<std::string>{"3,25"}, f), 3.25));
}

TEST(ParseLocal, NoBreakSpaceGroupsAlsoTakeTypedSpaces) {
    // A no-break space is hard to type, so a format that groups with one must also accept the
    // ordinary space bar. The two separators differ in length, two and three bytes in UTF-8, which
    // the reader has to step over whole.
    for (const char* group : {kNoBreakSpace, kNarrowNoBreakSpace}) {
        NumberFormat f = decimalCommaFormat();
        f.groupSeparator = group;
        const std::string g = group;
        // A space counts as a group only after a digit, which is why "- 5" gives 0, and a space at
        // the end is trimmed like any other, so " 1 234 " is 1234.
        const SharedParseCase cases[] = {
            {"format group", "1" + g + "234,5", 1234.5},
            {"typed space", "1 234,5", 1234.5},
            {"typed space and trailing space", " 1 234 ", 1234},
            {"space before the first digit", "- 5", 0},
        };
        for (const auto& c : cases) {
            EXPECT_TRUE(sameNumber(parseLocal(c.text, f), c.value))
                << c.tag << " with group [" << codePoints(group) << "]: [" << codePoints(c.text) << "]";
        }
    }
    // A format whose group is not a space does not read spaces as groups.
    EXPECT_TRUE(sameNumber(parseLocal("1 234", decimalCommaFormat()), 0));
}

TEST(ParseLocal, DirectionMarkedSignsAlsoTakeTypedSigns) {
    NumberFormat f = NumberFormat::invariant();
    f.negativeSign = std::string(kLeftToRightMark) + "-";
    f.positiveSign = std::string(kLeftToRightMark) + "+";
    // Such a sign is several bytes, a direction mark and then "-" or "+", while the keyboard gives
    // the bare character; both are accepted. The mark is part of the sign and is not skipped by
    // itself, so mark and digit without a sign between them give 0.
    const SharedParseCase cases[] = {
        {"format minus", std::string(kLeftToRightMark) + "-5", -5},
        {"typed minus", "-5", -5},
        {"format plus", std::string(kLeftToRightMark) + "+5", 5},
        {"typed plus", "+5", 5},
        {"mark alone before digits", std::string(kLeftToRightMark) + "5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(parseLocal(c.text, f), c.value)) << c.tag << ": [" << codePoints(c.text) << "]";
    }
}

TEST(ParseLocal, ExoticFormatSymbolsStaySafe) {
    NumberFormat f = NumberFormat::invariant();
    // An empty symbol is a prefix of any text. A reader that matched it would step forward by
    // nothing, or find a separator between any two digits, so empty symbols have to count as
    // absent.
    f.decimalSeparator = "";
    f.groupSeparator = "";
    f.positiveSign = "";
    // With an empty text for NaN, input that is blank after trimming would equal it; the check on
    // "  " below wants 0 and not NaN.
    f.notANumber = "";
    EXPECT_TRUE(sameNumber(parseLocal("12", f), 12));
    // With no decimal separator and no group separator, the point is an unknown character and the
    // whole text fails, rather than reading as 1 or 12.
    EXPECT_TRUE(sameNumber(parseLocal("1.2", f), 0));
    EXPECT_TRUE(sameNumber(parseLocal("  ", f), 0));
    // One symbol for both separators: it is the decimal separator.
    NumberFormat same = NumberFormat::invariant();
    // If the group were tried first, "1.5" would read as 15.
    same.groupSeparator = ".";
    EXPECT_TRUE(sameNumber(parseLocal("1.5", same), 1.5));
}

// Hostile texts: long, deep or odd input must give the exact value or 0, quickly.
TEST(ParseInvariant, HostileTexts) {
    // This lies exactly midway between 1 and the next double, 1 + 2^-52. A tie goes to the even
    // neighbour, 1.0, while any nonzero digit further on tips it upwards, however far away that
    // digit is.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";  // 1 + 2^-53
    const double justAboveOne = std::nextafter(1.0, 2.0);
    // The rounding rows catch a reader that keeps a limited number of digits and forgets the rest:
    // the last 1, over a thousand characters in, decides the result. The exponent rows catch a
    // range check made too early: 400 zeros, a 1 and e400 make 10^-401 × 10^400 = 0.1, although
    // e400 alone would be out of range. In the same way, leading zeros and group separators must
    // not count as significant digits.
    const SharedParseCase cases[] = {
        {"10,000 letters", std::string(10'000, 'x'), 0},
        {"10,000 emoji",
         [] {
             std::string s;
             for (int i = 0; i < 2'500; ++i) s += "\xF0\x9F\x98\x80";
             return s;
         }(),
         0},
        {"10,000 digits overflow", std::string(10'000, '9'), 0},
        {"400-digit integer overflows", "1" + std::string(399, '0'), 0},
        {"308-digit integer fits", "1" + std::string(308, '0'), 1e308},
        {"10,000 group separators", "1" + std::string(10'000, ',') + "5", 15},
        {"10,000 leading zeros", std::string(10'000, '0') + ".5", 0.5},
        {"300 zeros after the point", "0." + std::string(300, '0') + "1", 1e-301},
        {"400 zeros after the point", "0." + std::string(400, '0') + "1", 0},
        {"tiny with a big exponent", "0." + std::string(400, '0') + "1e400", 0.1},
        {"10,000 zero decimals", "7." + std::string(10'000, '0'), 7},
        {"halfway between doubles breaks to even", halfway, 1.0},
        {"a digit far past halfway rounds up", halfway + std::string(1'000, '0') + "1", justAboveOne},
        {"integer digits far past halfway",
         "100000000000000011102230246251565404236316680908203125" + std::string(900, '0') + "1e-954", justAboveOne},
        {"integer digits exactly halfway",
         "100000000000000011102230246251565404236316680908203125" + std::string(900, '0') + "e-953", 1.0},
        {"digits then 10,000 spaces", "5" + std::string(10'000, ' '), 5},
        {"10,000 spaces between", "5" + std::string(10'000, ' ') + "5", 0},
        {"10,000 exponent digits", "1e" + std::string(10'000, '9'), 0},
        {"10,000 negative exponent digits", "1e-" + std::string(10'000, '9'), 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(parseInvariant(c.text), c.value)) << c.tag;
    }
}

TEST(ParseInvariant, MillionCharacterTextsTakeOnePass) {
    // Anything worse than linear would take minutes here.
    EXPECT_TRUE(sameNumber(parseInvariant("1" + std::string(1'000'000, ',') + "2"), 12));
    // The zeros carry no value, so the length of the digit run must not be taken for the size of
    // the number and reported as an overflow.
    EXPECT_TRUE(sameNumber(parseInvariant(std::string(1'000'000, '0') + "3"), 3));
    // A million threes differ from a third by far less than the spacing of doubles, so the result
    // is the very double that 1.0 / 3 gives.
    EXPECT_TRUE(sameNumber(parseInvariant("0." + std::string(1'000'000, '3')), 1.0 / 3));
    // Aims at trimming and at the failure path: the text is refused only at its last character,
    // after a million spaces have been passed.
    EXPECT_TRUE(sameNumber(parseLocal(std::string(1'000'000, ' ') + "x", decimalCommaFormat()), 0));
}

TEST(ParseLocalSingle, RoundsTheDoubleToSinglePrecision) {
    const NumberFormat& inv = NumberFormat::invariant();
    // The float just below 2^128. The midpoint between the two is about 3.40282357e38, so
    // 3.40282356e38 still rounds down to this value, while 3.4028236e38 rounds up out of range and
    // is expected as 0.
    const float largest = std::numeric_limits<float>::max();
    struct Case {
        const char* tag;
        const char* text;
        // The rows keep two kinds of infinity apart: the text "Infinity" is passed on as infinity,
        // but a finite number that overflows a float gives 0. 16777217 is 2^24 + 1, a tie between
        // two floats, and goes to the even one, 16777216.
        float value;
    } const cases[] = {
        {"beyond single precision", "1E+40", 0.0f},
        {"negative beyond single precision", "-1E+40", 0.0f},
        {"largest single", "3.4028235e38", largest},
        {"rounds down to the largest single", "3.40282356e38", largest},
        {"negative rounds to the largest single", "-3.40282356e38", -largest},
        {"rounds up to infinity", "3.4028236e38", 0.0f},
        {"plain", "2.5", 2.5f},
        {"rounds to nearest single", "16777217", 16777216.0f},
        {"underflow", "1e-50", 0.0f},
        {"negative underflow reads as zero", "-1e-50", 0.0f},
        {"letters", "abc", 0.0f},
        {"infinity text", "Infinity", std::numeric_limits<float>::infinity()},
        {"negative infinity text", "-Infinity", -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        // The result stays a float, so the comparison below is made in single precision. show then
        // widens it to a double, which is exact and adds no rounding of its own to the message.
        const float got = parseLocalSingle(c.text, inv);
        EXPECT_TRUE(got == c.value && std::signbit(got) == std::signbit(c.value))
            << c.tag << ": got " << show(got) << ", want " << show(c.value);
    }
    // Checked outside the table because the loop compares with ==, which NaN fails even against
    // itself.
    EXPECT_TRUE(std::isnan(parseLocalSingle("NaN", inv)));
    EXPECT_EQ(parseLocalSingle("2,5", decimalCommaFormat()), 2.5f);
    EXPECT_EQ(parseLocalSingle(std::optional<std::string>{}, inv), 0.0f);
    EXPECT_EQ(parseLocalSingle(std::optional<std::string>{"1E+40"}, inv), 0.0f);
}

// ------------------------------------------------------------------ writing

struct FormatCase {
    const char* tag;
    double value;
    std::string text;  // in "." decimals and "-" sign; localized per format
};

const std::vector<FormatCase>& twoDecimalsCases() {
    // The rows follow two roundings, both with halves away from zero: first to 15 significant
    // digits, then to two decimals. The double nearest 1.005 is slightly less than 1.005; its 15
    // digits are 1.00500000000000, hence 1.01. Where two decimals would leave nothing of a nonzero
    // value, it is rounded at its first significant digit: 0.00042 gives 0.0004, and 0.00096
    // carries to 0.001. Negative zero loses its sign, but a small negative value keeps it.
    static const std::vector<FormatCase> cases{
        {"0.125 half away from zero", 0.125, "0.13"},
        {"0.035", 0.035, "0.04"},
        {"-0.035", -0.035, "-0.04"},
        {"0.045 is 0.04499... in binary", 0.045, "0.05"},
        // Products of decimals one unit in the last place below a half: the 15 digits give the
        // half back, where the shortest decimal of the double (0.034999999999999996) would not.
        {"0.05 x 0.7", 0.05 * 0.7, "0.04"},
        {"0.1 x 0.35", 0.1 * 0.35, "0.04"},
        {"0.03 x 5.5", 0.03 * 5.5, "0.17"},
        {"0.01 / 0.4", 0.01 / 0.4, "0.03"},
        // Not 0, though two decimals would write 0: the first significant digit instead.
        {"1e-3", 1e-3, "0.001"},
        {"1.005 is 1.005 to 15 digits", 1.005, "1.01"},
        {"-1.005", -1.005, "-1.01"},
        {"2.675 is 2.675 to 15 digits", 2.675, "2.68"},
        {"0.285", 0.285, "0.29"},
        {"123456.785", 123456.785, "123456.79"},
        {"-3.146", -3.146, "-3.15"},
        {"-0.001 keeps its sign", -0.001, "-0.001"},
        {"0.005", 0.005, "0.01"},
        {"-0.005", -0.005, "-0.01"},
        {"0.004", 0.004, "0.004"},
        {"-0.004", -0.004, "-0.004"},
        {"-0.00042, to its first digit", -0.00042, "-0.0004"},
        {"0.00096 carries into the place before", 0.00096, "0.001"},
        {"0.0049999 rounds at its first digit", 0.0049999, "0.005"},
        {"negative zero", -0.0, "0"},
        {"zero", 0.0, "0"},
        {"100", 100.0, "100"},
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"2", 2.0, "2"},
        {"2.50 drops its zero", 2.50, "2.5"},
        {"2/3", 2.0 / 3, "0.67"},
        {"-2/3", -2.0 / 3, "-0.67"},
        {"0.995 carries into the units", 0.995, "1"},
        {"-0.995", -0.995, "-1"},
        {"9.995 carries into a new digit", 9.995, "10"},
        {"99.999", 99.999, "100"},
        {"a million and a half, no groups", 1500000.0, "1500000"},
        {"tiny", 1e-300, "0." + std::string(299, '0') + "1"},
        {"tiny negative", -1e-300, "-0." + std::string(299, '0') + "1"},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "5"},
        {"largest 15-digit whole number", 999999999999999.0, "999999999999999"},
        {"exact tie at the 16th digit rounds up", 1234567890123.125, "1234567890123.13"},
        // From 10^15 on, the 15 significant digits are written as a whole number in full.
        {"10^15", 1e15, "1000000000000000"},
        {"rounds up into 10^15", 999999999999999.9, "1000000000000000"},
        {"10^17 magnitude", 1.23456789012345678e17, "123456789012346000"},
        {"whole-number tie rounds up", 1000000000000005.0, "1000000000000010"},
        {"even whole-number tie rounds up", 10000000000000050.0, "10000000000000100"},
        {"just below a tie rounds down", 10000000000000014.0, "10000000000000000"},
        {"1.5e20", 1.5e20, "150000000000000000000"},
        {"largest double", std::numeric_limits<double>::max(), "179769313486232" + std::string(294, '0')},
        {"negative largest double", -std::numeric_limits<double>::max(), "-179769313486232" + std::string(294, '0')},
    };
    return cases;
}

const std::vector<FormatCase>& plainCases() {
    // Plain form has up to 15 significant digits with trailing zeros dropped, and an exponent from
    // 10^15 upwards and below 10^-4, written with a sign and at least two digits. The notation
    // follows the rounded value: 999999999999999.9 rounds up to 10^15 and so becomes 1E+15. Ties
    // go away from zero even when the 15th digit is already even, as 10000000000000050 shows.
    static const std::vector<FormatCase> cases{
        {"1e15", 1e15, "1E+15"},
        {"largest 15-digit whole number", 999999999999999.0, "999999999999999"},
        {"1e14", 1e14, "100000000000000"},
        {"one hundred-thousandth", 1e-5, "1E-05"},
        {"one ten-thousandth", 1e-4, "0.0001"},
        {"1.5e20", 1.5e20, "1.5E+20"},
        {"-2", -2.0, "-2"},
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"12", 12.0, "12"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"0.1", 0.1, "0.1"},
        {"1/3", 1.0 / 3, "0.333333333333333"},
        {"2/3", 2.0 / 3, "0.666666666666667"},
        {"-2.5", -2.5, "-2.5"},
        {"1.005", 1.005, "1.005"},
        {"123456.789", 123456.789, "123456.789"},
        {"0.00012345", 0.00012345, "0.00012345"},
        {"9.99999999999999e-5", 9.99999999999999e-5, "9.99999999999999E-05"},
        {"-1.5e-7", -1.5e-7, "-1.5E-07"},
        {"-1e-300", -1e-300, "-1E-300"},
        {"1e100", 1e100, "1E+100"},
        {"rounds up into 10^15", 999999999999999.9, "1E+15"},
        {"17 digits", 12345678901234567.0, "1.23456789012346E+16"},
        {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {"tie below one rounds up", 6557.0 / 65536, "0.100051879882813"},
        {"tie with an odd 15th digit", 6555.0 / 65536, "0.100021362304688"},
        {"tie with decimals", 1234567890123.125, "1234567890123.13"},
        {"whole-number tie", 1000000000000005.0, "1.00000000000001E+15"},
        {"even whole-number tie", 10000000000000050.0, "1.00000000000001E+16"},
        {"just below a tie", 10000000000000014.0, "1E+16"},
    };
    return cases;
}

TEST_P(UnderCurrentFormat, FormatTwoDecimalsTable) {
    for (const auto& c : twoDecimalsCases()) {
        // The expected text goes through localized as well, so one table checks the decimal
        // separator and the minus of each format together with the rounding.
        EXPECT_TRUE(sameText(formatTwoDecimals(c.value, current()), localized(c.text, current()))) << c.tag;
    }
}

// A shown value written from the exact value of the decimals typed, where that is held.
struct ExactCase {
    // Carries both views of one result, so that a row can show them disagreeing and state which
    // one the text must follow.
    const char* tag;
    double value;                               // as the working computes it
    // Empty where no exact value is held; the text then comes from the double with whatever error
    // it has gathered.
    std::optional<app::shell::Rational> exact;  // as the decimals typed give it
    std::string text;                           // in "." decimals and "-" sign
};

// From here on doubles are spaced more than 1 apart: 2^53 + 1 has no double of its own, yet a
// Rational holds it exactly.
const app::shell::Whole kTwoTo53 = app::shell::Whole{1} << 53;

const std::vector<ExactCase>& exactCases() {
    using app::shell::Rational;
    // Rounding a fraction needs no detour through 15 digits: 7/200 is 3.5 hundredths, so 0.04. The
    // sums show the gain: -2.3 × 1.51 + 5.83 × 0.6 is exactly 0.025 and gives 0.03, while its
    // double, in the last row, gives 0.02. The double nearest 999999999999999.99 is 10^15 itself,
    // yet that row wants its decimals, so the exact value decides on which side of 10^15 a number
    // falls.
    static const std::vector<ExactCase> cases{
        {"0.035", 0.035, Rational{7, 200}, "0.04"},
        {"-0.035", -0.035, Rational{-7, 200}, "-0.04"},
        {"0.045", 0.045, Rational{9, 200}, "0.05"},
        {"1.005", 1.005, Rational{201, 200}, "1.01"},
        {"2.675", 2.675, Rational{107, 40}, "2.68"},
        {"0.125", 0.125, Rational{1, 8}, "0.13"},
        {"1e-3", 1e-3, Rational{1, 1000}, "0.001"},
        {"-1e-3 keeps its sign", -1e-3, Rational{-1, 1000}, "-0.001"},
        {"-1/2500", -0.0004, Rational{-1, 2500}, "-0.0004"},
        {"19/20000 rounds at its first digit", 0.00095, Rational{19, 20000}, "0.001"},
        {"47/5000000 keeps its 9", 0.0000094, Rational{47, 5000000}, "0.000009"},
        {"1/3", 1.0 / 3, Rational{1, 3}, "0.33"},
        {"-2/3", -2.0 / 3, Rational{-2, 3}, "-0.67"},
        {"0.995 carries into the units", 0.995, Rational{199, 200}, "1"},
        {"-9.995 carries into a new digit", -9.995, Rational{-1999, 200}, "-10"},
        // Sums of products, where the double's error reaches the 15th digit.
        {"-2.3 x 1.51 - (-5.83 x 0.6) is 0.025", -2.3 * 1.51 - -5.83 * 0.6, Rational{1, 40}, "0.03"},
        {"4.96 x 8.88 + (-9.78 x 5.41) is -8.865", 4.96 * 8.88 + -9.78 * 5.41, Rational{-1773, 200}, "-8.87"},
        {"0.3 x (-1.5) x 0.9 - (-0.1 x (-1.5) x (-2.4)) is -0.045", (0.3 * -1.5) * 0.9 - (-0.1 * -1.5) * -2.4,
         Rational{-9, 200}, "-0.05"},
        {"a difference exactly 0 is not -0", 0.3 - 0.1 * 3, Rational{0, 1}, "0"},
        {"just below 10^15, in full", 999999999999999.99, Rational{99999999999999999, 100}, "999999999999999.99"},
        {"2^49, whole", 562949953421312.0, Rational{562949953421312, 1}, "562949953421312"},
        // From 10^15 on, as the working writes the double: 15 significant digits.
        {"2^53", 9007199254740992.0, Rational{kTwoTo53, 1}, "9007199254740990"},
        {"2^53 + 1 held exactly", 9007199254740992.0, Rational{kTwoTo53 + 1, 1}, "9007199254740990"},
        {"-(2^53 - 1)", -9007199254740991.0, Rational{-(kTwoTo53 - 1), 1}, "-9007199254740990"},
        {"10^15", 1e15, Rational{1000000000000000, 1}, "1000000000000000"},
        // Nothing exact: the double as formatTwoDecimals writes it.
        {"no exact value", 0.05 * 0.7, std::nullopt, "0.04"},
        {"no exact value, the double's error kept", -2.3 * 1.51 - -5.83 * 0.6, std::nullopt, "0.02"},
    };
    return cases;
}

TEST_P(UnderCurrentFormat, ShownValueRoundsItsExactValue) {
    for (const auto& c : exactCases()) {
        // The overload that takes both values is called with the optional as it stands, so rows
        // without an exact value run through the same entry point as the others.
        EXPECT_TRUE(sameText(app::shell::twoDecimalsText(c.value, c.exact, current()), localized(c.text, current())))
            << c.tag;
    }
    const NumberFormat& f = current();
    // Infinities and NaN have no fraction to stand for them, so they arrive without an exact value
    // and must come out as the format's own texts.
    EXPECT_TRUE(sameText(app::shell::twoDecimalsText(kNaN, std::nullopt, f), f.notANumber));
    EXPECT_TRUE(sameText(app::shell::twoDecimalsText(kInf, std::nullopt, f), f.positiveInfinity));
    EXPECT_TRUE(sameText(app::shell::twoDecimalsText(-kInf, std::nullopt, f), f.negativeInfinity));
}

TEST_P(UnderCurrentFormat, FormatPlainTable) {
    for (const auto& c : plainCases()) {
        EXPECT_TRUE(sameText(formatPlain(c.value, current()), localized(c.text, current()))) << c.tag;
    }
}

TEST_P(UnderCurrentFormat, SpecialValuesUseTheFormatTexts) {
    const NumberFormat& f = current();
    // The unary plus turns each lambda into a function pointer. Two lambdas have two distinct
    // types, and the braced list needs a single one for auto to be deduced.
    for (auto format : {+[](double v, const NumberFormat&n) { return formatTwoDecimals(v, n); },
                        +[](double v, const NumberFormat&n) { return formatPlain(v, n); }}) {
        EXPECT_TRUE(sameText(format(kNaN, f), f.notANumber));
        // Negating a NaN flips its sign bit; the text must stay the same, without a minus in
        // front.
        EXPECT_TRUE(sameText(format(-kNaN, f), f.notANumber));
        EXPECT_TRUE(sameText(format(kInf, f), f.positiveInfinity));
        EXPECT_TRUE(sameText(format(-kInf, f), f.negativeInfinity));
    }
}

TEST_P(UnderCurrentFormat, PlainTextReadsBackUnderTheSameFormat) {
    // The discriminant travels as plain text into a single-precision reading.
    const double values[] = {0.3,  -2.5,  12,  1e-5, 1e-4, 1.5e20, -7.25e-12, 123456.789, 999999999999999,
                             1e15, -kInf, kInf};
    // The finite values here have at most 15 significant digits, which formatPlain keeps, so
    // reading back gives the same double. A value such as 1.0 / 3 would not survive the trip and
    // does not belong in this list.
    for (double v : values) {
        const std::string text = formatPlain(v, current());
        EXPECT_TRUE(sameNumber(parseLocal(text, current()), v)) << "[" << codePoints(text) << "]";
        // A reading in single precision must equal the direct conversion of the value, so going
        // through text adds no error of its own. The finite values lie within the range of a
        // float; one beyond it would read as 0.
        EXPECT_EQ(parseLocalSingle(text, current()), static_cast<float>(v)) << "[" << codePoints(text) << "]";
    }
    // Kept out of the list because the single-precision check above uses EXPECT_EQ, which NaN
    // would fail.
    EXPECT_TRUE(std::isnan(parseLocal(formatPlain(kNaN, current()), current())));
}

TEST(FormatTwoDecimals, SinglePrecisionWholeNumbers) {
    const NumberFormat& inv = NumberFormat::invariant();
    // Whole numbers of this size are exact in a float, so the text must match the integer's own,
    // with no decimals and no groups, also at 1000.
    for (int n = 2; n <= 1000; ++n) {
        EXPECT_EQ(formatTwoDecimals(static_cast<float>(n), inv), std::to_string(n));
    }
    // A float widens exactly; its 15 significant digits are those of the double.
    EXPECT_EQ(formatTwoDecimals(0.1f, inv), "0.1");
    // The nearest float lies just short of -2.675, and 15 digits still show it: -2.67499995231628
    // rounds to -2.67. The double -2.675 in the table above gives -2.68, because its error lies
    // beyond the 15th digit.
    EXPECT_EQ(formatTwoDecimals(-2.675f, inv), "-2.67");  // -2.6749999523...
    EXPECT_TRUE(sameText(formatTwoDecimals(-0.5f, decimalCommaFormat()), std::string(kMinusSign) + "0,5"));
}

TEST(CodePoints, ShowsLookAlikesApart) {
    EXPECT_EQ(codePoints("-1"), "U+002D U+0031");
    EXPECT_EQ(codePoints(std::string(kMinusSign) + "1"), "U+2212 U+0031");
    // One text for the two remaining paths: a four-byte sequence that needs five hex digits, and a
    // byte that can start no character.
    EXPECT_EQ(codePoints("\xF0\x9F\x98\x80\xFF"), "U+1F600 \\xFF");
}

// ------------------------------------------------------------------ reduction

struct ReductionCase {
    // One fraction followed through repeated calls, since a single call may leave it short of
    // lowest terms.
    const char* tag;
    double numerator;
    double denominator;
    std::array<std::array<double, 2>, 3> passes;  // after one, two and three reductions
};

::testing::AssertionResult sameFraction(app::shell::Fraction got, double numerator, double denominator) {
    // Compared through sameNumber, so a NaN left untouched counts as a match and a zero that
    // gained a minus sign counts as a mismatch.
    const auto n = sameNumber(got.numerator, numerator);
    const auto d = sameNumber(got.denominator, denominator);
    if (n && d) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got.numerator) << "/" << show(got.denominator) << ", want "
                                         << show(numerator) << "/" << show(denominator);
}

TEST(ReduceOnce, DividesOnceByTheFirstCommonSmallFactor) {
    // A call divides both terms by one small factor and stops. 360/480 goes by 10 to 36/48, by 6
    // to 6/8, by 2 to 3/4. Larger common factors may be passed over: 256/512 is divided by 4
    // although 8 would do, and 81/243 by 3 although 9 would. A factor of 7 is not removed. Terms
    // that are not whole, infinite or NaN come back unchanged, and a zero below is no obstacle:
    // 5/0 becomes 1/0.
    const ReductionCase cases[] = {
        {"40/80 stops at 4/8", 40, 80, {{{4, 8}, {1, 2}, {1, 2}}}},
        {"12/18", 12, 18, {{{2, 3}, {2, 3}, {2, 3}}}},
        {"40/60", 40, 60, {{{4, 6}, {2, 3}, {2, 3}}}},
        {"360/480", 360, 480, {{{36, 48}, {6, 8}, {3, 4}}}},
        {"30/45", 30, 45, {{{6, 9}, {2, 3}, {2, 3}}}},
        {"7/14 keeps its factor 7", 7, 14, {{{7, 14}, {7, 14}, {7, 14}}}},
        {"256/512", 256, 512, {{{64, 128}, {16, 32}, {4, 8}}}},
        {"81/243", 81, 243, {{{27, 81}, {9, 27}, {3, 9}}}},
        {"-6/8", -6, 8, {{{-3, 4}, {-3, 4}, {-3, 4}}}},
        {"6/-9 keeps the sign below", 6, -9, {{{2, -3}, {2, -3}, {2, -3}}}},
        {"-6/6: a remainder of -0 counts", -6, 6, {{{-1, 1}, {-1, 1}, {-1, 1}}}},
        {"0/20", 0, 20, {{{0, 2}, {0, 1}, {0, 1}}}},
        {"2.5/5 is not whole", 2.5, 5, {{{2.5, 5}, {2.5, 5}, {2.5, 5}}}},
        {"5/0", 5, 0, {{{1, 0}, {1, 0}, {1, 0}}}},
        {"0/0", 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
        {"infinite numerator", kInf, 10, {{{kInf, 10}, {kInf, 10}, {kInf, 10}}}},
        {"infinite denominator", 10, -kInf, {{{10, -kInf}, {10, -kInf}, {10, -kInf}}}},
        {"NaN numerator", kNaN, 10, {{{kNaN, 10}, {kNaN, 10}, {kNaN, 10}}}},
    };
    for (const auto& c : cases) {
        double n = c.numerator;
        double d = c.denominator;
        // The result of one pass is the input of the next. Running on after the lowest terms are
        // reached also shows that a further call then changes nothing.
        for (std::size_t pass = 0; pass < c.passes.size(); ++pass) {
            const app::shell::Fraction r = app::shell::reduceOnce(n, d);
            EXPECT_TRUE(sameFraction(r, c.passes[pass][0], c.passes[pass][1])) << c.tag << ", pass " << pass + 1;
            n = r.numerator;
            d = r.denominator;
        }
    }
}

// The exponents the working writes, byte for byte: ¹ (U+00B9) would be wrong, as no power of 1
// is written, and ⁴..⁹ sit in another block than ² and ³.
TEST(PowerSuperscript, DigitsForTwoToNineNothingElsewhere) {
    // The rows step over both ends of the range: 1 and 10 give an empty text, as do 0 and a
    // negative power, so a caller can append the result without testing the power first.
    const struct {
        int power;
        const char* text;
    } cases[] = {
        {-1, ""},      {0, ""},       {1, ""},       {2, "\u00B2"}, {3, "\u00B3"}, {4, "\u2074"},
        {5, "\u2075"}, {6, "\u2076"}, {7, "\u2077"}, {8, "\u2078"}, {9, "\u2079"}, {10, ""},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare their
    // addresses.
    for (const auto& c : cases) EXPECT_STREQ(app::shell::powerSuperscript(c.power), c.text) << c.power;
}

}  // namespace
