// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <numbers>

#include "area_fixture.h"

namespace area_test {
namespace {

// Tests the calculation on the loaded area screen, from the press of a shape button to what the
// labels, the calculator's fields, the ads and the review prompt show. A test first sets the
// fixture's switch, omitted names or components, then calls load(), which builds the screen from
// them; later changes to these would not reach it. It then calls ControladorArea to pick a panel,
// types into the active fields and calls CalculadoraArea.Calcular. Failures inside such calls are
// read from the platform's error lines. The pi constant is the float value widened to double, for
// expected circle results.
constexpr double kPi32 = static_cast<double>(std::numbers::pi_v<float>);

// One row for a button press and the texts typed after it. Rows that end in a message use the same
// fields, with 0 as the value because no area or perimeter is set.
struct CalcCase {
    const char* tag;
    // The method's name alone; the test puts "ControladorArea." in front of it.
    const char* press;
    bool area;
    // Pairs of field name and typed text. The names need only be unique within the panel that the
    // press makes active.
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* secondPart;
    // Text of "BHNumber", or nullptr where the shape has no intermediate product.
    const char* intermediate;
    // Looked up among active nodes, so it also shows that the right panel is open. Pentagon and
    // hexagon areas share "TotalAreaHex".
    const char* resultLabel;
    const char* result;
    // Area or Perimetro afterwards.
    double value;
};
// Lets GoogleTest print the row's tag in a failure instead of its bytes.
void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.tag; }

// clang-format off
const CalcCase kCalcCases[] = {
    {"TriangleArea", "PressT", true, {{"Numberb", "3"}, {"Numberh", "4"}},
     "Part2Tri", "12", "TotalAreaTri", "6", 6},
    {"SquareArea", "PressS", true, {{"Numberl", "2.5"}},
     "Part2Sq", nullptr, "TotalAreaSq", "6.25", 6.25},
    {"RectangleArea", "PressR", true, {{"Numberb", "3"}, {"Numberh", "4.5"}},
     "Part2Rp", nullptr, "TotalAreaRP", "13.5", 13.5},
    {"CircleAreaRadius1", "PressC", true, {{"Numberr", "1"}},
     "Part2Cir", nullptr, "TotalAreaCir", "3.14", kPi32},
    // The single-precision pi shows at this size: 3141592.65 with the double one.
    {"CircleAreaRadius1000", "PressC", true, {{"Numberr", "1000"}},
     "Part2Cir", nullptr, "TotalAreaCir", "3141592.74", 1e6 * kPi32},
    {"RhombusArea", "PressRhomb", true, {{"NumberD", "6"}, {"Numberd", "4"}},
     "Part2Rh", "24", "TotalAreaRhomb", "12", 12},
    {"PentagonArea", "PressPen", true, {{"NumberP", "10"}, {"Numbera", "2"}},
     "Part2Ph", "20", "TotalAreaHex", "10", 10},
    {"HexagonArea", "PressHex", true, {{"NumberP", "12.5"}, {"Numbera", "3"}},
     "Part2Ph", "37.5", "TotalAreaHex", "18.75", 18.75},
    {"TrapezoidArea", "PressTrap", true, {{"NumberB", "6"}, {"Numberb", "4"}, {"Numberh", "3"}},
     "Part2Trap", "30", "TotalAreaTrap", "15", 15},
    {"ParalleloidArea", "PressParal", true, {{"Numberb", "2.5"}, {"Numberh", "3"}},
     "Part2Rp", nullptr, "TotalAreaRP", "7.5", 7.5},
    {"TrianglePerimeter", "PressT", false, {{"NumberL", "3"}, {"NumberL2", "4"}, {"NumberL3", "5.5"}},
     "Part2PTri", nullptr, "TotalPTriangle", "12.5", 12.5},
    {"SquarePerimeter", "PressS", false, {{"NumberLS", "2.5"}},
     "Part2PSq", nullptr, "TotalPSquare", "10", 10},
    {"RectanglePerimeter", "PressR", false, {{"Numberw", "2"}, {"Numberb", "3"}},
     "Part2PRp", nullptr, "TotalPRP", "10", 10},
    {"CirclePerimeter", "PressC", false, {{"NumberD", "10"}},
     "Part2PCir", nullptr, "TotalPCir", "31.42", 10 * kPi32},
    {"RhombusPerimeter", "PressRhomb", false, {{"NumberLS", "2.5"}},
     "Part2PSq", nullptr, "TotalPSquare", "10", 10},
    {"PentagonPerimeter", "PressPen", false, {{"NumberLS", "2.5"}},
     "Part2PSq", nullptr, "TotalPSquare", "12.5", 12.5},
    {"HexagonPerimeter", "PressHex", false, {{"NumberLS", "2.5"}},
     "Part2PSq", nullptr, "TotalPSquare", "15", 15},
    {"TrapezoidPerimeter", "PressTrap", false,
     {{"NumberL", "6"}, {"NumberL2", "4"}, {"NumberL3", "3.5"}, {"NumberL4", "3.25"}},
     "Part2PTra", nullptr, "TotalPTrap", "16.75", 16.75},
    {"ParalleloidPerimeter", "PressParal", false, {{"Numberw", "2.25"}, {"Numberb", "3"}},
     "Part2PRp", nullptr, "TotalPRP", "10.5", 10.5},
    // A length of 0 or less is named in place of the result, and no area is worked: letters
    // and an empty field count as 0.
    {"NegativeBase", "PressT", true, {{"Numberb", "-3"}, {"Numberh", "4"}},
     "Part2Tri", "", "TotalAreaTri", "b cannot be negative", 0},
    {"HeightOfLetters", "PressT", true, {{"Numberb", "3"}, {"Numberh", "abc"}},
     "Part2Tri", "", "TotalAreaTri", "h cannot be 0", 0},
    {"EmptyHeight", "PressR", true, {{"Numberb", "3"}, {"Numberh", ""}},
     "Part2Rp", nullptr, "TotalAreaRP", "h cannot be 0", 0},
    {"FirstNotPositiveSide", "PressTrap", false,
     {{"NumberL", "6"}, {"NumberL2", "0"}, {"NumberL3", "-1"}, {"NumberL4", "3"}},
     "Part2PTra", nullptr, "TotalPTrap", "b cannot be 0", 0},
    {"CommaIsAGroupSeparator", "PressS", true, {{"Numberl", "1,5"}},
     "Part2Sq", nullptr, "TotalAreaSq", "225", 225},
    {"RoundedToTwoDecimals", "PressT", true, {{"Numberb", "0.25"}, {"Numberh", "0.5"}},
     "Part2Tri", "0.13", "TotalAreaTri", "0.06", 0.0625},
};
// clang-format on

class Calculation : public AreaScreenTest, public ::testing::WithParamInterface<CalcCase> {};

// Goes through one full calculation on a fresh screen. For TrapezoidArea, (6 + 4) × 3 writes 30 in
// "BHNumber", and its half, 15, goes to "TotalAreaTrap" and Area.
TEST_P(Calculation, WritesIntermediateAndResult) {
    const auto& c = GetParam();
    // Has to come before load(), which sets the two toggles from it while building the screen.
    areaSwitch = c.area;
    load();
    p.call(std::string("ControladorArea.") + c.press);
    // The second part must be hidden at this point, or finding it shown later would not prove that
    // the calculation revealed it.
    ASSERT_FALSE(secondPartShown(c.secondPart));
    for (const auto& [field, text] : c.inputs) typeActive(field, text);

    p.call("CalculadoraArea.Calcular");

    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
    EXPECT_TRUE(secondPartShown(c.secondPart));
    if (c.intermediate) {
        // Four panels have a "BHNumber", and in them it sits under the second part's node. The
        // look-up among active nodes thus finds it once that node is active.
        ASSERT_NE(activeLabel("BHNumber"), nullptr);
        EXPECT_EQ(activeLabel("BHNumber")->text(), c.intermediate);
    }
    ASSERT_NE(activeLabel(c.resultLabel), nullptr);
    EXPECT_EQ(activeLabel(c.resultLabel)->text(), c.result);
    // The two measures keep their results in separate fields, so the row's measure decides which
    // one to read.
    EXPECT_DOUBLE_EQ(c.area ? calculator().Area : calculator().Perimetro, c.value);
    // Tells a number from a message by its first character. This holds because no result in the
    // table is negative, while the messages start with a letter such as b or h.
    const bool worked = c.result[0] >= '0' && c.result[0] <= '9';
    EXPECT_EQ(screen().label("AP")->isShown(), worked) << "a message reads without \"A=\" or \"P=\"";
    // A message counts like a result: the calculation is complete either way.
    EXPECT_EQ(calculator().Review, 1);
    // No time has passed since loading, so this request is the logged one, which adRequests counts
    // like a shown ad.
    EXPECT_EQ(adRequests(), 1);
    EXPECT_EQ(reviewRequests(), 0);
}

// Names each test by its row's tag, which must be unique and hold no spaces or punctuation other
// than underscores.
INSTANTIATE_TEST_SUITE_P(BothTables, Calculation, ::testing::ValuesIn(kCalcCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// One row with an entry whose size a double cannot hold, either too large or so small that it
// would become 0. The message names the letter seen on the panel and not the field's name:
// "NumberL2" is L₁.
struct OutOfRangeCase {
    const char* tag;
    const char* press;
    bool area;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* resultLabel;
    const char* message;
    // Whether the shape writes "BHNumber", which is then left empty.
    bool intermediate;
};
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.tag; }

// clang-format off
const OutOfRangeCase kOutOfRangeCases[] = {
    {"TriangleHeight", "PressT", true, {{"Numberb", "3"}, {"Numberh", "1e400"}},
     "TotalAreaTri", "h is too large to work with", true},
    {"NegativeSquareSide", "PressS", true, {{"Numberl", "-1e309"}},
     "TotalAreaSq", "ℓ is too large to work with", false},
    {"CircleRadiusUnderflows", "PressC", true, {{"Numberr", "1e-400"}},
     "TotalAreaCir", "r is too small to work with", false},
    {"PolygonPerimeterEntry", "PressHex", true, {{"NumberP", "2"}, {"Numbera", "-1e-999"}},
     "TotalAreaHex", "a is too small to work with", true},
    // The first of two is named, in the panel's order.
    {"TrapezoidFirstOfTwo", "PressTrap", true, {{"NumberB", "1e-400"}, {"Numberb", "1e999"}, {"Numberh", "2"}},
     "TotalAreaTrap", "B is too small to work with", true},
    // Letters are named as on the panel, not by the slot they fill.
    {"TriangleSecondSide", "PressT", false, {{"NumberL", "3"}, {"NumberL2", "1e400"}, {"NumberL3", "5"}},
     "TotalPTriangle", "L₁ is too large to work with", false},
    {"TrapezoidLastSide", "PressTrap", false,
     {{"NumberL", "6"}, {"NumberL2", "4"}, {"NumberL3", "3"}, {"NumberL4", "1e400"}},
     "TotalPTrap", "L₂ is too large to work with", false},
    {"RectangleBase", "PressR", false, {{"Numberw", "2"}, {"Numberb", "1e-330"}},
     "TotalPRP", "b is too small to work with", false},
};
// clang-format on

class OutOfRange : public AreaScreenTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

// Calculates three times on one panel: with good entries, with the row's entries and with good
// ones again. This catches a message that leaves old text behind and a hidden prefix that does not
// return.
TEST_P(OutOfRange, NamesTheEntryInPlaceOfTheResultAndStillCounts) {
    const auto& c = GetParam();
    areaSwitch = c.area;
    load();
    p.call(std::string("ControladorArea.") + c.press);
    // Types the same text into all of the row's fields, or the row's own texts when given nullptr,
    // and then calculates. Typing replaces what the previous round left.
    auto calculateWithEvery = [&](const char* text) {
        for (const auto& [field, typed] : c.inputs) typeActive(field, text ? text : typed);
        p.call("CalculadoraArea.Calcular");
    };
    // First a worked result, which the message must not leave standing.
    calculateWithEvery("2");
    // The label is followed on the next line, so the test stops here if it is not active.
    ASSERT_NE(activeLabel(c.resultLabel), nullptr);
    // Kept for the last round, which must give the same text. For the triangle this is 2 × 2 / 2 =
    // 2.
    const std::string worked = activeLabel(c.resultLabel)->text();
    ASSERT_NE(worked, "");

    calculateWithEvery(nullptr);
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
    EXPECT_EQ(activeLabel(c.resultLabel)->text(), c.message);
    if (c.intermediate) {
        // The product of the first round has to go as well, or it would stand beside a message
        // that denies it.
        EXPECT_EQ(activeLabel("BHNumber")->text(), "");
    }
    EXPECT_FALSE(screen().label("AP")->isShown()) << "the message reads without \"A=\" or \"P=\"";
    // Both the worked calculation and the one with the message have counted.
    EXPECT_EQ(calculator().Review, 2);
    EXPECT_EQ(adRequests(), 2);

    // Back in range: the prefix and the number return on the same panel.
    calculateWithEvery("2");
    EXPECT_TRUE(screen().label("AP")->isShown());
    EXPECT_EQ(activeLabel(c.resultLabel)->text(), worked);
    // Still below four, so none of these three rounds reaches the review prompt.
    EXPECT_EQ(calculator().Review, 3);
}

INSTANTIATE_TEST_SUITE_P(Entries, OutOfRange, ::testing::ValuesIn(kOutOfRangeCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// A message hides the prefix, and this checks the two other ways to bring it back besides a good
// calculation. The screen opens on the triangle's area, so its base can be typed without pressing
// a button.
TEST_F(AreaScreenTest, AShapeOrModeChangeShowsThePrefixAgain) {
    load();
    typeActive("Numberb", "1e400");
    p.call("CalculadoraArea.Calcular");
    ASSERT_FALSE(screen().label("AP")->isShown());
    // Pressing a shape shows "A=" at once, before anything is calculated for the new shape.
    p.call("ControladorArea.PressS");
    EXPECT_TRUE(screen().label("AP")->isShown());
    EXPECT_EQ(screen().label("AP")->text(), "A=");

    typeActive("Numberl", "1e400");
    p.call("CalculadoraArea.Calcular");
    ASSERT_FALSE(screen().label("AP")->isShown());
    // Moving the toggles alone is not enough: NameSelect is the call that takes up their new
    // position.
    setSwitch(false);
    p.call("ControladorArea.NameSelect");
    EXPECT_TRUE(screen().label("AP")->isShown());
    EXPECT_EQ(screen().label("AP")->text(), "P=");
}

// The trapezoid's perimeter needs all four slots, whose names do not match the fields: "NumberL"
// fills NumberB, "NumberL2" Numberb, "NumberL3" Numberh and "NumberL4" NumberH. A swap would leave
// the sum unchanged, so the slots are compared one by one.
TEST_F(AreaScreenTest, TrapezoidPerimeterFillsTheFourSlotsInTableOrder) {
    areaSwitch = false;
    load();
    p.call("ControladorArea.PressTrap");
    typeActive("NumberL", "6");
    typeActive("NumberL2", "4");
    typeActive("NumberL3", "3.5");
    typeActive("NumberL4", "x");
    p.call("CalculadoraArea.Calcular");

    auto& calc = calculator();
    // Compares the element itself, found through its panel, because "NumberL" also exists in the
    // triangle's perimeter panel.
    EXPECT_EQ(calc.NumberB.get(), fieldIn("TRAPP", "NumberL"));
    EXPECT_EQ(calc.Numberb.get(), fieldIn("TRAPP", "NumberL2"));
    EXPECT_EQ(calc.Numberh.get(), fieldIn("TRAPP", "NumberL3"));
    EXPECT_EQ(calc.NumberH.get(), fieldIn("TRAPP", "NumberL4"));
    // The texts are kept as typed, even the letters, while the numbers below hold what was read
    // from them.
    EXPECT_EQ(calc.numberB, "6");
    EXPECT_EQ(calc.numberb, "4");
    EXPECT_EQ(calc.numberh, "3.5");
    EXPECT_EQ(calc.numberH, "x");
    EXPECT_EQ(calc.B, 6);
    EXPECT_EQ(calc.b, 4);
    EXPECT_EQ(calc.h, 3.5);
    // The letter x reads as 0, which then leads to the message checked at the end.
    EXPECT_EQ(calc.H, 0);
    EXPECT_EQ(calc.PerimeterText.get(), activeLabel("TotalPTrap"));
    // A side of 0 (the letters) is named in place of the perimeter.
    EXPECT_EQ(activeLabel("TotalPTrap")->text(), "L₂ cannot be 0");
}

// In the area of a pentagon or hexagon, the first field is a perimeter. Its text goes through the
// Numberb slot, but its number lands in Perimetro, and the area is 10 × 2 / 2 = 10.
TEST_F(AreaScreenTest, PolygonAreaReadsThePerimeterIntoPerimetro) {
    load();
    p.call("ControladorArea.PressHex");
    typeActive("NumberP", "10");
    typeActive("Numbera", "2");
    p.call("CalculadoraArea.Calcular");

    auto& calc = calculator();
    EXPECT_EQ(calc.Numberb.get(), fieldIn("PH", "NumberP"));
    EXPECT_EQ(calc.Numberh.get(), fieldIn("PH", "Numbera"));
    EXPECT_EQ(calc.numberb, "10");
    // Area mode writes this field too, so it is not always the outcome of a perimeter calculation.
    EXPECT_EQ(calc.Perimetro, 10);
    EXPECT_EQ(calc.a, 2);
    EXPECT_EQ(calc.b, 0) << "the slot's own value is not touched";
    EXPECT_EQ(calc.BHText.get(), activeLabel("BHNumber"));
    EXPECT_EQ(calc.AreaText.get(), activeLabel("TotalAreaHex"));
    EXPECT_EQ(calc.Area, 10);
}

// Several panels carry "Numberb" and "Numberh": only the active panel's fields count.
TEST_F(AreaScreenTest, FieldsAreThoseOfTheActivePanel) {
    // Fills fields of the same names in two other panels with large numbers. If one of them were
    // read in place of the trapezoid's 4 or 3, the product would be far from (6 + 4) × 3 = 30.
    load();
    fieldIn("Triangle", "Numberb")->type("100");
    fieldIn("Triangle", "Numberh")->type("100");
    fieldIn("RP", "Numberb")->type("50");
    fieldIn("RP", "Numberh")->type("50");
    p.call("ControladorArea.PressTrap");
    typeActive("NumberB", "6");
    typeActive("Numberb", "4");
    typeActive("Numberh", "3");
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(activeLabel("BHNumber")->text(), "30");
    EXPECT_EQ(activeLabel("TotalAreaTrap")->text(), "15");
    // Confirms the source of the value as well, not just a result that happens to fit.
    EXPECT_EQ(calculator().Numberb.get(), fieldIn("Trap", "Numberb"));
}

// Output follows the device's format, input does not. With a decimal comma set, "2.5" is still
// read as two and a half and its square is written "6,25".
TEST_F(AreaScreenTest, ResultIsWrittenInTheCurrentFormat) {
    // Set before loading, so the screen runs with this format from its start.
    p.formats.setCurrent(platform::memory::decimalCommaFormat());
    load();
    p.call("ControladorArea.PressC");
    typeActive("Numberr", "1");
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(activeLabel("TotalAreaCir")->text(), "3,14");
    // Typed numbers are read in the invariant format whatever the device's.
    p.call("ControladorArea.PressS");
    typeActive("Numberl", "2.5");
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(activeLabel("TotalAreaSq")->text(), "6,25");
}

// The second part has no timer: it survives a second of waiting and goes away by a button or a
// mode change.
TEST_F(AreaScreenTest, SecondPartStaysUntilAShapeButtonOrModeChange) {
    load();
    p.call("ControladorArea.PressC");
    typeActive("Numberr", "2");
    p.call("CalculadoraArea.Calcular");
    p.advance(1.0);
    EXPECT_TRUE(screen().label("Part2Cir")->isShown());
    // Even the shape already chosen counts as a new choice and hides the old result.
    p.call("ControladorArea.PressC");
    EXPECT_FALSE(screen().label("Part2Cir")->isShown()) << "choosing the same shape resets its display";
    p.call("CalculadoraArea.Calcular");
    EXPECT_TRUE(screen().label("Part2Cir")->isShown());
    // Goes to perimeter and back. The circle's area panel returns without the second part it
    // showed before.
    setSwitch(false);
    p.call("ControladorArea.NameSelect");
    setSwitch(true);
    p.call("ControladorArea.NameSelect");
    EXPECT_FALSE(screen().label("Part2Cir")->isShown());
}

// Sets the shape code directly, since no button gives 0, and tries both measures. Nothing is
// written and no error is raised, yet both calls count and ask for an ad.
TEST_F(AreaScreenTest, UnknownShapeCodeOnlyCounts) {
    load();
    controller().Figura = 0;
    p.call("CalculadoraArea.Calcular");
    // Turns the second call to the perimeter side, which must treat the unknown code the same way.
    controller().AoP = false;
    p.call("CalculadoraArea.Calcular");
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
    EXPECT_EQ(calculator().Review, 2);
    EXPECT_EQ(adRequests(), 2);
    EXPECT_EQ(screen().label("TotalAreaTri")->text(), "");
}

// What each calculation asked for: the full-screen ad or the review prompt.
struct Asked {
    // Holds the difference made by one calculation and not a running total, so a list of these
    // shows the order of ads and prompts.
    int ads;
    int reviews;
    // Needed to compare whole vectors of these; the output operator below makes a mismatch
    // readable.
    friend bool operator==(const Asked&, const Asked&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Asked& a) {
        return os << "{ads " << a.ads << ", reviews " << a.reviews << "}";
    }
};

// Six calculations give ad, ad, ad, review, ad, ad. The prompt takes the place of the fourth ad
// and does not come back at the fifth or sixth, and the count runs on to 6 without a reset.
TEST_F(AreaScreenTest, FourthCalculationAsksForTheReviewInsteadOfTheAd) {
    load();
    p.call("ControladorArea.PressT");
    typeActive("Numberb", "3");
    typeActive("Numberh", "4");
    std::vector<Asked> asked;
    auto calculate = [&] {
        // Taken before the call, because the fixture counts requests from the start of the test.
        const Asked before{adRequests(), reviewRequests()};
        p.call("CalculadoraArea.Calcular");
        asked.push_back({adRequests() - before.ads, reviewRequests() - before.reviews});
        // The first calculation shows no ad, as none has loaded yet, so there may be nothing to
        // close.
        if (auto* shown = p.ads.shownAd()) shown->close();
        // Gives the next ad time to load before the following calculation.
        p.advance(1.5);
    };
    calculate();
    calculate();
    // Area and perimeter share the count.
    setSwitch(false);
    // From here two of the three sides stay empty and the calculations end in a message, which
    // counts just as well.
    p.call("ControladorArea.NameSelect");
    typeActive("NumberL", "3");
    calculate();
    calculate();
    calculate();
    calculate();
    EXPECT_EQ(asked, (std::vector<Asked>{{1, 0}, {1, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 0}}));
    EXPECT_EQ(calculator().Review, 6);
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
}

// An ad takes time to load after the screen opens. A calculation made at once logs a line and goes
// on; after 1.5 seconds the next one has an ad to show.
TEST_F(AreaScreenTest, CalculationBeforeTheFirstAdLoadedShowsNone) {
    load();
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"full screen ad not loaded"});
    EXPECT_EQ(p.ads.shownAd(), nullptr);
    p.advance(1.5);
    p.call("CalculadoraArea.Calcular");
    EXPECT_NE(p.ads.shownAd(), nullptr);
}

// Three calculations on each of two visits make six in all without a prompt. The fourth on the
// second visit brings it, so the count belongs to the loaded screen and not to the program.
TEST_F(AreaScreenTest, NewVisitStartsTheCountAfresh) {
    load();
    for (int i = 0; i < 3; ++i) p.call("CalculadoraArea.Calcular");
    load();
    for (int i = 0; i < 3; ++i) p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(reviewRequests(), 0);
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(reviewRequests(), 1);
    EXPECT_EQ(calculator().Review, 4);
}

// One row for a design that lacks a node. The omitted name is left out of every panel that uses
// it, but the active panel alone decides the outcome.
struct MissingCase {
    const char* tag;
    const char* omitted;
    const char* press;
    bool area;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* secondPart;
    // A label the routine would have written later, still empty.
    const char* unwritten;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.tag; }

// clang-format off
const MissingCase kMissingCases[] = {
    {"HeightField", "Numberh", "PressT", true, {{"Numberb", "3"}}, "Part2Tri", "TotalAreaTri"},
    {"IntermediateLabel", "BHNumber", "PressTrap", true, {{"NumberB", "6"}, {"Numberb", "4"}, {"Numberh", "3"}},
     "Part2Trap", "TotalAreaTrap"},
    {"ResultLabel", "TotalPCir", "PressC", false, {{"NumberD", "10"}}, "Part2PCir", nullptr},
    {"ThirdSide", "NumberL3", "PressT", false, {{"NumberL", "3"}, {"NumberL2", "4"}}, "Part2PTri", "TotalPTriangle"},
};
// clang-format on

class MissingElement : public AreaScreenTest, public ::testing::WithParamInterface<MissingCase> {};

// A missing field or label stops the calculation at the point where it is needed. What came before
// stays, and what comes after, including the count and the ad, does not happen.
TEST_P(MissingElement, EndsTheRoutineWithoutCounting) {
    const auto& c = GetParam();
    // Both settings are read while the screen is built and must be in place before load().
    omitted = {c.omitted};
    areaSwitch = c.area;
    load();
    p.call(std::string("ControladorArea.") + c.press);
    for (const auto& [field, text] : c.inputs) typeActive(field, text);
    // Loading and choosing the shape work without the node, so the single error found later comes
    // from the calculation.
    ASSERT_TRUE(p.errors.lines.empty());

    p.call("CalculadoraArea.Calcular");

    // One error means the routine stopped at the first missing element and did not go on to the
    // next.
    EXPECT_EQ(p.errors.lines.size(), 1u);
    EXPECT_TRUE(secondPartShown(c.secondPart)) << "what was revealed before stays";
    if (c.unwritten) {
        EXPECT_EQ(screen().label(c.unwritten)->text(), "");
    }
    // Counting comes after the last write, so even a missing result label keeps it at 0.
    EXPECT_EQ(calculator().Review, 0);
    EXPECT_EQ(adRequests(), 0);
    EXPECT_EQ(reviewRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(Design, MissingElement, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// Shows how far the trapezoid's area gets without "BHNumber": the three lengths are already read
// and stored when the write of the product fails.
TEST_F(AreaScreenTest, MissingIntermediateLabelKeepsTheConvertedValues) {
    omitted = {"BHNumber"};
    load();
    p.call("ControladorArea.PressTrap");
    typeActive("NumberB", "6");
    typeActive("Numberb", "4");
    typeActive("Numberh", "3");
    p.call("CalculadoraArea.Calcular");
    EXPECT_EQ(calculator().B, 6);
    EXPECT_EQ(calculator().b, 4);
    EXPECT_EQ(calculator().h, 3);
    EXPECT_EQ(calculator().Area, 0) << "the area is computed only after the intermediate is written";
}

// One row for a screen that lacks a component, with the expected totals after the given number of
// calculations.
struct InstanceCase {
    const char* tag;
    const char* dropped;
    int calculations;
    int review;
    int ads;
    int reviews;
    int errors;
    const char* result;
};
void PrintTo(const InstanceCase& c, std::ostream* os) { *os << c.tag; }

// A calculation that cannot reach its ad placement or review prompt is not counted.
const InstanceCase kInstanceCases[] = {
    {"NoAdPlacement", "AdManagerArea", 2, 0, 0, 0, 2, "6"},
    {"NoReviewPrompt", "appreview", 5, 3, 3, 0, 2, "6"},
    {"NoController", "ControladorArea", 1, 0, 0, 0, 1, ""},
};

class MissingInstance : public AreaScreenTest, public ::testing::WithParamInterface<InstanceCase> {};

// In NoReviewPrompt the first three calculations ask for ads and count. The fourth needs the
// prompt, fails and leaves the count at 3, so the fifth tries the prompt again and fails too:
// count 3, ads 3, errors 2.
TEST_P(MissingInstance, EndsTheCalculationThere) {
    const auto& c = GetParam();
    // The component list is handed over in load(), so the name has to be removed first.
    std::erase(components, std::string(c.dropped));
    load();
    // The screen itself loads without the component; the errors counted below come from the
    // calculations.
    ASSERT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
    typeActive("Numberb", "3");
    typeActive("Numberh", "4");
    for (int i = 0; i < c.calculations; ++i) p.call("CalculadoraArea.Calcular");

    EXPECT_EQ(calculator().Review, c.review);
    EXPECT_EQ(adRequests(), c.ads);
    EXPECT_EQ(reviewRequests(), c.reviews);
    // The number of errors equals the number of calculations that failed, as each of them stops at
    // its first one.
    EXPECT_EQ(p.errors.lines.size(), static_cast<std::size_t>(c.errors)) << ::testing::PrintToString(p.errors.lines);
    // Without the ad placement or the prompt the area 3 × 4 / 2 = 6 is still written, because they
    // are reached after the result. Without the controller the shape is not known and the label
    // stays empty.
    EXPECT_EQ(screen().label("TotalAreaTri")->text(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Screen, MissingInstance, ::testing::ValuesIn(kInstanceCases),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace area_test
