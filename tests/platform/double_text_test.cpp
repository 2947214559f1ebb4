// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web build's text of a double against the desktop's standard library: every sample must
// be written and read exactly as std::to_chars and std::from_chars do here.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/web/compat/double_text.h"
#include "tests/support/double_samples.h"

namespace {

using double_samples::bitsOf;

// Compares the web build's double writer and reader with std::to_chars and std::from_chars over
// shared samples. Both sides go through the same wrapper, which turns a call into a plain value
// (text and error, or bits, error and length used) that can be compared with ==. The sample loops
// collect their mismatches and assert once at the end, so a systematic fault gives one short
// message instead of thousands. Values are named by their bits in those messages, since a decimal
// text could itself be what is wrong.
struct Written {
    std::string text;
    std::errc error;
    bool operator==(const Written&) const = default;
};

constexpr std::size_t bufferSize = 1200;  // the longest fixed text of a double, and some

// Runs a writer on a fresh buffer of the given size. After a failure the text is left empty, so
// whatever a writer left behind in the buffer does not count as a difference.
template <class Write>
Written written(Write write, std::size_t size = bufferSize) {
    // The spare character lies outside the range given to the writer. It keeps the vector from
    // being empty at size 0, which happens when "0" is tried one character short.
    std::vector<char> buffer(size + 1, '#');
    const auto [end, error] = write(buffer.data(), buffer.data() + size);
    if (error != std::errc()) return {"", error};
    return {std::string(buffer.data(), end), error};
}

// Sixteen digits, zero-padded, which tell apart doubles that compare equal: 0.0 is all zeros and
// -0.0 is 8000000000000000.
std::string hex(double d) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bitsOf(d)));
    return text;
}

struct Format {
    const char* name;
    std::chars_format format;
};

// The empty format names none of the standard ones; it stands for the call without a format, where
// the shorter of fixed and scientific is chosen.
const Format shortestFormats[] = {{"plain", std::chars_format{}},
                                  {"fixed", std::chars_format::fixed},
                                  {"scientific", std::chars_format::scientific},
                                  {"general", std::chars_format::general}};

// Collects the first few differences, so that one failure names the values that show it.
class Differences {
public:
    void add(const std::string& what) {
        // The count goes on past the twelve that are shown, so the assertion still reports the
        // full number.
        if (count_++ < 12) shown_ += "\n  " + what;
    }
    void expectNone() const { EXPECT_EQ(count_, 0) << shown_; }

private:
    int count_ = 0;
    std::string shown_;
};

TEST(DoubleText, ShortestTextIsTheStandardLibrarysInEveryFormat) {
    Differences differences;
    for (double d : double_samples::values(10000)) {
        for (const Format& shortest : shortestFormats) {
            const auto format = shortest.format;
            const auto ours = written([&](char* f, char* l) { return platform::web::shortestText(f, l, d, format); });
            const auto theirs = written([&](char* f, char* l) {
                // The plain case needs the overload without a format argument, so the two calls
                // cannot be merged into one.
                return format == std::chars_format{} ? std::to_chars(f, l, d) : std::to_chars(f, l, d, format);
            });
            if (ours != theirs)
                differences.add(hex(d) + " " + shortest.name + ": " + ours.text + " instead of " + theirs.text);
        }
    }
    differences.expectNone();
}

TEST(DoubleText, ShortestTextReadsBackAsTheSameDouble) {
    Differences differences;
    for (double d : double_samples::values(10000)) {
        // The text of a NaN does not carry its payload, so its bits need not come back.
        if (std::isnan(d)) continue;
        const auto text = written([&](char* f, char* l) { return platform::web::shortestText(f, l, d); }).text;
        double back = 0;
        platform::web::readDouble(text.data(), text.data() + text.size(), back);
        // Bits are compared because == would accept 0.0 for -0.0.
        if (bitsOf(back) != bitsOf(d)) differences.add(hex(d) + " wrote " + text + ", read " + hex(back));
    }
    differences.expectNone();
}

TEST(DoubleText, TextWithAPrecisionIsTheStandardLibrarys) {
    const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                         std::chars_format::general};
    // The core writes fourteen and fifteen places; the others reach the exact digits and past.
    const int precisions[] = {-1, 0, 1, 2, 6, 14, 15, 16, 17, 40, 800};
    Differences differences;
    for (double d : double_samples::values(500)) {
        for (auto format : formats) {
            for (int precision : precisions) {
                // The longest text here has a sign, 309 digits, a point and 800 places, 1111
                // characters in all, so 2000 leaves room and no call should fail for want of
                // space.
                const auto ours = written(
                    [&](char* f, char* l) { return platform::web::precisionText(f, l, d, format, precision); }, 2000);
                const auto theirs =
                    written([&](char* f, char* l) { return std::to_chars(f, l, d, format, precision); }, 2000);
                if (ours != theirs)
                    differences.add(hex(d) + " format " + std::to_string(static_cast<int>(format)) + " precision " +
                                    std::to_string(precision) + ": " + ours.text + " instead of " + theirs.text);
            }
        }
    }
    differences.expectNone();
}

