// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ruffini/hand_over.h"
#include "ruffini_fixture.h"
#include "tests/quadratic/quadratic_fixture.h"

namespace ruffini_test {
namespace {

using app::ruffini::decodeHandOver;
using app::ruffini::decodeRecord;
using app::ruffini::encodeHandOver;
using app::ruffini::encodeRecord;
using app::ruffini::QuotientHandOver;
using app::ruffini::RuffiniRecord;
using platform::Rational;

Rational q(platform::Whole num, platform::Whole den = 1) { return Rational{num, den}; }

// The lines bind each term and factor with no-break spaces; the cases are written with plain ones.
std::string plainSpaces(std::string text) {
    // The no-break space is two bytes in UTF-8, so two are replaced by one. Each round removes one
    // such space, which ends the loop.
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

// Writes a record and a hand-over as plain rows of rationals and reads them back; the hand-over
// carries the record's numbers at its end.
TEST(HandOver, ReadsBackWhatItWrites) {
    RuffiniRecord record;
    record.degree = 4;
    record.coefficients = {q(15), q(-26), q(-17), q(20), q(-4)};
    using Kind = RuffiniRecord::Press::Kind;
    // A division carries its level, the number tried and a flag. 33/100 is no root, so 1/3 is
    // tried at level 0 again, and only then does 2/5 follow at level 1. List presses carry nothing
    // more.
    record.presses = {{Kind::leadList},
                      {Kind::constantList},
                      {Kind::division, 0, q(33, 100), false},
                      {Kind::division, 0, q(1, 3), true},
                      {Kind::division, 1, q(2, 5), true}};
    const auto recordNumbers = encodeRecord(record);
    EXPECT_EQ(decodeRecord(recordNumbers), record);

    // The numbers fit together: dividing 15, -26, -17, 20, -4 by the roots 1/3 and 2/5 leaves 15,
    // -15, -30.
    QuotientHandOver handOver{
        {q(15), q(-15), q(-30)}, record.coefficients, {{q(1, 3), true}, {q(2, 5), true}}, recordNumbers};
    const auto numbers = encodeHandOver(handOver);
    // The quotient first, as a hand-over of a, b and c alone has it.
    EXPECT_EQ(std::vector<Rational>(numbers.begin(), numbers.begin() + 3), handOver.quotient);
    EXPECT_EQ(decodeHandOver(numbers), handOver);
}

TEST(HandOver, RefusesOtherLayouts) {
    // The layout is a, b, c, the degree, one coefficient more than the degree, the number of
    // roots, and then each root with its flag. In the fourth case the degree is 1 but the number
    // of roots is 2.
    const struct {
        const char* tag;
        std::vector<Rational> numbers;
    } handOvers[] = {
        {"a, b and c alone", {q(1), q(-5), q(6)}},
        {"a degree that is not whole", {q(1), q(-5), q(6), q(3, 2)}},
        {"fewer coefficients than the degree needs", {q(1), q(-5), q(6), q(3), q(1), q(-6)}},
        {"more roots than the degree", {q(1), q(-5), q(6), q(1), q(1), q(-1), q(2), q(1), q(0)}},
        {"a root without its flag", {q(1), q(-5), q(6), q(1), q(1), q(-1), q(1), q(1)}},
        {"a flag that is neither 0 nor 1", {q(1), q(-5), q(6), q(1), q(1), q(-1), q(1), q(1), q(2)}},
    };
    for (const auto& c : handOvers) EXPECT_FALSE(decodeHandOver(c.numbers)) << c.tag;
    // A record is the degree, its coefficients and then the presses. A 3 starts a division and
    // needs a level, a number and a flag after it. Degree 3 has only level 0, since one division
    // already leaves a quadratic. The two cases with a wrong degree have the right number of
    // coefficients, so only the degree can be the reason.
    const struct {
        const char* tag;
        std::vector<Rational> numbers;
    } records[] = {
        {"nothing", {}},
        {"a degree below 3", {q(2), q(1), q(0), q(-1)}},
        {"a degree above 6", {q(7), q(1), q(0), q(0), q(0), q(0), q(0), q(0), q(-1)}},
        {"too few coefficients", {q(3), q(1), q(0)}},
        {"a press of no kind", {q(3), q(1), q(0), q(0), q(-1), q(4)}},
        {"a division beyond the last level", {q(3), q(1), q(0), q(0), q(-1), q(3), q(1), q(1), q(0)}},
        {"a division cut short", {q(3), q(1), q(0), q(0), q(-1), q(3), q(0), q(1)}},
    };
    for (const auto& c : records) EXPECT_FALSE(decodeRecord(c.numbers)) << c.tag;
}

// Ruffini, then the quadratic screen and back: the Ruffini screen with the quadratic one beside.
class RoundTrip : public RuffiniFixture {
protected:
    // The second screen has to be registered before a test presses SolveQuotient, which switches
    // to it by name.
    RoundTrip() { p.screens.add(quadratic_test::kScreen, quadratic_test::kComponents, quadratic_test::buildPanels); }

    // Everything the Ruffini screen shows: each element's text and whether it is shown, and
    // the entries of the divisor lists.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        // A std::function, because the lambda calls itself for the children and needs a name with
        // a known type for that.
        std::function<void(const MemoryNode&, const std::string&)> walk = [&](const MemoryNode& node,
                                                                              const std::string& path) {
            const std::string name = path + "/" + node.name();
            std::string seen = node.activeInTree() ? "shown" : "hidden";
            // The cast gives null for a node that holds something else, and such a node is
            // recorded only as shown or hidden.
            if (auto label = std::dynamic_pointer_cast<platform::Label>(node.element()))
                seen += (label->isShown() ? " label " : " hidden label ") + label->text();
            if (auto field = std::dynamic_pointer_cast<platform::EntryField>(node.element()))
                seen += std::string(field->isOn() ? " on " : " off ") + field->text();
            out[name] = seen;
            for (const auto& child : node.children()) walk(*child, name);
        };
        walk(*screen().rootNode(), "");
        return out;
    }
    // One field for each division level: a sextic takes four divisions to come down to a
    // quadratic.
    std::vector<std::string> typedRoots() const {
        std::vector<std::string> out;
        for (const char* field : {"xText", "x1Text", "x2Text", "x3Text"})
            out.push_back(screen().entryField(field)->text());
        return out;
    }
    // Typing alone changes only the field. Actualizar has to convert it before the division
    // starts, or the division would use the earlier number.
    void tryRoot(const char* field, const std::string& root) {
        p.type(field, root);
        p.call("CalculadoraRuffini.Actualizar");
        solveAndFinish();
    }
};

// Compares the whole screen before leaving and after coming back, failed trials and divisor lists
// included.
TEST_F(RoundTrip, BackToTheDivisionFindsTheWorkingAsItWas) {
    struct Case {
        const char* tag;
        int entry;
        std::vector<std::string> coefficients;
        // Trial roots in order, each in its division's field, failing ones among them.
        std::vector<std::pair<const char*, const char*>> trials;
        bool lists;
        const char* factorised;
    };
    // In the cubic, 4 leaves a remainder of 6 and 1 divides, leaving x² − 5x + 6 with the roots 2
    // and 3. The quartic leaves 15x² − 15x − 30, so the 15 stays in front. The sextic leaves x² −
    // 1, and its double root 0 is written as x². The factors are ordered by root, smallest first.
    const Case cases[] = {
        {"a cubic, a root that fails first",
         3,
         {"1", "-6", "11", "-6"},
         {{"xText", "4"}, {"xText", "1"}},
         true,
         "Factorised: x³ − 6x² + 11x − 6 = (x − 1)(x − 2)(x − 3)"},
        {"a quartic with fractions",
         2,
         {"15", "-26", "-17", "20", "-4"},
         {{"xText", "1/3"}, {"x1Text", "1/2"}, {"x1Text", "2/5"}},
         true,
         "Factorised: 15x⁴ − 26x³ − 17x² + 20x − 4 = 15(x + 1)(x − 1/3)(x − 2/5)(x − 2)"},
        {"a sextic with decimals, no divisor lists",
         0,
         {"1", "0", "-1.25", "0", "0.25", "0", "0"},
         {{"xText", "0"}, {"x1Text", "0"}, {"x2Text", "0.5"}, {"x3Text", "-0.5"}},
         false,
         "Factorised: x⁶ − 1.25x⁴ + 0.25x² = (x + 1)(x + 0.5)x²(x − 0.5)(x − 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        p.load("EscenaRufinni");
        chooseDegree(c.entry);
        for (std::size_t i = 0; i < c.coefficients.size(); ++i) p.type(kCoefficientFields[i], c.coefficients[i]);
        p.call("CalculadoraRuffini.Actualizar");
        // The lists are run to their end before the first division, so their entries belong to the
        // state that has to come back.
        if (c.lists) {
            p.call("CalculadoraRuffini.DividirP");
            p.call("CalculadoraRuffini.DividirQ");
            finish();
        }
        for (const auto& [field, root] : c.trials) tryRoot(field, root);
        // The button shows that the trials came down to a quadratic; without it there would be
        // nothing to hand over.
        ASSERT_TRUE(screen().panel("solveQuotient")->isShown());
        const auto before = snapshot();
        const auto roots = typedRoots();
        // Coming back must not count as new work, so the number of workings is kept to compare
        // with.
        const auto workings = p.engine.workings().size();

        p.call("CalculadoraRuffini.SolveQuotient");
        ASSERT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);
        EXPECT_TRUE(p.screen().panel("backToDivision")->isShown());
        // Pressed without typing anything: the coefficients have to be there from the hand-over.
        p.call("CalculadoraSegundoGrado.AplicarEcuacion");
        p.advance(2.5);
        EXPECT_EQ(plainSpaces(test_support::label(p.screen(), "factorisedLine").text()), c.factorised);

        p.call("CalculadoraSegundoGrado.BackToDivision");
        ASSERT_EQ(p.engine.currentScreenName(), "EscenaRufinni");
        // One frame later, and at once: no division is replayed on the clock.
        p.step(1.0 / 60);
        // A map of paths to texts, so a failure names the element that differs.
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(typedRoots(), roots);
        EXPECT_EQ(p.engine.workings().size(), workings);
        EXPECT_FALSE(p.engine.hasRunningRoutines());
        // And the way on works again.
        p.call("CalculadoraRuffini.SolveQuotient");
        EXPECT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);
    }
}

// A quadratic typed by hand, or the quotient changed before solving: no factorisation, and no
// way back where nothing came from the Ruffini screen.
TEST_F(RoundTrip, OnlyTheQuotientHandedOverIsFactorised) {
    p.load(quadratic_test::kScreen);
    EXPECT_FALSE(p.screen().panel("backToDivision")->isShown());
    // The same equation that the cubic below hands over, x² − 5x + 6, so what decides is where it
    // came from and not its numbers.
    for (const auto& [field, value] : {std::pair{"aText", "1"}, {"bText", "-5"}, {"cText", "6"}}) p.type(field, value);
    p.call("CalculadoraSegundoGrado.Actualizar");
    p.call("CalculadoraSegundoGrado.AplicarEcuacion");
    p.advance(2.5);
    EXPECT_EQ(test_support::label(p.screen(), "factorisedLine").text(), "");
    EXPECT_FALSE(p.engine.answer()->entry("factorised"));
    // Called although the button is hidden: with no division to return to, the screen must stay.
    p.call("CalculadoraSegundoGrado.BackToDivision");
    EXPECT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);

