// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ruffini_fixture.h"

namespace ruffini_test {
namespace {

using ::testing::ElementsAre;

// Cells in the order they are worked out: the first coefficient brought down, then a product and a
// sum in turn. The last sum is the remainder, and where it falls depends on the degree: sNumber
// for degree 6, qNumber for 5, oNumber for 4 and mNumber for 3. The tests compare by position, so
// the order matters.
const std::vector<std::string> kFirstTable{"aNumber", "hNumber", "iNumber", "jNumber", "kNumber", "lNumber", "mNumber",
                                           "nNumber", "oNumber", "pNumber", "qNumber", "rNumber", "sNumber"};
// The same order for the division of the first quotient. The remainder is yNumber for degree 6,
// wNumber for degree 5 and vNumber for degree 4.
const std::vector<std::string> kSecondTable{"aNumber2", "ax1Number", "tNumber", "tx1Number", "uNumber", "ux1Number",
                                            "vNumber",  "vx1Number", "wNumber", "wx1Number", "yNumber"};
// Here tx2Number, ux2Number and vx2Number are sums, and the names with 22 are the products that
// follow them. The remainder is wx2Number for degree 6 and vx2Number for degree 5.
const std::vector<std::string> kThirdTable{"aNumber3",   "ax2Number", "tx2Number",  "tx22Number", "ux2Number",
                                           "ux22Number", "vx2Number", "vx22Number", "wx2Number"};
// Filled only from a degree 6 exercise, whose third quotient is a cubic. The remainder is
// vx3Number.
const std::vector<std::string> kFourthTable{"aNumber4",  "ax3Number",  "tx3Number", "tx33Number",
                                            "ux3Number", "ux33Number", "vx3Number"};

// x^6 - 14x^4 + 49x^2 - 36 = (x - 1)(x + 1)(x - 2)(x + 2)(x - 3)(x + 3)
const std::vector<std::string> kSixth{"1", "0", "-14", "0", "49", "0", "-36"};

using Division = RuffiniFixture;

// One press of Divide for each case, on a freshly loaded scene. A root shows Raiz1 and, if the
// quotient still has degree 3 or more, moves Solucion to 1 and opens x1Text for the next division.
// A failing trial root fills the table and leaves the rest alone.
TEST_F(Division, FirstDivisionTable) {
    struct Case {
        const char* tag;
        // Entry 0 is degree 6, 1 is degree 5, 2 is degree 4 and 3 is degree 3, so the degree is 6
        // minus the entry.
        int entry;
        std::vector<std::string> coefficients;
        std::string x;
        std::vector<std::string> table;  // kFirstTable
        const char* root;                // "" when no root is recorded
        // 1 when a root leaves a quotient to divide again. Degree 3 stays at 0 even for a root,
        // because its quotient is already a quadratic.
        int solucion;
        std::vector<std::string> log;
    };
    // Traced for x = 4: 1 comes down, 1 × 4 = 4, 0 + 4 = 4, 4 × 4 = 16, -14 + 16 = 2, and so on to
    // 324 × 4 = 1296 and -36 + 1296 = 1260. Cells beyond the remainder of a lower degree are
    // expected to be blank, which is why the rows keep thirteen entries.
    const Case cases[] = {
        {"degree 6, x = 1",
         0,
         kSixth,
         "1",
         {"1", "1", "1", "1", "-13", "-13", "-13", "-13", "36", "36", "36", "36", "0"},
         "{ 1 ;",
         1,
         {}},
        {"degree 6, x = 4: remainder 1260",
         0,
         kSixth,
         "4",
         {"1", "4", "4", "16", "2", "8", "8", "32", "81", "324", "324", "1296", "1260"},
         "",
         0,
         {}},
        {"degree 6, x = -3",
         0,
         kSixth,
         "-3",
         {"1", "-3", "-3", "9", "-5", "15", "15", "-45", "4", "-12", "-12", "36", "0"},
         "{ -3 ;",
         1,
         {}},
        // (x - 1)(x - 2)(x - 3)(x^2 + 1)
        {"degree 5, x = 1",
         1,
         {"1", "-6", "12", "-12", "11", "-6"},
         "1",
         {"1", "1", "-5", "-5", "7", "7", "-5", "-5", "6", "6", "0", "", ""},
         "{ 1 ;",
         1,
         {"Igual a cero"}},
        {"degree 5, x = 2",
         1,
         {"1", "-6", "12", "-12", "11", "-6"},
         "2",
         {"1", "2", "-4", "-8", "4", "8", "-4", "-8", "3", "6", "0", "", ""},
         "{ 2 ;",
         1,
         {"Igual a cero"}},
        {"degree 5, x = 0: no log",
         1,
         {"1", "-6", "12", "-12", "11", "-6"},
         "0",
         {"1", "0", "-6", "0", "12", "0", "-12", "0", "11", "0", "-6", "", ""},
         "",
         0,
         {}},
        {"degree 4, x = 1",
         2,
         {"1", "0", "-5", "0", "4"},
         "1",
         {"1", "1", "1", "1", "-4", "-4", "-4", "-4", "0", "", "", "", ""},
         "{ 1 ;",
         1,
         {}},
        {"degree 3, x = 1",
         3,
         {"1", "-6", "11", "-6"},
         "1",
         {"1", "1", "-5", "-5", "6", "6", "0", "", "", "", "", "", ""},
         // The roots 2 and 3 of the quotient x² − 5x + 6 remain: the set stays open.
         "{1 ; …",
         0,
         {}},
        {"degree 3, everything empty",
         3,
         {"", "", "", ""},
         "",
         {"0", "0", "0", "0", "0", "0", "0", "", "", "", "", "", ""},
         "{0 }",
         0,
         {}},
        {"degree 3, trial root 2.5",
         3,
         {"2", "-5", "0", "0"},
         "2.5",
         {"2", "5", "0", "0", "0", "0", "0", "", "", "", "", "", ""},
         "{2.5 ; …",
         0,
         {}},
        {"degree 3, the words for not-a-number and infinity count as 0 like letters",
         3,
         {"Infinity", "0", "-Infinity", "NaN"},
         "NaN",
         {"0", "0", "0", "0", "0", "0", "0", "", "", "", "", "", ""},
         "{0 }",
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        p.load("EscenaRufinni");
        // The log is compared as a whole further down, so lines from the load or from the case
        // before must not be in it.
        p.log.lines.clear();
        chooseDegree(c.entry);
        enter(c.coefficients, c.x);
        solveAndFinish();
        EXPECT_EQ(texts(kFirstTable), c.table);
        // The first character of an empty literal is the terminating zero, so a case without a
        // root expects the label to be hidden.
        EXPECT_EQ(shown("Raiz1"), *c.root != 0);
        EXPECT_EQ(text("Raiz1"), c.root);
        EXPECT_EQ(calc().Solucion, c.solucion);
        // The field for the next trial root must follow Solucion, not the root label: the degree 3
        // cases show a root and still leave x1Text off.
        const bool revealed = c.solucion == 1;
        auto* x1 = screen().entryField("x1Text");
        EXPECT_EQ(x1->isOn(), revealed);
        EXPECT_EQ(x1->placeholderLabel().isShown(), revealed);
        EXPECT_EQ(x1->backgroundTint(), revealed ? (platform::Color{1, 1, 1, 1}) : (platform::Color{0, 0, 0, 0}));
        EXPECT_EQ(p.log.lines, c.log);
        // Raiz2 belongs to the second division and must not appear after the first, whatever its
        // outcome.
        EXPECT_FALSE(shown("Raiz2"));
    }
}

// When each value of a division appears, in seconds after the press.
TEST_F(Division, FirstDivisionMoments) {
    struct Case {
        int entry;
        // Degree 6 writes its first cell at the press itself, the lower degrees 0.1 s later. From
        // there on each cell follows the one before by 0.1 s.
        std::vector<double> moments;  // kFirstTable; negative: never written
        // Always 0.1 s after the remainder, for example 0.7 s and 0.8 s for degree 3.
        double test;                  // when the root appears
    };
    const Case cases[] = {
        {0, {0, .1, .2, .3, .4, .5, .6, .7, .8, .9, 1.0, 1.1, 1.2}, 1.3},
        {1, {.1, .2, .3, .4, .5, .6, .7, .8, .9, 1.0, 1.1, -1, -1}, 1.2},
        {2, {.1, .2, .3, .4, .5, .6, .7, .8, .9, -1, -1, -1, -1}, 1.0},
        {3, {.1, .2, .3, .4, .5, .6, .7, -1, -1, -1, -1, -1, -1}, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        // A fresh scene for each degree keeps the cells filled by the case before out of this
        // one's moments.
        p.load("EscenaRufinni");
        chooseDegree(c.entry);
        // All coefficients 0 and x = 0: every value is 0 and the remainder too.
        enter({"0", "0", "0", "0", "0", "0", "0"}, "0");
        // A copy, so that the root label can be timed in the same run without becoming part of the
        // shared table.
        auto watched = kFirstTable;
        watched.emplace_back("Raiz1");
        // The window of 1.6 s outlasts the latest moment, the degree 6 root at 1.3 s.
        const auto changed = watch(
            watched, [&] { solve(); }, 1.6);
        for (std::size_t i = 0; i < kFirstTable.size(); ++i) {
            const auto& name = kFirstTable[i];
            if (c.moments[i] < 0) {
                EXPECT_EQ(changed.count(name), 0u) << name;
                continue;
            }
            // An assertion that stops the test, because at() below throws for a name that never
            // changed.
            ASSERT_EQ(changed.count(name), 1u) << name;
            // Never earlier than due; late by at most a frame per wait.
            EXPECT_GE(changed.at(name), c.moments[i] - 1e-9) << name;
            EXPECT_LE(changed.at(name), c.moments[i] + 0.02) << name;
        }
        ASSERT_EQ(changed.count("Raiz1"), 1u);
        EXPECT_GE(changed.at("Raiz1"), c.test - 1e-9);
        EXPECT_LE(changed.at("Raiz1"), c.test + 0.02);
    }
}

TEST_F(Division, RootsOfTenthsLeaveATinyResidueAtTheLast) {
    // x³ - 0.6x² + 0.11x - 0.006 is (x - 0.1)(x - 0.2)(x - 0.3). Degree 3 leaves Solucion at 0
    // after a root, so each further press divides the typed cubic again and the scene needs no
    // reload between the cases.
    chooseDegree(3);
    struct Case {
        const char* x;
        const char* remainderLabel;
        const char* root;
    };
    // 0.3 leaves a residue of rounding, but its exact remainder is 0: it is a root too, and the
    // tableau holds the exact values.
    const Case cases[] = {{"0.1", "0", "{0.1 ; …"}, {"0.2", "0", "{0.2 ; …"}, {"0.3", "0", "{0.3 ; …"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        enter({"1", "-0.6", "0.11", "-0.006"}, c.x);
        solveAndFinish();
        EXPECT_EQ(text("mNumber"), c.remainderLabel);
        EXPECT_EQ(text("Raiz1"), c.root);
        // Compared exactly and not within a tolerance: the stored remainder itself must be 0, not
        // just its printed text. For 0.3 the exact steps are -0.6 + 0.3 = -0.3, 0.11 - 0.09 = 0.02
        // and -0.006 + 0.006 = 0.
        EXPECT_EQ(calc().m, 0.0);
    }
}

// 10x³ − 7x² − 90x + 63 = (10x − 7)(x² − 9): 0.7 leaves 7 × 10^-15 in floating point and 0
// exactly; 0.6, which is no root, stays out.
TEST_F(Division, ADecimalRootIsJudgedOnItsExactRemainder) {
    chooseDegree(3);
    // With 0.6 the sums are -7 + 6 = -1, -90 - 0.6 = -90.6 and 63 - 54.36 = 8.64. This failing
    // press comes first so that the label is known to be hidden before 0.7 is tried.
    enter({"10", "-7", "-90", "63"}, "0.6");
    solveAndFinish();
    EXPECT_FALSE(screen().label("Raiz1")->isShown());
    enter({"10", "-7", "-90", "63"}, "0.7");
    solveAndFinish();
    EXPECT_EQ(calc().m, 0.0) << "the working holds the exact values";
    EXPECT_EQ(text("mNumber"), "0");
    EXPECT_EQ(text("Raiz1"), "{0.7 ; …");
}

// The first table's top row is what the division works with, and its remainder box shows
// the code's verdict on the exact remainder, whatever the remainder prints as.
TEST_F(Division, TheTopRowAndTheRemainderVerdictAreTheCodes) {
    // The verdict is checked in two places, the remainderZero panel and the root label, and both
    // must agree with the root flag.
    struct Case {
        const char* tag;
        bool comma;
        std::vector<std::string> typed;  // a to d of degree 3
        const char* x;
        // Expected text of the coefficients above the table. An entry that is no number appears as
        // the 0 it counts as, while a valid number keeps its typed digits.
        std::vector<std::string> top;
        const char* remainder;
        bool root;
    };
    // In the first case abc counts as 0, so the cubic is x³ - 7x + 6 and 1 is a root: 1, 1, 1, 1,
    // -6, -6, 0. In the comma case 2.5x³ - 10x is divided by x - 2, giving 2.5, 5, 5, 10, 0, 0, 0.
    // The remainder 0.001 would be lost at two decimals, so its box has to show more of them.
    const Case cases[] = {
        {"text that is no number divides as 0", false, {"1", "abc", "-7", "6"}, "1", {"1", "0", "-7", "6"}, "0", true},
        {"empty fields are 0", false, {"", "", "", ""}, "2", {"0", "0", "0", "0"}, "0", true},
        {"a residue of rounding is no remainder",
         false,
         {"1", "-0.6", "0.11", "-0.006"},
         "0.3",
         {"1", "-0.6", "0.11", "-0.006"},
         "0",
         true},
        {"0.001 is a remainder, and it shows",
         false,
         {"1", "0", "0", "0.001"},
         "0",
         {"1", "0", "0", "0.001"},
         "0.001",
         false},
        {"a non-zero remainder", false, {"1", "-6", "11", "-6"}, "4", {"1", "-6", "11", "-6"}, "6", false},
        {"digits beyond a double are shown as typed",
         false,
         {"1", "0.12345678901234567891", "0", "0"},
         "0",
         {"1", "0.12345678901234567891", "0", "0"},
         "0",
         true},
        {"decimal comma", true, {"2,5", "x", "-10", "0"}, "2", {"2,5", "0", "-10", "0"}, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Set in each case, not only for the comma, because the format belongs to the fixture and
        // would otherwise carry over from one case to the next.
        p.formats.setCurrent(c.comma ? platform::memory::decimalCommaFormat() : platform::NumberFormat::invariant());
        p.load("EscenaRufinni");
        chooseDegree(3);
        enter(c.typed, c.x);
        solveAndFinish();
        EXPECT_EQ(texts({"aUsed", "bUsed", "cUsed", "dUsed"}), c.top);
        EXPECT_EQ(text("mNumber"), c.remainder);
        EXPECT_EQ(screen().panel("remainderZero")->isShown(), c.root);
        EXPECT_EQ(shown("Raiz1"), c.root);
    }
    // A new trial root that is none takes the verdict back.
    enter({"1", "-6", "11", "-6"}, "1");
    // The scene is still at degree 3 and under the comma format of the last case. Whole numbers
    // read the same in both formats, so neither is reset.
    solveAndFinish();
    // The verdict must be visible here, or its absence after the second press would prove nothing.
    ASSERT_TRUE(screen().panel("remainderZero")->isShown());
    enter({"1", "-6", "11", "-6"}, "4");
    solveAndFinish();
    EXPECT_FALSE(screen().panel("remainderZero")->isShown());
}

// No degree is chosen, as the scene starts at degree 6. The four divisions form a chain: a root
// makes its quotient the dividend of the next press, and the next trial root is read from a new
// field.
TEST_F(Division, DegreeSixWorkedToItsLastRoot) {
    enter(kSixth, "1");
    solveAndFinish();
    ASSERT_EQ(calc().Solucion, 1);
    EXPECT_EQ(screen().entryField("x2Text")->isOn(), false);

    struct Stage {
        const char* field;
        const char* root;
        // Points at one of the tables above, which live as long as the program.
        const std::vector<std::string>* table;
        std::vector<std::string> values;
        const char* rootLabel;
        const char* rootText;
        // The last stage stays at 3, since the quotient of the fourth division is a quadratic and
        // no further table follows.
        int solucion;
        bool x2On, x3On;
        std::vector<std::string> log;
    };
    // The dividends are the quotients left by the stage before: 1, 1, -13, -13, 36, 36 for x = 2,
    // then 1, 3, -7, -27, -18 for x = 3, then 1, 6, 11, 6 for x = -1.
    const Stage stages[] = {
        {"x1Text",
         "2",
         &kSecondTable,
         {"1", "2", "3", "6", "-7", "-14", "-27", "-54", "-18", "-36", "0"},
         "Raiz2",
         "2 ;",
         2,
         true,
         false,
         {"solucion2"}},
        {"x2Text",
         "3",
         &kThirdTable,
         {"1", "3", "6", "18", "11", "33", "6", "18", "0"},
         "Raiz3",
         "3 ;",
         3,
         true,
         true,
         {}},
        // The roots -2 and -3 of the quotient x² + 5x + 6 remain.
        {"x3Text", "-1", &kFourthTable, {"1", "-1", "5", "-5", "6", "-6", "0"}, "Raiz4", "-1 ; …", 3, true, true, {}},
    };
    // The stages must run in this order and without a reload, because each one divides what the
    // one before left.
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.field);
        p.log.lines.clear();
        p.type(stage.field, stage.root);
        solveAndFinish();
        EXPECT_EQ(texts(*stage.table), stage.values);
        EXPECT_TRUE(shown(stage.rootLabel));
        EXPECT_EQ(text(stage.rootLabel), stage.rootText);
        EXPECT_EQ(calc().Solucion, stage.solucion);
        EXPECT_EQ(screen().entryField("x2Text")->isOn(), stage.x2On);
        EXPECT_EQ(screen().entryField("x3Text")->isOn(), stage.x3On);
        EXPECT_EQ(p.log.lines, stage.log);
    }
    EXPECT_EQ(texts({"Raiz1", "Raiz2", "Raiz3", "Raiz4"}), (std::vector<std::string>{"{ 1 ;", "2 ;", "3 ;", "-1 ; …"}));
    // Each table's remainder box holds the verdict of its own division.
    for (const char* verdict : {"remainderZero", "remainderZero2", "remainderZero3", "remainderZero4"})
        EXPECT_TRUE(screen().panel(verdict)->isShown()) << verdict;
    for (const char* table : {"QuintoGradoCanvas", "CuartoGradoCanvas", "TercerGradoCanvas"})
        EXPECT_TRUE(screen().panel(table)->isShown()) << table;

    // The last division stays; another press repeats it.
    p.type("x3Text", "3");
    // Solucion is still 3, so the cubic 1, 6, 11, 6 is divided again: 1, 3, 9, 27, 38, 114, and 6
    // + 114 = 120.
    solveAndFinish();
    EXPECT_EQ(text("vx3Number"), "120");
    EXPECT_FALSE(screen().panel("remainderZero4")->isShown());
    // A failing trial root hides the verdict of its table but keeps the root label found earlier.
    EXPECT_EQ(text("Raiz4"), "-1 ; …");
    EXPECT_EQ(calc().Solucion, 3);
}

// Times the second, third and fourth divisions in one chain. The trial roots have to be roots, or
// the next press would repeat the same table instead of moving on.
TEST_F(Division, LaterDivisionMoments) {
    enter(kSixth, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    auto second = kSecondTable;
    second.emplace_back("Raiz2");
    // The 1.8 s window also lets the division end, with its root at 1.6 s, before the next field
    // is typed and pressed.
    auto changed = watch(
        second, [&] { solve(); }, 1.8);
    // One moment per watched name, the root label last. The loop runs over the names and indexes
    // this list, so both must keep the same length.
    const std::vector<double> secondMoments{.5, .6, .7, .8, .9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    for (std::size_t i = 0; i < second.size(); ++i) {
        ASSERT_EQ(changed.count(second[i]), 1u) << second[i];
        EXPECT_GE(changed.at(second[i]), secondMoments[i] - 1e-9) << second[i];
        EXPECT_LE(changed.at(second[i]), secondMoments[i] + 0.02) << second[i];
    }

    p.type("x2Text", "3");
    auto third = kThirdTable;
    third.emplace_back("Raiz3");
    changed = watch(
        third, [&] { solve(); }, 1.5);
    // ax2 is computed at 0.4 s and shown at 0.5 s.
    const std::vector<double> thirdMoments{.3, .5, .6, .7, .8, .9, 1.0, 1.1, 1.2, 1.3};
    for (std::size_t i = 0; i < third.size(); ++i) {
        ASSERT_EQ(changed.count(third[i]), 1u) << third[i];
        EXPECT_GE(changed.at(third[i]), thirdMoments[i] - 1e-9) << third[i];
        EXPECT_LE(changed.at(third[i]), thirdMoments[i] + 0.02) << third[i];
    }

    p.type("x3Text", "-1");
    auto fourth = kFourthTable;
    fourth.emplace_back("Raiz4");
    changed = watch(
        fourth, [&] { solve(); }, 1.2);
    const std::vector<double> fourthMoments{.3, .4, .5, .6, .7, .8, .9, 1.0};
    for (std::size_t i = 0; i < fourth.size(); ++i) {
        ASSERT_EQ(changed.count(fourth[i]), 1u) << fourth[i];
        EXPECT_GE(changed.at(fourth[i]), fourthMoments[i] - 1e-9) << fourth[i];
        EXPECT_LE(changed.at(fourth[i]), fourthMoments[i] + 0.02) << fourth[i];
    }
}

TEST_F(Division, SecondDivisionCopiesItsTrialRootAtTwoTenths) {
    enter(kSixth, "1");
    solveAndFinish();
    // 5 is not a root: dividing 1, 1, -13, -13, 36, 36 by it ends in 36 + 1980 = 2016. Had the
    // later 2 been read instead, the run would have found a root.
    p.type("x1Text", "5");
    solve();
    p.advance(0.25);
    // Too late for this run: the copy was taken at 0.2 s.
    p.type("x1Text", "2");
    finish();
    EXPECT_EQ(calc().x1NumberString, "5");
    EXPECT_EQ(text("ax1Number"), "5");
    EXPECT_EQ(calc().Solucion, 1);
    EXPECT_FALSE(shown("Raiz2"));

    // A failing trial root changes nothing but the table; the next press repeats the division.
    solveAndFinish();
    EXPECT_EQ(text("ax1Number"), "2");
    EXPECT_EQ(text("Raiz2"), "2 ;");
    EXPECT_EQ(calc().Solucion, 2);
}

// A failure leaves Solucion at 0, so the next press is again a first division of the typed
// coefficients and not of a quotient.
TEST_F(Division, AFailingFirstTrialRootThenAGoodOne) {
    enter(kSixth, "4");
    solveAndFinish();
    EXPECT_EQ(text("sNumber"), "1260");
    EXPECT_FALSE(shown("Raiz1"));
    EXPECT_FALSE(screen().entryField("x1Text")->isOn());
    enter(kSixth, "2");
    solveAndFinish();
    EXPECT_EQ(text("sNumber"), "0");
    EXPECT_EQ(text("Raiz1"), "{ 2 ;");
    EXPECT_EQ(calc().Solucion, 1);
}

// A second Divide while a division still appears ends it: whenever it comes, the table,
// the set of roots and the next field are those of the second trial root alone.
TEST_F(Division, ASecondDivideEndsTheDivisionStillAppearing) {
    struct Case {
        const char* tag;
        const char* first;
        const char* second;
    };
    // The pairs cover what a first run could leave behind: a root that must not show, a missing
    // root that must not hold back the new one, and a root whose text must be replaced.
    const Case cases[] = {
        {"a root, then a failing one", "1", "4"},
        {"a failing one, then a root", "4", "1"},
        {"a root, then another", "1", "2"},
    };
    for (const auto& c : cases) {
        p.load("EscenaRufinni");
        enter(kSixth, c.second);
        solveAndFinish();
        // The reference comes from the second trial root run by itself on a fresh scene, so the
        // comparison does not depend on values written out here.
        const auto aloneTable = texts(kFirstTable);
        // Visibility and text are kept together, because a label could hold the right text and
        // still be hidden.
        const auto aloneRoot = std::pair{shown("Raiz1"), text("Raiz1")};
        const int aloneSolucion = calc().Solucion;
        // The first division takes 1.3 s: later, the second press would divide the quotient.
        for (int twentieth = 1; twentieth <= 25; ++twentieth) {
            SCOPED_TRACE(std::string(c.tag) + ", second Divide " + std::to_string(twentieth) + "/20 s after the first");
            p.load("EscenaRufinni");
            enter(kSixth, c.first);
            solve();
            // The extra half millisecond puts the second press just after a multiple of 0.05 s, on
            // either side of the writes that fall on tenths. The last one comes at 1.2505 s, still
            // before the root at 1.3 s.
            p.advance(twentieth / 20.0 + 0.0005, 0.001);
            enter(kSixth, c.second);
            solve();
            finish();
            EXPECT_EQ(texts(kFirstTable), aloneTable);
            EXPECT_EQ((std::pair{shown("Raiz1"), text("Raiz1")}), aloneRoot);
            EXPECT_EQ(calc().Solucion, aloneSolucion);
        }
    }
}

TEST_F(Division, ThirdDivisionReadsItsOwnField) {
    enter(kSixth, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solveAndFinish();
    p.type("x2Text", "3");
    // xText still holds the first root; only x2Text counts.
    solveAndFinish();
    // The leading coefficient is 1, so ax2Number shows the trial root itself: 3 here, against 1
    // from xText or 2 from x1Text.
    EXPECT_EQ(calc().x2, 3);
    EXPECT_EQ(text("ax2Number"), "3");
    EXPECT_EQ(text("Raiz3"), "3 ;");
}

// The first quotient is the cubic 1, 1, -4, -4, so the second division leaves a quadratic and the
// exercise ends there: x2Text stays off and Solucion stays at 1.
TEST_F(Division, DegreeFourEndsAtTheSecondDivision) {
    chooseDegree(2);
    enter({"1", "0", "-5", "0", "4"}, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solveAndFinish();
    EXPECT_EQ(texts({"ax1Number", "tNumber", "tx1Number", "uNumber", "ux1Number", "vNumber"}),
              (std::vector<std::string>{"2", "3", "6", "2", "4", "0"}));
    // x² + 3x + 2 still has the roots -1 and -2.
    EXPECT_EQ(text("Raiz2"), "2 ; …");
    EXPECT_FALSE(screen().entryField("x2Text")->isOn());
    EXPECT_EQ(calc().Solucion, 1);
    EXPECT_TRUE(p.log.lines.empty());

    // Solucion is still 1, so this press divides the same cubic again: 1, -1, 0, 0, -4, 4, 0. The
    // quotient x² - 4 has the roots 2 and -2, which keeps the set open.
    p.type("x1Text", "-1");
    solveAndFinish();
    EXPECT_EQ(text("ax1Number"), "-1");
    EXPECT_EQ(text("Raiz2"), "-1 ; …");
}

// Works a degree 6 exercise through all four tables, then a degree 5 and a degree 4 one in the
// same scene. Cells that the lower degree does not reach must be emptied at the press, not left
// with old numbers.
TEST_F(Division, LowerDegreesClearCellsAHigherDegreeFilled) {
    enter(kSixth, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solveAndFinish();
    p.type("x2Text", "3");
    solveAndFinish();
    p.type("x3Text", "-1");
    solveAndFinish();
    // Makes sure the cells really were filled, as the checks for blank cells below would otherwise
    // pass without any clearing.
    ASSERT_EQ(text("yNumber"), "0");
    ASSERT_EQ(text("ux33Number"), "-6");

    p.log.lines.clear();
    chooseDegree(1);
    // (x - 1)(x - 2)(x - 3)(x^2 + 1)
    enter({"1", "-6", "12", "-12", "11", "-6"}, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    // Only pressed, not finished, so that the next checks see the table before its values arrive.
    solve();
    EXPECT_EQ(text("wx1Number"), "");
    EXPECT_EQ(text("yNumber"), "");
    // wNumber is the remainder cell of degree 5. It is written only at 1.3 s, so right after the
    // press it still holds the -18 of the degree 6 exercise.
    EXPECT_EQ(text("wNumber"), "-18");
    finish();
    EXPECT_EQ(text("Raiz2"), "2 ;");
    // The one line comes from the first division. The second adds none at degree 5, although at
    // degree 6 it logs solucion2.
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"Igual a cero"});
    EXPECT_EQ(calc().Solucion, 2);

    p.type("x2Text", "3");
    solve();
    // ux33Number lies in the fourth table, which degree 5 never reaches, and is cleared by this
    // press too.
    EXPECT_EQ(texts({"vx22Number", "wx2Number", "ux33Number"}), (std::vector<std::string>{"", "", ""}));
    finish();
    EXPECT_EQ(texts({"aNumber3", "ax2Number", "tx2Number", "tx22Number", "ux2Number", "ux22Number", "vx2Number"}),
              (std::vector<std::string>{"1", "3", "0", "0", "1", "3", "0"}));
    // The quotient is x² + 1, which has no real roots, so the set closes with a brace.
    EXPECT_EQ(text("Raiz3"), "3 }");
    EXPECT_EQ(calc().Solucion, 2);
    EXPECT_FALSE(screen().entryField("x3Text")->isOn());

    chooseDegree(2);
    enter({"1", "0", "-5", "0", "4"}, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solve();
    // Degree 4 ends at vNumber, so wNumber, the remainder cell of degree 5, is now among the cells
    // to clear.
    EXPECT_EQ(texts({"vx1Number", "wx1Number", "yNumber", "wNumber"}), (std::vector<std::string>{"", "", "", ""}));
}

// A degree-5 exercise under a decimal-comma format; the third table brings `a` down in the
// general form, every other value in two decimals.
TEST_F(Division, DegreeFiveInDecimalComma) {
    p.formats.setCurrent(platform::memory::decimalCommaFormat());
    p.load("EscenaRufinni");
    chooseDegree(1);
    // 0.125 (x - 1)(x - 2)(x - 3)(x^2 + 1)
    enter({"0,125", "-0,75", "1,5", "-1,5", "1,375", "-0,75"}, "1");
    solveAndFinish();
    // Rounding applies to the display alone, with halves going away from zero: 0.125 shows as 0,13
    // and -0.625 as -0,63. Were the rounded 0,13 carried on, the next sum would be 0.13 - 0.75 =
    // -0.62.
    EXPECT_EQ(texts(kFirstTable), (std::vector<std::string>{"0,13", "0,13", "-0,63", "-0,63", "0,88", "0,88", "-0,63",
                                                            "-0,63", "0,75", "0,75", "0", "", ""}));
    EXPECT_EQ(text("Raiz1"), "{ 1 ;");
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"Igual a cero"});

    p.type("x1Text", "2");
    solveAndFinish();
    EXPECT_EQ(texts({"aNumber2", "ax1Number", "tNumber", "tx1Number", "uNumber", "ux1Number", "vNumber", "vx1Number",
                     "wNumber"}),
              (std::vector<std::string>{"0,13", "0,25", "-0,38", "-0,75", "0,13", "0,25", "-0,38", "-0,75", "0"}));
    EXPECT_EQ(text("Raiz2"), "2 ;");

    p.type("x2Text", "3");
    solveAndFinish();
    // aNumber3 and ux2Number both hold 0.125 and differ only in format, 0,125 against 0,13.
    EXPECT_EQ(texts({"aNumber3", "ax2Number", "tx2Number", "tx22Number", "ux2Number", "ux22Number", "vx2Number"}),
              (std::vector<std::string>{"0,125", "0,38", "0", "0", "0,13", "0,38", "0"}));
    EXPECT_EQ(text("Raiz3"), "3 }");
    EXPECT_EQ(texts({"Raiz1", "Raiz2", "Raiz3"}), (std::vector<std::string>{"{ 1 ;", "2 ;", "3 }"}));
}

TEST_F(Division, ALaterTrialRootInDecimalComma) {
    p.formats.setCurrent(platform::memory::decimalCommaFormat());
    p.load("EscenaRufinni");
    chooseDegree(2);
    // (x - 1)(x - 0.5)(x^2 + 1) = x^4 - 1.5x^3 + 1.5x^2 - 1.5x + 0.5
    enter({"1", "-1,5", "1,5", "-1,5", "0,5"}, "1");
    solveAndFinish();
    // The second division reads x1Text only once the first has found its root, so the test stops
    // here if it has not.
    ASSERT_EQ(calc().Solucion, 1);
    p.type("x1Text", "0,5");
    solveAndFinish();
    // The comma must be read as the decimal mark. The division then runs 1, 0.5, 0, 0, 1, 0.5, 0
    // and leaves x² + 1, so the set closes, and the label gives the root back with its comma.
    EXPECT_EQ(calc().x1, 0.5);
    EXPECT_EQ(text("Raiz2"), "0,5 }");
}

}  // namespace
}  // namespace ruffini_test