// Every buffer one character too short fails as the standard library fails, and one just
// long enough holds the whole text.
TEST(DoubleText, ABufferTooShortIsRefused) {
    // These cover both signs of zero, infinity, NaN and very uneven lengths: 5e-324 takes 6
    // characters in scientific form but 326 in fixed.
    const double cases[] = {0.0,
                            -0.0,
                            5e-324,
                            0.1,
                            -123456.0,
                            1.2345678901234568e20,
                            1e300,
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double d : cases) {
        for (const Format& shortest : shortestFormats) {
            const auto format = shortest.format;
            const char* const name = shortest.name;
            const auto full = written([&](char* f, char* l) { return std::to_chars(f, l, d, format); });
            ASSERT_EQ(full.error, std::errc()) << hex(d);
            // The standard library's text sets the exact size: -123456.0 in fixed form is
            // "-123456", so 7 characters must do and 6 must fail.
            const std::size_t size = full.text.size();
            EXPECT_EQ(written([&](char* f, char* l) { return platform::web::shortestText(f, l, d, format); }, size),
                      full)
                << hex(d) << " " << name;
            const auto shortBy1 = [&](char* f, char* l) { return platform::web::shortestText(f, l, d, format); };
            EXPECT_EQ(written(shortBy1, size - 1), (Written{"", std::errc::value_too_large})) << hex(d) << " " << name;
            // An empty range, first equal to last. It is called directly because the wrapper drops
            // the end pointer on failure, and here that pointer must be the end of the range, as
            // std::to_chars gives it.
            char none = '#';
            const auto [end, error] = platform::web::shortestText(&none, &none, d, format);
            EXPECT_EQ(error, std::errc::value_too_large);
            EXPECT_EQ(end, &none);
        }
        // The same two checks for a given precision, where zeros fill the places: 0.1 becomes
        // "0.100", so 5 characters must do and 4 must fail.
        const auto exact =
            written([&](char* f, char* l) { return std::to_chars(f, l, d, std::chars_format::fixed, 3); });
        const auto precise = [&](char* f, char* l) {
            return platform::web::precisionText(f, l, d, std::chars_format::fixed, 3);
        };
        EXPECT_EQ(written(precise, exact.text.size()), exact) << hex(d);
        EXPECT_EQ(written(precise, exact.text.size() - 1), (Written{"", std::errc::value_too_large})) << hex(d);
    }
}

// The outcome of one read. The length used matters as much as the value, since a reader may stop
// before the end of the text and still succeed.
struct Read {
    std::uint64_t bits;  // NaN: its sign and "nan", whatever its payload
    std::errc error;
    std::ptrdiff_t used;
    bool operator==(const Read&) const = default;
};

template <class ReadText>
Read read(const std::string& text, ReadText readText) {
    double value = -7.25;  // a failed read leaves it as it was
    const auto [end, error] = readText(text.data(), text.data() + text.size(), value);
    std::uint64_t bits = bitsOf(value);
    // Payloads may differ between the two readers, so a NaN is reduced to its sign: 1 when
    // negative, 2 when positive.
    if (std::isnan(value)) bits = std::signbit(value) ? 1 : 2;
    return {bits, error, end - text.data()};
}

// Since hex takes a double, the bits are turned back into one first; a NaN therefore shows as the
// 1 or 2 that stands for it.
std::string shown(const Read& r) {
    return "bits " + hex(double_samples::fromBits(r.bits)) + " error " + std::to_string(static_cast<int>(r.error)) +
           " used " + std::to_string(r.used);
}

TEST(DoubleText, ReadingIsTheStandardLibrarysInEveryFormat) {
    const std::chars_format formats[] = {std::chars_format::general, std::chars_format::fixed,
                                         std::chars_format::scientific};
    std::vector<std::string> texts = double_samples::texts(20000);
    // Adds texts of real doubles to the sample texts. The standard library writes them, so a fault
    // in the web writer cannot disturb this test of the reader.
    for (double d : double_samples::values(2000)) {
        const auto text = written([&](char* f, char* l) { return std::to_chars(f, l, d); }).text;
        texts.push_back(text);
    }
    Differences differences;
    for (const auto& text : texts) {
        // The format changes what is accepted: "1e5" read as fixed gives 1 and uses one character,
        // while "1.5" read as scientific fails for lack of an exponent.
        for (auto format : formats) {
            const auto ours = read(text, [&](const char* f, const char* l, double& v) {
                return platform::web::readDouble(f, l, v, format);
            });
            const auto theirs =
                read(text, [&](const char* f, const char* l, double& v) { return std::from_chars(f, l, v, format); });
            if (ours != theirs)
                differences.add("\"" + text.substr(0, 80) + "\" format " + std::to_string(static_cast<int>(format)) +
                                ": " + shown(ours) + " instead of " + shown(theirs));
        }
    }
    differences.expectNone();
}

}  // namespace
