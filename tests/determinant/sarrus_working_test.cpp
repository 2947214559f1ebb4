// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The determinant's working as data, without a screen: its values against an independent
// expansion of the determinant, the factors each product names, and when each line appears.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/determinant/sarrus_working.h"
#include "app/shell/exact.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/test_support.h"

namespace {

using app::determinant::Entries;
using app::determinant::SarrusTexts;
using platform::Rational;
using platform::Value;
using Exact = std::optional<Rational>;

Entries read(const std::array<std::string, 9>& texts) {
    Entries entries;
    for (std::size_t k = 0; k < texts.size(); ++k) entries[k] = app::shell::readInvariant(texts[k]);
    return entries;
}

const SarrusTexts kTexts{[](std::string_view entry) { return "too large: " + std::string(entry); },
                         [](std::string_view entry) { return "too small: " + std::string(entry); }};

platform::Working work(const Entries& entries, bool decimalComma = false) {
    static const platform::NumberFormat comma = platform::memory::decimalCommaFormat();
    return app::determinant::workDeterminant(entries, decimalComma ? comma : platform::NumberFormat::invariant(),
                                             kTexts);
}

// The value the working last wrote into an element.
const Value& valueOf(const platform::Working& working, const std::string& element) {
    const Value* last = nullptr;
    for (const auto& step : working.steps)
        if (step.element == element) last = &step.value;
    if (!last) throw std::logic_error("the working writes nothing into " + element);
    return *last;
}

// Expansion along the first line, a route of its own to the same value as Sarrus' rule.
Exact expanded(const Entries& m) {
    using app::shell::differenceOf;
    using app::shell::productOf;
    using app::shell::sumOf;
    auto x = [&m](std::size_t k) { return m[k].exact; };
    auto minor = [&](std::size_t p, std::size_t q, std::size_t r, std::size_t s) {
        return differenceOf(productOf(x(p), x(q)), productOf(x(r), x(s)));
    };
    return sumOf(differenceOf(productOf(x(0), minor(4, 8, 5, 7)), productOf(x(1), minor(3, 8, 5, 6))),
                 productOf(x(2), minor(3, 7, 4, 6)));
}

std::string exactText(const Exact& value) { return value ? platform::toString(*value) : "none"; }

struct WorkingCase {
    const char* tag;
    std::array<std::string, 9> entries;  // a..i, line by line
    bool decimalComma;
    const char* determinantExact;
    const char* determinantText;
    std::map<std::string, std::string> lines;
};

const WorkingCase kCases[] = {
    {"entries 1 to 9",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     false,
     "0",
     "0",
     {{"aeiNum", "(1)X(5)X(9)= 45"}, {"TotalBNum", "(105) + (48) + (72)= 225"}, {"TOTALText", "|A|= 0"}}},
    {"negative entries",
     {"2", "-1", "3", "1", "4", "2", "5", "0", "1"},
     false,
     "-61",
     "-61",
     {{"gb2f2Num", "(5)X(-1)X(2)= -10"}, {"TotalABText", "(-2) - (59)"}, {"TotalAB", "|A|= -61"}}},
    {"three decimals, worked in full",
     {"1.234", "0", "0", "0", "1.234", "0", "0", "0", "1.234"},
     false,
     "234885113/125000000",
     "1.88",
     {{"aeiNum", "(1.23)X(1.23)X(1.23)≈ 1.88"}, {"TotalANum2", "(1.88)"}}},
    // The doubles' sums lie just below the half: the exact values round it away from zero.
    {"a determinant of -0.045",
     {"0", "-1.5", "0", "-2.4", "1.5", "0.9", "0.3", "0", "-0.1"},
     false,
     "-9/200",
     "-0.05",
     {{"gb2f2Num", "(0.3)X(-1.5)X(0.9)≈ -0.41"}, {"TotalABText", "(-0.41) - (-0.36)"}}},
    {"a product of an eighth",
     {"-1", "2", "0", "0", "-0.5", "3", "1", "0", "0.25"},
     true,
     "49/8",
     "6,13",
     {{"aeiNum", "(-1)X(-0,5)X(0,25)≈ 0,13"}, {"TOTALText", "|A|≈ 6,13"}}},
    {"zero matrix",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
     false,
     "0",
     "0",
     {{"cegNum", "(0)X(0)X(0)= 0"}, {"TotalANum", "(0) + (0) + (0)= 0"}, {"TOTALText", "|A|= 0"}}},
    {"letters and an empty entry count as 0",
     {"1", "abc", "3", "4", "5", "6", "7", "8", ""},
     false,
     "-57",
     "-57",
     {{"b2Number", "0"}, {"aeiNum", "(1)X(5)X(0)= 0"}, {"TotalABText", "(96) - (153)"}}},
    {"decimal comma",
     {"1.5", "0", "0", "0", "1.5", "0", "0", "0", "1.5"},
     true,
     "27/8",
     "3,38",
     {{"a2Number", "1,5"}, {"TotalANum", "(3,38) + (0) + (0)≈ 3,38"}}},
};

class SarrusWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(SarrusWorking, TheAnswerIsTheExpandedDeterminantAndTheLinesReadAsTheScreenWritesThem) {
    const auto& c = GetParam();
    const Entries entries = read(c.entries);
    const auto working = work(entries, c.decimalComma);