    p.load("EscenaRufinni");
    chooseDegree(3);
    enter({"1", "-6", "11", "-6"}, "1");
    solveAndFinish();
    p.call("CalculadoraRuffini.SolveQuotient");
    p.call("CalculadoraSegundoGrado.AplicarEcuacion");
    p.advance(2.5);
    // The line has to be there first, or its absence after the change would prove nothing.
    ASSERT_NE(test_support::label(p.screen(), "factorisedLine").text(), "");
    ASSERT_TRUE(p.engine.answer()->entry("realRoots"));
    // The roots of the whole cubic, 1, 2 and 3, and not just the two of the quadratic.
    EXPECT_EQ(p.engine.answer()->entry("realRoots")->values.size(), 3u);
    // Another c is another equation: the lines go with the next press.
    p.type("cText", "7");
    p.call("CalculadoraSegundoGrado.Actualizar");
    p.call("CalculadoraSegundoGrado.AplicarEcuacion");
    // Checked before the clock moves, so the old lines go with the press itself; the check after
    // 2.5 s shows that they do not come back.
    EXPECT_EQ(test_support::label(p.screen(), "factorisedLine").text(), "");
    EXPECT_EQ(test_support::label(p.screen(), "realRootsLine").text(), "");
    p.advance(2.5);
    EXPECT_EQ(test_support::label(p.screen(), "factorisedLine").text(), "");
    EXPECT_FALSE(p.engine.answer()->entry("factorised"));
    // The way back stays: the division is still the pupil's.
    EXPECT_TRUE(p.screen().panel("backToDivision")->isShown());
}

}  // namespace
}  // namespace ruffini_test
