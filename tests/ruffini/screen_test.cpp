// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ruffini_fixture.h"

namespace ruffini_test {
namespace {

using app::ruffini::SymbolControllerRuffini;
using platform::Color;
using ::testing::ElementsAre;

// Plays the screen the way a user does and reads back what it shows. Tests pick a degree, type and
// capture coefficients, press solve and let the platform clock run, because a division writes its
// cells over time and not at the press. Solucion links the presses: it picks the division that the
// next press starts, a finished one can raise it, and a change of degree puts it back to 0. Where
// a test sets Solucion by hand, it does so after loading and choosing the degree. The name lists
// below fix the order in which decorations are compared.
const std::vector<std::string> kDecorations{"Textoh", "Textoj", "Textol", "Texton", "Textop", "Textor", "Textoa",
                                            "Textoi", "Textok", "Textom", "Textoo", "Textoq", "Textos"};
const std::vector<std::string> kLaterFields{"x1Text", "x2Text", "x3Text"};
const std::vector<std::string> kLaterTables{"QuintoGradoCanvas", "CuartoGradoCanvas", "TercerGradoCanvas"};
constexpr Color kTransparent{0, 0, 0, 0};

class RuffiniScreen : public RuffiniFixture {
protected:
    // Keeps the order of kDecorations, so the result can be compared as a whole with an expected
    // list filtered from the same names.
    std::vector<std::string> shownDecorations() const {
        std::vector<std::string> out;
        for (const auto& name : kDecorations)
            if (shown(name)) out.push_back(name);
        return out;
    }
    // Closed means more than a hidden panel: the trial root field of the later table must also be
    // off, with its placeholder hidden and its background fully transparent.
    void expectLaterTablesClosed() const {
        for (const auto& name : kLaterTables) EXPECT_FALSE(screen().panel(name)->isShown()) << name;
        for (const auto& name : kLaterFields) {
            auto* field = screen().entryField(name);
            EXPECT_FALSE(field->isOn()) << name;
            EXPECT_FALSE(field->placeholderLabel().isShown()) << name;
            EXPECT_EQ(field->backgroundTint(), kTransparent) << name;
        }
    }
};

TEST_F(RuffiniScreen, StartsAtDegreeSixInLandscapeWithNothingShown) {
    // Entry 0 of the list stands for degree 6 and entry 3 for degree 3, so the degree is 6 minus
    // the entry.
    EXPECT_EQ(screen().choiceList("Grados")->selectedIndex(), 0);
    EXPECT_EQ(calc().NumeroDeGrado, 6);
    EXPECT_EQ(calc().Solucion, 0);
    expectLaterTablesClosed();
    for (const char* root : {"Raiz1", "Raiz2", "Raiz3", "Raiz4"}) EXPECT_FALSE(shown(root)) << root;
    EXPECT_TRUE(shownDecorations().empty());
    EXPECT_EQ(p.display.orientation(), platform::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(p.errors.lines.empty());
    EXPECT_TRUE(calc().listP.Divisores == (platform::Vec3{0, 0, 0}));
}

TEST_F(RuffiniScreen, DegreeListSetsPlaceholdersFieldsAndCaption) {
    struct Case {
        int entry;
        int degree;
        std::array<const char*, 7> placeholders;
        std::array<bool, 3> efgEditable;
        const char* caption;
    };
    // The placeholders run from the highest power down to the constant term. At entry 2, degree 4,
    // five fields are in use, so eText holds the constant and fText and gText have no placeholder.
    const Case cases[] = {
        {3, 3, {"x3", "x2", "x", "TI", "", "", ""}, {false, false, false}, "Divisors(x3)="},
        {2, 4, {"x4", "x3", "x2", "x", "TI", "", ""}, {true, false, false}, "Divisors(x4)="},
        {1, 5, {"x5", "x4", "x3", "x2", "x", "TI", ""}, {true, true, false}, "Divisors(x5)="},
        {0, 6, {"x6", "x5", "x4", "x3", "x2", "x", "TI"}, {true, true, true}, "Divisors(x6)="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        // Start each case from degree 6 with every field filled.
        chooseDegree(0);
        for (const auto& name : kCoefficientFields) p.type(name, "7");
        chooseDegree(c.entry);
        EXPECT_EQ(calc().NumeroDeGrado, c.degree);
        EXPECT_EQ(text("DivisoresPText"), c.caption);
        for (std::size_t i = 0; i < 7; ++i) {
            auto* field = screen().entryField(kCoefficientFields[i]);
            EXPECT_EQ(field->placeholderLabel().text(), c.placeholders[i]) << kCoefficientFields[i];
            // aText to dText serve every degree in the table. The test on i comes first, so i - 4
            // is not reached for them and cannot wrap round; fText, at i = 5, reads
            // efgEditable[1].
            const bool editable = i < 4 || c.efgEditable[i - 4];
            EXPECT_EQ(field->isEditable(), editable) << kCoefficientFields[i];
            // Only the fields the degree does not use are emptied.
            EXPECT_EQ(field->text(), editable ? "7" : "") << kCoefficientFields[i];
        }
    }
}

TEST_F(RuffiniScreen, DegreeListIgnoresAnEntryOutsideTheTable) {
    // Degree 4 is not the starting degree, so an ignored entry can be told from a fall back to 6.
    // The entries tried are one below the table, the first one past it and one further on.
    chooseDegree(2);
    for (int entry : {-1, 4, 7}) {
        chooseDegree(entry);
        EXPECT_EQ(calc().NumeroDeGrado, 4) << entry;
        EXPECT_EQ(text("DivisoresPText"), "Divisors(x4)=") << entry;
    }
}

TEST_F(RuffiniScreen, DegreeChangeAfterRootsResetsTheExerciseButKeepsRoots) {
    // The polynomial is (x² − 1)(x² − 4)(x² − 9), so dividing by 1 and then by 2 leaves no
    // remainder and both roots are recorded.
    enter({"1", "0", "-14", "0", "49", "0", "-36"}, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solveAndFinish();
    // Without two finished divisions the return to 0 below would prove nothing.
    ASSERT_EQ(calc().Solucion, 2);
    p.engine.instance<SymbolControllerRuffini>()->SimbolosGrado6();

    chooseDegree(2);
    EXPECT_EQ(calc().Solucion, 0);
    expectLaterTablesClosed();
    EXPECT_TRUE(shownDecorations().empty());
    EXPECT_EQ(text("Raiz1"), "{ 1 ;");
    EXPECT_EQ(text("Raiz2"), "2 ;");
    EXPECT_TRUE(shown("Raiz2"));
    // The numbers already written stay on the screen too; only the progress, the later tables and
    // the decorations are reset.
    EXPECT_EQ(text("yNumber"), "0");
}

TEST_F(RuffiniScreen, ARunningDivisionStillAdvancesAfterADegreeChange) {
    enter({"1", "0", "-14", "0", "49", "0", "-36"}, "1");
    solve();
    // After half a second a division of degree 6 is still writing its cells. The new degree sets
    // Solucion to 0 but does not stop it, so its last steps still raise Solucion to 1 and open
    // x1Text.
    p.advance(0.5);
    chooseDegree(3);
    EXPECT_EQ(calc().Solucion, 0);
    finish();
    EXPECT_EQ(calc().Solucion, 1);
    EXPECT_TRUE(screen().entryField("x1Text")->isOn());
}

// Which routine one press starts, by Solucion, degree and the fields that must be filled.
TEST_F(RuffiniScreen, SolveButtonDispatch) {
    struct Case {
        const char* tag;
        int entry;
        std::vector<std::string> coefficients;  // a..g; "" leaves a field empty
        int solucion;
        bool firstDivision;
        const char* laterTable;    // shown at once by a later division, "" if none
        const char* lacking = "";  // the field the press marks as needing a value, "" if none
    };
    // A first division looks at e, f and g, as far as the degree uses them; a to d may be empty. A
    // second division needs degree 4 or more and a third needs degree 5 or more, but with Solucion
    // at 3 TercerGradoCanvas opens even at degree 3. Solucion 4 starts nothing, although the
    // fields are filled.
    const Case cases[] = {
        {"6: all filled", 0, {"1", "1", "1", "1", "1", "1", "1"}, 0, true, ""},
        {"6: only e, f, g filled", 0, {"", "", "", "", "1", "1", "1"}, 0, true, ""},
        {"6: g empty", 0, {"1", "1", "1", "1", "1", "1", ""}, 0, false, "", "gText"},
        {"6: e empty", 0, {"1", "1", "1", "1", "", "1", "1"}, 0, false, "", "eText"},
        {"5: e, f filled", 1, {"", "", "", "", "1", "1"}, 0, true, ""},
        {"5: f empty", 1, {"1", "1", "1", "1", "1", ""}, 0, false, "", "fText"},
        {"4: e filled", 2, {"", "", "", "", "1"}, 0, true, ""},
        {"4: e empty", 2, {"1", "1", "1", "1", ""}, 0, false, "", "eText"},
        {"3: everything empty", 3, {}, 0, true, ""},
        {"6, second", 0, {}, 1, false, "QuintoGradoCanvas"},
        {"5, second", 1, {}, 1, false, "QuintoGradoCanvas"},
        {"4, second", 2, {}, 1, false, "QuintoGradoCanvas"},
        {"3, second: none", 3, {}, 1, false, ""},
        {"6, third", 0, {}, 2, false, "CuartoGradoCanvas"},
        {"5, third", 1, {}, 2, false, "CuartoGradoCanvas"},
        {"4, third: none", 2, {}, 2, false, ""},
        {"3, third: none", 3, {}, 2, false, ""},
        {"6, fourth", 0, {}, 3, false, "TercerGradoCanvas"},
        {"3, fourth", 3, {}, 3, false, "TercerGradoCanvas"},
        {"out of range", 0, {"1", "1", "1", "1", "1", "1", "1"}, 4, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // A fresh screen for each case, so that no table, cell or mark is left from the one
        // before.
        p.load("EscenaRufinni");
        chooseDegree(c.entry);
        for (std::size_t i = 0; i < c.coefficients.size(); ++i) p.type(kCoefficientFields[i], c.coefficients[i]);
        p.call("CalculadoraRuffini.Actualizar");
        // Set after the degree is chosen, since choosing it puts Solucion back to 0.
        calc().Solucion = c.solucion;
        solve();
        // Checked before any time passes, because a later table opens at the press itself. The
        // name is compared as a string, by content.
        for (const auto& table : kLaterTables)
            EXPECT_EQ(screen().panel(table)->isShown(), table == std::string(c.laterTable)) << table;
        // By 0.35 s every first division has brought `a` down and written `i`.
        p.advance(0.35);
        // For the later divisions these cells must stay empty: a press with Solucion at 1 to 3
        // must not start the first table again.
        EXPECT_EQ(!text("aNumber").empty(), c.firstDivision);
        EXPECT_EQ(!text("iNumber").empty(), c.firstDivision);
        EXPECT_EQ(!shownDecorations().empty(), c.firstDivision);
        // An empty lacking matches no field name, so such a case demands that no field is marked.
        for (const auto& field : kCoefficientFields)
            EXPECT_EQ(screen().entryField(field)->needsValue(), field == c.lacking) << field;
    }
}

// The mark on a field a press needed goes once the field holds something, or the degree changes.
TEST_F(RuffiniScreen, TheMarkOfALackingFieldGoesWithItsValueOrTheDegree) {
    chooseDegree(1);
    // Degree 5 needs both e and f. With both empty the first press marks eText, and fText gets its
    // mark once e is filled and solve is pressed again.
    enter({"1", "1", "1", "1", "", ""}, "1");
    solve();
    ASSERT_TRUE(screen().entryField("eText")->needsValue());
    p.type("eText", "5");
    p.call("CalculadoraRuffini.Actualizar");
    EXPECT_FALSE(screen().entryField("eText")->needsValue());
    solve();
    EXPECT_TRUE(screen().entryField("fText")->needsValue()) << "the next field it needs";
    // Degree 3 does not use f, so the mark goes although the field is still empty.
    chooseDegree(3);
    EXPECT_FALSE(screen().entryField("fText")->needsValue());
}

TEST_F(RuffiniScreen, DecorationsFollowTheDegree) {
    struct Case {
        int entry;
        std::vector<std::string> hidden;
    };
    // Each degree below 6 hides two more of the thirteen: 11 are shown at degree 5, 9 at degree 4
    // and 7 at degree 3.
    const Case cases[] = {
        {0, {}},
        {1, {"Textor", "Textos"}},
        {2, {"Textop", "Textor", "Textoq", "Textos"}},
        {3, {"Texton", "Textop", "Textor", "Textoo", "Textoq", "Textos"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        chooseDegree(c.entry);
        for (const auto& name : kCoefficientFields) p.type(name, "1");
        p.call("CalculadoraRuffini.Actualizar");
        solve();
        std::vector<std::string> expected;
        for (const auto& name : kDecorations)
            if (std::find(c.hidden.begin(), c.hidden.end(), name) == c.hidden.end()) expected.push_back(name);
        EXPECT_EQ(shownDecorations(), expected);
        // A running division outlives a change of degree, so it has to end before the next case
        // begins.
        finish();
    }
}

TEST_F(RuffiniScreen, ANewFirstDivisionClosesTheLaterTables) {
    enter({"1", "0", "-14", "0", "49", "0", "-36"}, "1");
    solveAndFinish();
    p.type("x1Text", "2");
    solveAndFinish();
    ASSERT_TRUE(screen().panel("QuintoGradoCanvas")->isShown());
    ASSERT_TRUE(screen().entryField("x2Text")->isOn());
    // Set by hand, because choosing a degree would close the later tables itself and hide whether
    // the new division does.
    calc().Solucion = 0;
    solve();
    expectLaterTablesClosed();
}

TEST_F(RuffiniScreen, RestartReturnsToTheStartState) {
    enter({"1", "0", "-14", "0", "49", "0", "-36"}, "1");
    chooseDegree(2);
    // This is (x² − 1)(x² − 4), so 1 is a root and the division raises Solucion to 1. The test
    // thus has a degree, a root, cells and a divisor list for the restart to clear.
    enter({"1", "0", "-5", "0", "4"}, "1");
    solveAndFinish();
    p.call("CalculadoraRuffini.DividirP");
    finish();
    ASSERT_EQ(calc().Solucion, 1);
    ASSERT_EQ(entries("ContentP").size(), 1u);

    p.call("SymbolControllerRuffini.ReStart");
    EXPECT_EQ(calc().NumeroDeGrado, 6);
    EXPECT_EQ(calc().Solucion, 0);
    EXPECT_EQ(screen().choiceList("Grados")->selectedIndex(), 0);
    EXPECT_FALSE(shown("Raiz1"));
    EXPECT_EQ(text("aNumber"), "");
    EXPECT_TRUE(entries("ContentP").empty());
    expectLaterTablesClosed();
    EXPECT_TRUE(p.engine.instance<SymbolControllerRuffini>().alive());
    // The instance must be the component of the screen loaded now, not one kept from before the
    // restart.
    EXPECT_EQ(p.engine.instance<SymbolControllerRuffini>().get(), p.engine.component("SymbolControllerRuffini").get());

    // Calls through the single instance reach the new screen's companion.
    enter({"1", "1", "1", "1", "1", "1", "1"}, "1");
    solve();
    EXPECT_FALSE(shownDecorations().empty());
    EXPECT_TRUE(p.errors.lines.empty());
}

TEST_F(RuffiniScreen, WithoutItsCompanionTheSolveButtonStopsAtTheFirstCall) {
    // Registers the same screen name again without SymbolControllerRuffini; the load that follows
    // uses this registration.
    p.screens.add("EscenaRufinni", {"Scenes", "CalculadoraRuffini"}, design);
    p.load("EscenaRufinni");
    enter({"1", "1", "1", "1", "1", "1", "1"}, "1");
    solve();
    p.advance(0.5);
    // With the companion, `a` is written well before half a second. Here the press ends with a
    // single logged error and no cell follows.
    EXPECT_EQ(text("aNumber"), "");
    EXPECT_EQ(p.errors.lines.size(), 1u);
}

// The coefficients and trial roots are read in the current number format.
TEST_F(RuffiniScreen, ReadsAndWritesInTheCurrentFormat) {
    struct Case {
        const char* tag;
        bool decimalComma;
        std::vector<std::string> coefficients;  // degree 3: a, b, c, d
        std::string trialRoot;
        std::vector<std::string> table;  // aNumber, hNumber, iNumber, jNumber, kNumber, lNumber, mNumber
        const char* root;                // Raiz1, "" when not recorded
    };
    // With the decimal comma "2.5" reads as 25, and dividing by 1 repeats 25 in each cell,
    // remainder included, so no root is recorded. "2-" counts as 0: iNumber is 0 + 1 = 1, where 2
    // would give 3. In the last case each value is 0.125 or -0.125, shown as 0.13 or -0.13; the
    // cells round for display but the products use the full values.
    const Case cases[] = {
        {"comma: (x - 0.5)(x - 1)(x - 2)",
         true,
         {"1", "-3,5", "3,5", "-1"},
         "0,5",
         {"1", "0,5", "-3", "-1,5", "2", "1", "0"},
         "{0,5 ; …"},
        {"comma: a point is a group separator",
         true,
         {"2.5", "0", "0", "0"},
         "1",
         {"25", "25", "25", "25", "25", "25", "25"},
         ""},
        {"comma: a trailing minus does not convert",
         true,
         {"1", "2-", "0", "0"},
         "1",
         {"1", "1", "1", "1", "1", "1", "1"},
         ""},
        {"point: the same exercise",
         false,
         {"1", "-3.5", "3.5", "-1"},
         "0.5",
         {"1", "0.5", "-3", "-1.5", "2", "1", "0"},
         "{0.5 ; …"},
        {"point: two decimals, halves away from zero",
         false,
         {"0.125", "0", "0", "0"},
         "-1",
         {"0.13", "-0.13", "-0.13", "0.13", "0.13", "-0.13", "-0.13"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The format is set before the load, so the screen starts and reads its fields in the
        // format of the case.
        p.formats.setCurrent(c.decimalComma ? platform::memory::decimalCommaFormat()
                                            : platform::NumberFormat::invariant());
        p.load("EscenaRufinni");
        chooseDegree(3);
        enter(c.coefficients, c.trialRoot);
        solveAndFinish();
        EXPECT_EQ(texts({"aNumber", "hNumber", "iNumber", "jNumber", "kNumber", "lNumber", "mNumber"}), c.table);
        // The first character tells whether a root is expected; with a remainder other than zero
        // Raiz1 stays hidden.
        EXPECT_EQ(shown("Raiz1"), *c.root != 0);
        if (*c.root) {
            EXPECT_EQ(text("Raiz1"), c.root);
        }
    }
}

TEST_F(RuffiniScreen, ConvertsOnlyTheCapturedTexts) {
    enter({"1", "2", "3", "4", "5", "6", "7"}, "1");
    // Typing alone does not change the captured text, so converting again still gives 1.
    // Actualizar captures the 9 and converts it in the same call.
    p.type("aText", "9");
    calc().ConvertirAdouble();
    EXPECT_EQ(calc().a, 1);
    p.call("CalculadoraRuffini.Actualizar");
    EXPECT_EQ(calc().a, 9);
    EXPECT_EQ(calc().g, 7);
    EXPECT_EQ(calc().x, 1);
    EXPECT_EQ(calc().gNumberString, "7");
}

TEST_F(RuffiniScreen, BackKeyHeldQuitsThroughScenes) {
    // The key is read during a frame, so it is held first and one step is run.
    p.backKey.hold();
    p.step();
    EXPECT_TRUE(p.engine.hasQuit());
}

}  // namespace
}  // namespace ruffini_test