    ASSERT_TRUE(working.answer.has_value());
    EXPECT_EQ(working.answer->kind, "determinant");
    const auto* determinant = working.answer->entry("determinant");
    ASSERT_NE(determinant, nullptr);
    ASSERT_EQ(determinant->values.size(), 1u);
    const Value& answer = determinant->values[0];
    EXPECT_EQ(answer.kind, platform::ValueKind::number);
    EXPECT_EQ(exactText(answer.exact), c.determinantExact);
    EXPECT_EQ(exactText(answer.exact), exactText(expanded(entries)));
    EXPECT_EQ(answer.text, c.determinantText);
    // The determinant line carries the same value as the answer.
    EXPECT_EQ(valueOf(working, "TOTALText").exact, answer.exact);
    EXPECT_EQ(valueOf(working, "TotalABText").exact, answer.exact);
    for (const auto& [element, text] : c.lines) EXPECT_EQ(valueOf(working, element).text, text) << element;
}

INSTANTIATE_TEST_SUITE_P(Sarrus, SarrusWorking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test_support::caseName(info.param.tag); });

struct Diagonal {
    const char* element;
    std::vector<std::string> factors;
};

// Down the diagonals for the products added, up them for those subtracted.
const Diagonal kAdded[] = {{"aeiNum", {"a", "e", "i"}}, {"dhc2Num", {"d", "h", "c"}}, {"gb2f2Num", {"g", "b", "f"}}};
const Diagonal kSubtracted[] = {
    {"cegNum", {"c", "e", "g"}}, {"fha2Num", {"f", "h", "a"}}, {"ib2d2Num", {"i", "b", "d"}}};

TEST(SarrusWorkingParts, EachProductNamesItsFactorsInOrderAndEachSumItsProducts) {
    // Distinct primes and a decimal: a factor taken from the wrong entry shows.
    const std::array<std::string, 9> texts = {"2", "3", "5", "7", "11", "13", "17", "19", "2.3"};
    const Entries entries = read(texts);
    const auto working = work(entries);
    auto entryOf = [&](const std::string& name) { return entries[static_cast<std::size_t>(name[0] - 'a')]; };

    auto checkSum = [&](const char* element, const Diagonal(&diagonals)[3], const char* const(&names)[3]) -> Exact {
        const Value& sum = valueOf(working, element);
        Exact total = Rational{0, 1};
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(diagonals[k].element);
            const Value& product = valueOf(working, diagonals[k].element);
            if (product.parts.size() != 5u) {
                ADD_FAILURE() << "three factors, a sign and a result, not " << product.parts.size() << " parts";
                return std::nullopt;
            }
            Exact expected = Rational{1, 1};
            for (std::size_t f = 0; f < 3; ++f) {
                const auto& factor = product.parts[f];
                EXPECT_EQ(factor.name, diagonals[k].factors[f]);
                EXPECT_EQ(factor.exact, entryOf(diagonals[k].factors[f]).exact);
                EXPECT_EQ(factor.number, entryOf(diagonals[k].factors[f]).value);
                EXPECT_EQ(factor.text, texts[static_cast<std::size_t>(diagonals[k].factors[f][0] - 'a')]);
                expected = app::shell::productOf(expected, factor.exact);
            }
            // Every product of these entries has at most one decimal: written in full.
            EXPECT_EQ(product.parts[3].name, "relation");
            EXPECT_EQ(product.parts[3].text, "=");
            const auto* result = product.part("result");
            EXPECT_TRUE(result && result->exact == expected);
            EXPECT_EQ(product.exact, expected);
            const auto* summand = sum.part(names[k]);
            EXPECT_TRUE(summand && summand->exact == expected) << names[k];
            total = app::shell::sumOf(total, expected);
        }
        EXPECT_EQ(sum.exact, total);
        EXPECT_TRUE(sum.part("result") && sum.part("result")->exact == total);
        return total;
    };
    const Exact totalA = checkSum("TotalANum", kAdded, {"aei", "dhc2", "gb2f2"});
    const Exact totalB = checkSum("TotalBNum", kSubtracted, {"ceg", "fha2", "ib2d2"});
    const Value& difference = valueOf(working, "TotalABText");
    EXPECT_EQ(difference.part("TotalA")->exact, totalA);
    EXPECT_EQ(difference.part("TotalB")->exact, totalB);
    EXPECT_EQ(valueOf(working, "TotalANum2").exact, totalA);
    EXPECT_EQ(valueOf(working, "TotalBNum2").exact, totalB);
    EXPECT_EQ(exactText(difference.exact), exactText(expanded(entries)));
}

