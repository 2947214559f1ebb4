// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "app/ruffini/ruffini_working.h"
#include "ruffini_fixture.h"

namespace ruffini_test {
namespace {

using app::ruffini::DivisionInputs;
using app::ruffini::DivisionWork;
using app::shell::Rational;
using platform::Step;
using platform::Working;

// Tests the arithmetic and the timing of the Ruffini exercise without loading a screen. A division
// or a divisor list comes back as a Working, a list of steps that each carry a delay from the step
// before, so the helpers add up the delays and look steps up by the element they write. The inputs
// helper builds the state before a division, with the dividend both exact and in doubles, and the
// tests then change single parts of it, such as removing the exact values. Expected cells,
// remainders and verdicts follow from synthetic division by hand. The last tests cover the
// candidates for rational roots and how tried ones are marked.
const platform::NumberFormat& format() { return platform::NumberFormat::invariant(); }

// These wordings keep their arguments apart, so an expected text shows which part went where: the
// quotient and the factorised polynomial are joined by " | ", and a verdict is the equality,
// "root" or "no root", then the root. Level 0 is named P, level 1 is Q1.
app::ruffini::DivisionTexts texts() {
    app::ruffini::DivisionTexts out;
    out.quotientLine = [](const std::string& quotient, const std::string& factorised) {
        return quotient + " | " + factorised;
    };
    out.dividendName = [](std::size_t level) { return level == 0 ? std::string("P") : "Q" + std::to_string(level); };
    out.verdict = [](bool isRoot, const std::string& equality, const std::string& root) {
        return equality + (isRoot ? " root " : " no root ") + root;
    };
    return out;
}

// Gives each value the denominator 1, the form in which whole results are compared.
std::vector<Rational> whole(const std::vector<long long>& values) {
    std::vector<Rational> out;
    out.reserve(values.size());
    for (const auto value : values) out.push_back({value, 1});
    return out;
}

// The inputs of division `level` of `dividend` by `root` (as typed), the polynomial typed being
// `polynomial`.
DivisionInputs inputs(std::size_t level, std::int32_t degree, const std::vector<Rational>& polynomial,
                      const std::vector<Rational>& dividend, const std::string& root,
                      std::vector<app::ruffini::FoundRoot> before = {}) {
    DivisionInputs in;
    in.level = level;
    in.degree = degree;
    // The root is read with the invariant format, so it is typed with a decimal point here; a test
    // of another format has to replace it.
    in.root = app::ruffini::readTrialRoot(root, format());
    // Only the first division has typed coefficients, as a later one divides the quotient before
    // it. They pass through text and back, like values read from the fields.
    for (std::size_t index = 0; index < polynomial.size() && level == 0; ++index)
        in.typed[index] = app::shell::readInvariant(app::shell::typedText(polynomial[index]));
    in.dividend = dividend;
    in.polynomial = polynomial;
    // The same coefficients in doubles, which the division falls back on when the exact dividend
    // is taken away.
    for (const auto& coefficient : dividend) in.floatingDividend.push_back(app::shell::toDouble(coefficient));
    in.rootsBefore = std::move(before);
    return in;
}

// The answer line binds each term and factor with no-break spaces; the cases are written with
// plain ones.
std::string plainSpaces(std::string text) {
    // In UTF-8 the no-break space takes two bytes, hence the length 2. The search starts again
    // from the front each time and ends because every pass removes one.
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

// Finds the first step that writes the element, or null. The pointer goes into w, so w has to
// outlive it.
const Step* stepOf(const Working& w, const std::string& element) {
    for (const auto& step : w.steps)
        if (step.element == element) return &step;
    return nullptr;
}

// When, in seconds from the press, each step happens.
std::vector<float> moments(const Working& w) {
    // Delays count from the step before, so the moment is their running sum: delays of 0.2, 0.1
    // and 0 give 0.2, 0.3 and 0.3. The sums are floats, which is why moments are mostly compared
    // with a tolerance.
    std::vector<float> out;
    float now = 0;
    for (const auto& step : w.steps) out.push_back(now += step.delay);
    return out;
}

// Takes the first writing of the element. A missing one fails the test here and gives -1, so that
// the caller can go on.
float momentOf(const Working& w, const std::string& element) {
    const auto at = moments(w);
    for (std::size_t index = 0; index < w.steps.size(); ++index)
        if (w.steps[index].element == element) return at[index];
    ADD_FAILURE() << "no step writes " << element;
    return -1;
}

// Takes the last writing, for elements that may be written more than once. Unlike momentOf it
// returns -1 for a missing element without failing.
float lastMomentOf(const Working& w, const std::string& element) {
    const auto at = moments(w);
    float last = -1;
    for (std::size_t index = 0; index < w.steps.size(); ++index)
        if (w.steps[index].element == element) last = at[index];
    return last;
}

std::vector<std::string> answerTexts(const Working& w, const std::string& entry) {
    std::vector<std::string> out;
    const auto* found = w.answer ? w.answer->entry(entry) : nullptr;
    if (!found) return {"<none>"};
    for (const auto& value : found->values) out.push_back(value.text);
    return out;
}

// The answer and the entry must exist. A value without an exact form becomes -999, which no case
// expects.
std::vector<Rational> answerExact(const Working& w, const std::string& entry) {
    std::vector<Rational> out;
    for (const auto& value : w.answer->entry(entry)->values) out.push_back(value.exact.value_or(Rational{-999, 1}));
    return out;
}

// Follows the order of the steps and, within a step, the order of its settings; a field set twice
// is listed twice.
std::vector<std::string> fieldsSet(const Working& w) {
    std::vector<std::string> out;
    for (const auto& step : w.steps)
        for (const auto& setting : step.fields) out.push_back(setting.field);
    return out;
}

TEST(RuffiniWorking, DivisionsTableOfCases) {
    // x³ − 6x² + 11x − 6 = (x − 1)(x − 2)(x − 3); (2x − 1)(x² + 1) = 2x³ − x² + 2x − 1.
    const auto cubic = whole({1, -6, 11, -6});
    const auto withHalf = whole({2, -1, 2, -1});
    struct Case {
        const char* tag;
        DivisionInputs in;
        std::vector<std::pair<std::string, std::string>> cells;  // element, text
        std::vector<Rational> exactCells;
        bool isRoot;
        std::vector<std::string> quotient;
        std::string remainder;
        std::string root;         // as the answer names it
        std::string rootDisplay;  // "" when none is written
        std::string answerLine;   // "" when none is written after the press
        float verdictAt;
    };
    // By 4 the cubic gives 1, then 1 × 4 = 4, −6 + 4 = −2, −2 × 4 = −8, 11 − 8 = 3, 3 × 4 = 12 and
    // −6 + 12 = 6, the remainder. Products and sums thus take turns after the leading coefficient,
    // and the quotient is that coefficient and the sums without the last. The root display stays
    // open with "…" after x² − 5x + 6, which still has real roots, and closes after 2x² + 2, which
    // has none.
    const Case cases[] = {
        {"a root of a cubic",
         inputs(0, 3, cubic, cubic, "1"),
         {{"aNumber", "1"},
          {"hNumber", "1"},
          {"iNumber", "-5"},
          {"jNumber", "-5"},
          {"kNumber", "6"},
          {"lNumber", "6"},
          {"mNumber", "0"}},
         whole({1, 1, -5, -5, 6, 6, 0}),
         true,
         {"1", "-5", "6"},
         "0",
         "1",
         "{1 ; \xE2\x80\xA6",
         "x\xC2\xB2 \xE2\x88\x92 5x + 6 | x\xC2\xB3 \xE2\x88\x92 6x\xC2\xB2 + 11x \xE2\x88\x92 6 = (x \xE2\x88\x92 "
         "1)(x\xC2\xB2 \xE2\x88\x92 5x + 6)",
         0.8f},
        {"not a root: the remainder stays, nothing is confirmed",
         inputs(0, 3, cubic, cubic, "4"),
         {{"aNumber", "1"},
          {"hNumber", "4"},
          {"iNumber", "-2"},
          {"jNumber", "-8"},
          {"kNumber", "3"},
          {"lNumber", "12"},
          {"mNumber", "6"}},
         whole({1, 4, -2, -8, 3, 12, 6}),
         false,
         {"1", "-2", "3"},
         "6",
         "4",
         "",
         "",
         0.8f},
        {"a root typed as a fraction: the tableau in fractions",
         inputs(0, 3, withHalf, withHalf, "1/2"),
         {{"aNumber", "2"},
          {"hNumber", "1"},
          {"iNumber", "0"},
          {"jNumber", "0"},
          {"kNumber", "2"},
          {"lNumber", "1"},
          {"mNumber", "0"}},
         whole({2, 1, 0, 0, 2, 1, 0}),
         true,
         {"2", "0", "2"},
         "0",
         "1/2",
         "{1/2 }",
         "2x\xC2\xB2 + 2 | 2x\xC2\xB3 \xE2\x88\x92 x\xC2\xB2 + 2x \xE2\x88\x92 1 = (x \xE2\x88\x92 1/2)(2x\xC2\xB2 + "
         "2)",
         0.8f},
        {"the second division of a quartic, by -1",
         inputs(1, 4, whole({1, 0, -5, 0, 4}), whole({1, 1, -4, -4}), "-1", {{{1, 1}, false}}),
         {{"aNumber2", "1"},
          {"ax1Number", "-1"},
          {"tNumber", "0"},
          {"tx1Number", "0"},
          {"uNumber", "-4"},
          {"ux1Number", "4"},
          {"vNumber", "0"}},
         whole({1, -1, 0, 0, -4, 4, 0}),
         true,
         {"1", "0", "-4"},
         "0",
         "-1",
         "-1 ; \xE2\x80\xA6",
         "x\xC2\xB2 \xE2\x88\x92 4 | x\xE2\x81\xB4 \xE2\x88\x92 5x\xC2\xB2 + 4 = (x \xE2\x88\x92 1)(x + 1)(x\xC2\xB2 "
         "\xE2\x88\x92 4)",
         // A pause, the trial root read, then seven cells a step apart.
         0.2f + 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const DivisionWork work = app::ruffini::workDivision(c.in, format(), texts());
        const Working& w = work.working;
        // The two lists are read with one index, so they must be of equal length.
        ASSERT_EQ(c.cells.size(), c.exactCells.size());
        for (std::size_t index = 0; index < c.cells.size(); ++index) {
            const auto& [element, text] = c.cells[index];
            const Step* step = stepOf(w, element);
            // Stops here when the cell is missing, because the lines below read through the
            // pointer.
            ASSERT_NE(step, nullptr) << element;
            EXPECT_EQ(step->value.kind, platform::ValueKind::number) << element;
            EXPECT_EQ(step->value.text, text) << element;
            EXPECT_EQ(step->value.exact, c.exactCells[index]) << element;
            EXPECT_DOUBLE_EQ(step->value.number.value_or(-999), app::shell::toDouble(c.exactCells[index])) << element;
        }
        // One cell a step after the other, in the order of the table.
        for (std::size_t index = 1; index < c.cells.size(); ++index)
            EXPECT_NEAR(momentOf(w, c.cells[index].first) - momentOf(w, c.cells[index - 1].first), 0.1f, 1e-5f)
                << c.cells[index].first;

        EXPECT_EQ(work.isRoot, c.isRoot);
        // The first table and the later one tested here each have their own verdict element.
        const std::string verdict = c.in.level == 0 ? "remainderZero" : "remainderZero2";
        const auto at = moments(w);
        // Without this flag the loop would pass when no step touches the verdict at all.
        bool judged = false;
        for (std::size_t index = 0; index < w.steps.size(); ++index)
            for (const auto& change : w.steps[index].visibility)
                if (change.element == verdict) {
                    // The first division hides every verdict at the press; its own is judged last.
                    if (at[index] == 0 && c.in.level == 0) continue;
                    judged = true;
                    EXPECT_EQ(change.shown, c.isRoot);
                    EXPECT_NEAR(at[index], c.verdictAt, 1e-5f);
                }
        EXPECT_TRUE(judged);

        EXPECT_EQ(w.answer->kind, "division");
        EXPECT_EQ(answerTexts(w, "remainder"), std::vector<std::string>{c.remainder});
        EXPECT_EQ(answerTexts(w, "remainderIsZero"), std::vector<std::string>{c.isRoot ? "true" : "false"});
        EXPECT_EQ(answerTexts(w, "quotient"), c.quotient);
        EXPECT_EQ(answerTexts(w, "root"), std::vector<std::string>{c.root});
        EXPECT_EQ(w.answer->entry("root")->values[0].exact, c.in.root.exact);
        EXPECT_EQ(answerExact(w, "dividend"), *c.in.dividend);

        // Raiz1 takes the root of the first division and Raiz2 that of the second. No step is
        // expected when the remainder is not zero, which the empty text stands for.
        const Step* display = stepOf(w, c.in.level == 0 ? "Raiz1" : "Raiz2");
        EXPECT_EQ(display ? display->value.text : "", c.rootDisplay);
        // Leaves out what is written at the press itself and keeps the last text after it, so a
        // line emptied at the start does not count as an answer.
        std::string line;
        for (std::size_t index = 0; index < w.steps.size(); ++index)
            if (at[index] > 0 && w.steps[index].element == "answerLine") line = w.steps[index].value.text;
        EXPECT_EQ(plainSpaces(line), c.answerLine);
        if (c.isRoot) {
            ASSERT_TRUE(work.quotient.has_value());
            EXPECT_EQ(answerExact(w, "quotient"), *work.quotient);
            // The roots handed on are the earlier ones and then this one: two after the division
            // at level 1, with the new root last.
            EXPECT_EQ(work.roots.size(), c.in.level + 1);
            EXPECT_EQ(work.roots.back().value, *c.in.root.exact);
        } else {
            EXPECT_FALSE(work.quotient.has_value());
            EXPECT_TRUE(work.roots.empty());
        }
    }
}

TEST(RuffiniWorking, TheFieldsAreStoredWhenTheirCellIsWrittenAndTheNextFieldOpensLast) {
    // x⁴ − 5x² + 4 by 1: not the last division of degree 4.
    const auto quartic = whole({1, 0, -5, 0, 4});
    // The eight cells after the leading coefficient are stored one by one, the last being the
    // remainder. Then the root is noted as tried and confirmed, the next trial field opens, and
    // Solucion comes last, so a new press finds that field ready.
    const auto work = app::ruffini::workDivision(inputs(0, 4, quartic, quartic, "1"), format(), texts());
    EXPECT_EQ(fieldsSet(work.working), (std::vector<std::string>{"h", "i", "j", "k", "l", "m", "n", "o", "tried",
                                                                 "confirmRoot", "openTrialRoot", "Solucion"}));
    // Each stored value is the one its cell shows, at the same moment.
    const auto at = moments(work.working);
    // Each step is paired with the one after it, so the loop stops one short of the end. Writing
    // the bound as index + 1 also keeps it right for an empty list.
    for (std::size_t index = 0; index + 1 < work.working.steps.size(); ++index) {
        const auto& step = work.working.steps[index];
        if (step.value.kind != platform::ValueKind::number) continue;
        const auto& next = work.working.steps[index + 1];
        // Skips cells with no field stored at the same moment, such as the leading coefficient,
        // which is brought down but not stored.
        if (next.fields.empty() || next.delay != 0) continue;
        EXPECT_EQ(next.fields[0].value, *step.value.number) << step.element;
        // A delay of 0 adds nothing to the running sum, so the two moments are exactly equal and
        // need no tolerance.
        EXPECT_EQ(at[index + 1], at[index]);
    }
    EXPECT_EQ(work.handOver.size(), 0u) << "a quotient of degree 3 is not handed over";
}

TEST(RuffiniWorking, TheThirdTableStoresItsFirstProductAStepBeforeWritingIt) {
    // (x − 1)(x − 2)(x + 1)(x − 3)(x + 2) = x⁵ − 3x⁴ − 5x³ + 15x² + 4x − 12; after 1 and 2 the
    // quotient x³ − 7x − 6 is divided by -1.
    const auto quintic = whole({1, -3, -5, 15, 4, -12});
    const auto work = app::ruffini::workDivision(
        inputs(2, 5, quintic, whole({1, 0, -7, -6}), "-1", {{{1, 1}, false}, {{2, 1}, false}}), format(), texts());
    const auto& w = work.working;
    const auto at = moments(w);
    // Stays at -1 when no step stores ax2, so the check of the moment fails.
    float storedAt = -1;
    for (std::size_t index = 0; index < w.steps.size(); ++index)
        for (const auto& setting : w.steps[index].fields)
            if (setting.field == "ax2") {
                storedAt = at[index];
                EXPECT_EQ(setting.value, -1);
            }
    // The leading 1 is written at 0.3 s, the product 1 × −1 = −1 is stored at 0.4 s and its cell
    // appears at 0.5 s.
    EXPECT_NEAR(storedAt, 0.4f, 1e-5f);
    EXPECT_NEAR(momentOf(w, "ax2Number"), 0.5f, 1e-5f);
    EXPECT_NEAR(momentOf(w, "aNumber3"), 0.3f, 1e-5f);
    // The last of degree 5: the root display closes, x² − x − 6 is handed over.
    EXPECT_EQ(stepOf(w, "Raiz3")->value.text, "-1 ; \xE2\x80\xA6");
    // The sums are 0 − 1 = −1 and −7 + 1 = −6, and the remainder is −6 + 6 = 0, which leaves 1,
    // −1, −6. The last division of a degree hands its quadratic over and does not set Solucion, as
    // no further table is to follow.
    EXPECT_EQ(work.handOver, whole({1, -1, -6}));
    EXPECT_THAT(fieldsSet(w), ::testing::Not(::testing::Contains("Solucion")));
}

TEST(RuffiniWorking, OutOfRangeAndFloatingFallBack) {
    DivisionInputs outOfRange = inputs(0, 3, whole({1, 0, 0, 1}), whole({1, 0, 0, 1}), "1");
    // A message here refuses the whole division: no answer and no cells come back, just the
    // message in the answer line and the inputs used, such as dUsed.
    outOfRange.outOfRange = "The trial root is too large to work with";
    const auto refused = app::ruffini::workDivision(outOfRange, format(), texts());
    EXPECT_FALSE(refused.working.answer.has_value());
    EXPECT_EQ(refused.working.textOf("answerLine"), "The trial root is too large to work with");
    EXPECT_EQ(refused.working.textOf("aNumber"), std::nullopt);
    EXPECT_EQ(refused.working.textOf("dUsed"), "1");

    // Without exact values the division is worked in doubles and says so in the log.
    DivisionInputs floating = inputs(0, 3, whole({1, -6, 11, -6}), whole({1, -6, 11, -6}), "2");
    // Removes just the exact dividend; the copy in doubles is still there to work with.
    floating.dividend.reset();
    const auto work = app::ruffini::workDivision(floating, format(), texts());
    const auto saysFloating = [](const Step& s) { return s.log.find("floating point") != std::string::npos; };
    EXPECT_EQ(std::count_if(work.working.steps.begin(), work.working.steps.end(), saysFloating), 1);
    const Step* remainder = stepOf(work.working, "mNumber");
    ASSERT_NE(remainder, nullptr);
    // By 2 the cells are 1, 2, −4, −8, 3, 6 and 0. The remainder counts as zero and the root is
    // found, yet the step carries no exact value.
    EXPECT_EQ(remainder->value.text, "0");
    EXPECT_FALSE(remainder->value.exact.has_value());
    EXPECT_TRUE(work.isRoot);
    // Found, but not exactly: no factorisation rather than a wrong one.
    EXPECT_EQ(stepOf(work.working, "Raiz1")->value.text, "{2 ; \xE2\x80\xA6");
    // An empty text means that the line was written as empty, where textOf gives no value for an
    // element that is not written.
    EXPECT_EQ(work.working.textOf("answerLine"), "");
    EXPECT_FALSE(work.quotient.has_value());
}

TEST(RuffiniWorking, DivisorListsAsListValues) {
    struct Case {
        double value;
        std::vector<std::string> rising;  // written at 0.4 s
        std::vector<std::string> all;     // at 0.7 s; empty for no list
    };
    // The sign is dropped, so −12 lists the divisors of 12. The smaller ones appear first and the
    // number itself joins them in the last write; for 1 the first of these writes is therefore
    // empty. Zero and values that are not whole have no list and end after the clearing.
    const Case cases[] = {
        {-12, {"1", "2", "3", "4", "6"}, {"1", "2", "3", "4", "6", "12"}},
        {1, {}, {"1"}},
        {0, {}, {}},
        {7.5, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Working w = app::ruffini::workDivisorList("ContentP", false, c.value, format());
        std::vector<std::pair<float, std::vector<std::string>>> writes;
        const auto at = moments(w);
        for (std::size_t index = 0; index < w.steps.size(); ++index) {
            // Steps that write no element only pass time; their delay is already counted in the
            // moments.
            if (w.steps[index].element.empty()) continue;
            EXPECT_EQ(w.steps[index].element, "ContentP");
            EXPECT_EQ(w.steps[index].value.kind, platform::ValueKind::list);
            std::vector<std::string> texts;
            for (const auto& part : w.steps[index].value.parts) {
                texts.push_back(part.text);
                EXPECT_EQ(part.exact, (Rational{std::stoll(part.text), 1}));
            }
            writes.emplace_back(at[index], texts);
        }
        ASSERT_FALSE(writes.empty());
        EXPECT_NEAR(writes[0].first, 0.1f, 1e-5f);
        EXPECT_TRUE(writes[0].second.empty()) << "the list is emptied first";
        // Every run takes at least the time to its clearing pause.
        EXPECT_NEAR(at.back(), c.all.empty() ? 0.4f : 0.7f, 1e-5f);
        if (c.all.empty()) {
            // With nothing to list, the one write is the clearing, which still empties what an
            // earlier list left.
            EXPECT_EQ(writes.size(), 1u);
            continue;
        }
        ASSERT_EQ(writes.size(), 3u);
        EXPECT_NEAR(writes[1].first, 0.4f, 1e-5f);
        EXPECT_EQ(writes[1].second, c.rising);
        EXPECT_EQ(writes[2].second, c.all);
    }
    // 50400 has 108 divisors: the 50 smallest, a gap, the 50 largest.
    const Working big = app::ruffini::workDivisorList("ContentQ", true, 50400, format());
    // The last write holds the full list. 50400 = 2⁵ × 3² × 5² × 7 has 6 × 3 × 3 × 2 = 108
    // divisors, so 8 are left out, and the gap at index 50 has no exact value because it is not a
    // divisor.
    const auto& parts = big.steps.back().value.parts;
    ASSERT_EQ(parts.size(), 101u);
    EXPECT_EQ(parts[50].name, "gap");
    EXPECT_FALSE(parts[50].exact.has_value());
    EXPECT_EQ(parts.back().text, "50400");
}

}  // namespace
}  // namespace ruffini_test

namespace ruffini_test {
namespace {

std::string verdictOf(const Working& w) {
    const auto* entry = w.answer ? w.answer->entry("verdict") : nullptr;
    return entry ? entry->values.at(0).text : "<none>";
}

TEST(RuffiniVerdicts, EveryDivisionSaysItsVerdictInWords) {
    const auto cubic = whole({1, -6, 11, -6});
    const auto withHalf = whole({2, -1, 2, -1});
    struct Case {
        const char* tag;
        DivisionInputs in;
        bool exact;
        std::string verdict;
    };
    // The remainder is the value of the polynomial at the root. At −1 the cubic gives −1 − 6 − 11
    // − 6 = −24; at 1/3 the other one gives 2/27 − 3/27 + 18/27 − 27/27 = −10/27; at 0.5 the cubic
    // gives 0.125 − 1.5 + 5.5 − 6 = −1.875. How the root was typed decides whether a fraction or a
    // decimal is written, and negative values take the true minus sign rather than a hyphen.
    const Case cases[] = {
        {"a root", inputs(0, 3, cubic, cubic, "1"), true, "P(1) = 0 root 1"},
        {"not a root, the remainder as it is", inputs(0, 3, cubic, cubic, "4"), true,
         "P(4) = 6 \xE2\x89\xA0 0 no root 4"},
        {"a negative trial root and remainder: the minus sign", inputs(0, 3, cubic, cubic, "-1"), true,
         "P(\xE2\x88\x92"
         "1) = \xE2\x88\x92"
         "24 \xE2\x89\xA0 0 no root \xE2\x88\x92"
         "1"},
        {"a fraction typed: fractions", inputs(0, 3, withHalf, withHalf, "1/3"), true,
         "P(1/3) = \xE2\x88\x92"
         "10/27 \xE2\x89\xA0 0 no root 1/3"},
        {"a decimal typed: its exact decimal, not the two decimals of the cell", inputs(0, 3, cubic, cubic, "0.5"),
         true,
         "P(0.5) = \xE2\x88\x92"
         "1.875 \xE2\x89\xA0 0 no root 0.5"},
        {"a later division names the quotient",
         inputs(1, 4, whole({1, 0, -5, 0, 4}), whole({1, 1, -4, -4}), "2", {{{1, 1}, false}}), true,
         "Q1(2) = 0 root 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto work = app::ruffini::workDivision(c.in, format(), texts());
        EXPECT_EQ(verdictOf(work.working), c.verdict);
        // Written at the verdict's moment, after the remainder.
        EXPECT_EQ(work.working.textOf("verdictLine"), c.verdict);
        // The last writing counts, so an earlier one that empties the line cannot stand in for the
        // verdict.
        EXPECT_GT(lastMomentOf(work.working, "verdictLine"),
                  momentOf(work.working, c.in.level == 0 ? "mNumber" : "vNumber"));
    }

    // Without exact values the remainder is only known rounded: "≈".
    DivisionInputs floating = inputs(0, 3, cubic, cubic, "4");
    floating.dividend.reset();
    EXPECT_EQ(verdictOf(app::ruffini::workDivision(floating, format(), texts()).working),
              "P(4) \xE2\x89\x88 6 \xE2\x89\xA0 0 no root 4");
    // Under the decimal comma.
    const auto comma = platform::memory::decimalCommaFormat();
    DivisionInputs half = inputs(0, 3, cubic, cubic, "0.5");
    // The helper reads roots with a decimal point, so the root is read again under the comma. The
    // verdict then writes both the root and the remainder with a comma.
    half.root = app::ruffini::readTrialRoot("0,5", comma);
    EXPECT_EQ(verdictOf(app::ruffini::workDivision(half, comma, texts()).working),
              "P(0,5) = \xE2\x88\x92"
              "1,875 \xE2\x89\xA0 0 no root 0,5");
}

// Every ±p/q by brute force, for the table below.
std::vector<Rational> candidatesByHand(long long lead, long long constant) {
    // Tries each pair of divisors and keeps those without a common factor, so no value comes
    // twice. For 2 and −6 the pairs 2/2 and 6/2 drop out, which leaves 1, 1/2, 2, 3, 3/2 and 6,
    // twelve values with their signs. The sign of the constant does not matter to the remainder
    // test.
    std::vector<Rational> out;
    for (long long p = 1; p <= std::llabs(constant); ++p)
        for (long long q = 1; q <= std::llabs(lead); ++q)
            if (constant % p == 0 && lead % q == 0 && std::gcd(p, q) == 1) {
                out.push_back({p, q});
                out.push_back({-p, q});
            }
    // Sorts by absolute value. Two values of equal size differ in sign, and the larger numerator
    // goes first, so 1/2 comes before −1/2.
    std::sort(out.begin(), out.end(), [](const Rational& x, const Rational& y) {
        const double xm = std::fabs(app::shell::toDouble(x)), ym = std::fabs(app::shell::toDouble(y));
        return xm != ym ? xm < ym : x.num > y.num;
    });
    return out;
}

TEST(RuffiniCandidates, EveryPlusOrMinusPOverQInLowestTermsBySize) {
    struct Case {
        Rational lead, constant;
        bool some;
    };
    // The last four have no candidates: a zero or a fraction as either term rules them out, as p
    // and q must divide whole numbers other than zero.
    const Case cases[] = {
        {{1, 1}, {-6, 1}, true}, {{2, 1}, {-6, 1}, true}, {{-12, 1}, {18, 1}, true},
        {{6, 1}, {6, 1}, true},  {{1, 1}, {1, 1}, true},  {{0, 1}, {6, 1}, false},
        {{2, 1}, {0, 1}, false}, {{1, 2}, {6, 1}, false}, {{2, 1}, {5, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(app::shell::toDouble(c.lead));
        SCOPED_TRACE(app::shell::toDouble(c.constant));
        const auto found = app::ruffini::rationalCandidates(c.lead, c.constant);
        ASSERT_EQ(found.has_value(), c.some);
        // A case without candidates has nothing to compare, and found must not be read then.
        if (!found) continue;
        const auto expected =
            candidatesByHand(static_cast<long long>(c.lead.num), static_cast<long long>(c.constant.num));
        EXPECT_EQ(found->listed, expected);
        EXPECT_EQ(found->count, expected.size());
    }
    // 735134400 has 1344 divisors: far too many pairs to list, counted all the same. Both terms
    // alike, each prime goes whole into p or into q: 2 × (6+6+1)(3+3+1)(2+2+1)(1+1+1)… values.
    const auto many = app::ruffini::rationalCandidates({735134400, 1}, {735134400, 1});
    ASSERT_TRUE(many.has_value());
    // An empty list does not mean that there are no candidates; the count has to be read as well.
    EXPECT_TRUE(many->listed.empty());
    // For a prime with exponent 6, such as 2, the power can be missing or be 1 to 6 in p or in q,
    // which makes 13 choices; the leading 2 is for the sign. The product is 73710.
    EXPECT_EQ(many->count, 2u * 13 * 7 * 5 * 3 * 3 * 3 * 3);
}

TEST(RuffiniCandidates, TheTriedOnesAreMarked) {
    // Both terms are whole and not zero, so there is a value to read. The candidates are 1, −1, 2
    // and −2, and the cases share them because marking works on a list built anew.
    const auto candidates = *app::ruffini::rationalCandidates({1, 1}, {-2, 1});
    struct Case {
        std::vector<app::ruffini::TriedRoot> tried;
        std::vector<std::string> names;
        std::string text;
    };
    // The flag of a tried root tells whether it divided without a remainder: true adds a tick and
    // the name "root", false adds a cross and "not a root". Candidates that were not tried keep
    // their plain form and their place.
    const Case cases[] = {
        {{},
         {"candidate", "candidate", "candidate", "candidate"},
         "1,  \xE2\x88\x92"
         "1,  2,  \xE2\x88\x92"
         "2"},
        {{{{1, 1}, true}, {{2, 1}, false}},
         {"root", "candidate", "not a root", "candidate"},
         "1 \xE2\x9C\x93,  \xE2\x88\x92"
         "1,  2 \xE2\x9C\x97,  \xE2\x88\x92"
         "2"},
        // A root of the polynomial stays one when a later quotient says no.
        {{{{1, 1}, true}, {{1, 1}, false}},
         {"root", "candidate", "candidate", "candidate"},
         "1 \xE2\x9C\x93,  \xE2\x88\x92"
         "1,  2,  \xE2\x88\x92"
         "2"},
    };
    for (const auto& c : cases) {
        const auto value = app::ruffini::candidateList(candidates, c.tried, format());
        std::vector<std::string> names;
        for (const auto& part : value.parts) names.push_back(part.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(value.text, c.text);
        // The second candidate is −1 in every case, and its exact value stays a plain number
        // whatever signs or marks the text carries.
        EXPECT_EQ(value.parts[1].exact, (Rational{-1, 1}));
    }
}

}  // namespace
}  // namespace ruffini_test