// Seconds from the first step to each step that writes or shows, by element.
std::multimap<std::string, float> timeline(const platform::Working& working) {
    std::multimap<std::string, float> at;
    float now = 0;
    for (const auto& step : working.steps) {
        now += step.delay;
        if (!step.element.empty()) at.emplace(step.element, now);
        for (const auto& change : step.visibility) at.emplace((change.shown ? "+" : "-") + change.element, now);
    }
    return at;
}

TEST(SarrusWorkingTimes, TheLinesComeAtTheirMomentsAfterTheEntriesAreRead) {
    // After the read, 0.3 s into the solve: the sums and |A| before the products that make them.
    const std::multimap<std::string, float> expected = {
        {"a2Number", 0.0f},  {"b2Number", 0.0f},    {"c2Number", 0.0f},   {"d2Number", 0.0f}, {"e2Number", 0.0f},
        {"f2Number", 0.0f},  {"TotalABText", 0.2f}, {"TOTALText", 0.3f},  {"aeiNum", 0.7f},   {"dhc2Num", 0.7f},
        {"gb2f2Num", 0.7f},  {"cegNum", 0.8f},      {"fha2Num", 0.8f},    {"ib2d2Num", 0.8f}, {"TotalANum", 0.9f},
        {"TotalBNum", 0.9f}, {"TotalANum2", 0.9f},  {"TotalBNum2", 0.9f}, {"TotalAB", 0.9f}};
    const auto got = timeline(work(read({"1", "2", "3", "4", "5", "6", "7", "8", "9"})));
    ASSERT_EQ(got.size(), expected.size());
    for (auto g = got.begin(), e = expected.begin(); e != expected.end(); ++g, ++e) {
        EXPECT_EQ(g->first, e->first);
        EXPECT_NEAR(g->second, e->second, 1e-6) << e->first;
    }
    // Each wait is one of the routine's: 0.2, 0.1, 0.4, 0.1, 0.1 s, in that order.
    std::vector<float> waits;
    for (const auto& step : work(read({"1", "2", "3", "4", "5", "6", "7", "8", "9"})).steps)
        if (step.delay > 0) waits.push_back(step.delay);
    EXPECT_EQ(waits, (std::vector<float>{0.2f, 0.1f, 0.4f, 0.1f, 0.1f}));
}

TEST(SarrusWorkingTimes, TheSchemeShowsItsElementsAtOnceAndTheTotalLinesAfterATenth) {
    const auto scheme = app::determinant::workScheme();
    std::map<std::string, float> shownAt;
    float now = 0;
    for (const auto& step : scheme.steps) {
        now += step.delay;
        EXPECT_TRUE(step.element.empty()) << "the scheme writes " << step.element;
        for (const auto& change : step.visibility) {
            EXPECT_TRUE(change.shown) << change.element;
            shownAt[change.element] = now;
        }
    }
    const std::map<std::string, float> expected = {
        {"a2Number", 0.0f}, {"b2Number", 0.0f},    {"c2Number", 0.0f},    {"d2Number", 0.0f},
        {"e2Number", 0.0f}, {"f2Number", 0.0f},    {"Bar", 0.0f},         {"Bar2", 0.0f},
        {"Bar3", 0.0f},     {"Bar4", 0.0f},        {"Bar5", 0.0f},        {"Bar6", 0.0f},
        {"Steps", 0.0f},    {"ScrollTotal", 0.0f}, {"TotalABText", 0.1f}, {"TOTALText", 0.1f}};
    EXPECT_EQ(shownAt, expected);
    EXPECT_FALSE(scheme.answer.has_value());
}

struct RelationCase {
    const char* tag;
    const char* value;  // a, with e = i = 1 and every other entry 0: each line's value is a
    const char* relation;
    const char* shown;
};

// "=" only where the text after it is the value itself; a rounded value, or one known in
// floating point only, is "≈".
const RelationCase kRelations[] = {
    {"a whole number", "-7", "=", "-7"},
    {"zero", "0", "=", "0"},
    {"two decimals", "0.25", "=", "0.25"},
    {"an eighth, rounded up", "0.125", "\xE2\x89\x88", "0.13"},
    {"a half below zero, rounded away from it", "-0.045", "\xE2\x89\x88", "-0.05"},
    {"a small value shown in full", "0.001", "=", "0.001"},
    {"a small value cut to its first digit", "0.0012", "\xE2\x89\x88", "0.001"},
    {"a large whole value in full", "100000000000000000000", "=", "100000000000000000000"},
    {"nineteen digits, fifteen shown", "1234567890123456789", "\xE2\x89\x88", "1234567890123460000"},
    {"forty digits, no exact value", "1234567890123456789012345678901234567890", "\xE2\x89\x88", nullptr},
};

TEST(SarrusWorkingRelation, EqualsStandsOnlyWhereTheValueIsShownExactly) {
    for (const auto& c : kRelations) {
        SCOPED_TRACE(c.tag);
        const auto working = work(read({c.value, "0", "0", "0", "1", "0", "0", "0", "1"}));
        ASSERT_TRUE(working.answer.has_value());
        const Value& answer = working.answer->entry("determinant")->values[0];
        if (c.shown) {
            EXPECT_EQ(answer.text, c.shown);
        }
        const std::string relation = c.relation;
        for (const auto* element : {"aeiNum", "TotalANum", "TOTALText", "TotalAB"}) {
            const Value& line = valueOf(working, element);
            ASSERT_NE(line.part("relation"), nullptr) << element;
            EXPECT_EQ(line.part("relation")->text, relation) << element;
            // The sign the line's text writes is the one its parts name, before the value shown.
            const std::string tail = relation + " " + answer.text;
            EXPECT_EQ(line.text.substr(line.text.size() - std::min(line.text.size(), tail.size())), tail) << element;
        }
        EXPECT_EQ(answer.part("relation")->text, relation);
        // A product of 0 in the other diagonals is 0 exactly, whatever a is.
        EXPECT_EQ(valueOf(working, "cegNum").text, "(0)X(1)X(0)= 0");
    }
}

struct OutOfRangeCase {
    const char* tag;
    std::array<std::string, 9> entries;
    const char* message;
};

const OutOfRangeCase kOutOfRange[] = {
    {"too large", {"1", "2", "3", "4", "1e400", "6", "7", "8", "9"}, "too large: e"},
    {"too small", {"1", "2", "3", "4", "5", "6", "7", "-1e-400", "9"}, "too small: h"},
    {"the first one is named", {"1", "2", "1e-999", "4", "5", "6", "7", "8", "1e999"}, "too small: c"},
};

TEST(SarrusWorkingOutOfRange, AnEntryBeyondTheDoublesIsNamedAndNothingIsWorked) {
    for (const auto& c : kOutOfRange) {
        SCOPED_TRACE(c.tag);
        const auto working = work(read(c.entries));
        EXPECT_FALSE(working.answer.has_value());
        EXPECT_EQ(working.textOf("TOTALText"), c.message);
        EXPECT_EQ(working.textOf("TotalABText"), "");
        EXPECT_EQ(working.textOf("a2Number"), c.entries[0]);
        for (const auto* element : {"aeiNum", "cegNum", "TotalANum", "TotalAB"})
            EXPECT_FALSE(working.textOf(element).has_value()) << element;
        for (const auto& step : working.steps) EXPECT_EQ(step.delay, 0.0f);
    }
}

TEST(SarrusWorkingExact, DigitsBeyond128BitsLeaveOnlyTheProductsWithoutThemExact) {
    // 40 significant digits in i: its products and the determinant are worked in doubles only.
    const auto entries = read({"1", "2", "3", "4", "5", "6", "7", "8", "1234567890123456789012345678901234567890"});
    ASSERT_FALSE(entries[8].exact.has_value());
    const auto working = work(entries);
    for (const auto* element : {"aeiNum", "ib2d2Num", "TotalANum", "TotalBNum", "TOTALText"})
        EXPECT_FALSE(valueOf(working, element).exact.has_value()) << element;
    for (const auto* element : {"dhc2Num", "gb2f2Num", "cegNum", "fha2Num"})
        EXPECT_TRUE(valueOf(working, element).exact.has_value()) << element;
    ASSERT_TRUE(working.answer.has_value());
    const Value& answer = working.answer->entry("determinant")->values[0];
    EXPECT_FALSE(answer.exact.has_value());
    // Sarrus' rule in doubles, in the working's order.
    const double i = entries[8].value;
    const double expected =
        (((1.0 * 5) * i + (4.0 * 8) * 3) + (7.0 * 2) * 6) - (((3.0 * 5) * 7 + (6.0 * 8) * 1) + (i * 2) * 4);
    EXPECT_EQ(answer.number, expected);
}

}  // namespace
