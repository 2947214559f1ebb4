// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "area_fixture.h"

namespace area_test {
namespace {

using platform::Vec3;

// Drives the area and perimeter screen through its component's operations, called by name on the
// memory platform, and reads the result back from labels, pictures, panels and the controller's
// fields. Two parameterised suites cover the state right after loading and each shape button under
// both switch positions; single tests cover the chooser, the switch, the text catalogue,
// Deactivate, a missing label and the back key. A different starting switch or a left-out node has
// to be set before load(), while setSwitch() changes the switch on a loaded screen. Most tests
// also rely on state left by earlier presses, so the order of calls matters.
TEST_F(AreaScreenTest, DesignBindsEveryField) {
    load();
    EXPECT_TRUE(p.engine.unboundFields().empty()) << ::testing::PrintToString(p.engine.unboundFields());
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
}

// One starting position of the switch with the title and prefix it must give. The tag becomes part
// of the test's name, so it has to be unique and made of letters, digits or underscores.
struct StartCase {
    const char* tag;
    bool areaSwitch;
    const char* title;
    const char* prefix;
};
// GoogleTest finds this by argument-dependent lookup and prints the tag in its messages; without
// it the parameter would appear as a dump of the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.tag; }

// Adds the parameter through WithParamInterface because the fixture already brings the test base
// class; TestWithParam would bring a second one.
class AreaStart : public AreaScreenTest, public ::testing::WithParamInterface<StartCase> {};

// Title and prefix follow the switch; the panel shown is the triangle's area panel either way.
TEST_P(AreaStart, ShowsTriangleAreaPanelWhateverTheSwitch) {
    const auto& c = GetParam();
    areaSwitch = c.areaSwitch;
    load();
    // No button has been pressed: loading alone selects shape 1, the triangle.
    EXPECT_EQ(controller().Figura, 1);
    EXPECT_EQ(controller().AoP, c.areaSwitch);
    EXPECT_EQ(screen().label("Name")->text(), c.title);
    EXPECT_EQ(screen().label("AP")->text(), c.prefix);
    // With the switch on perimeter this differs from pressing the triangle button, which shows
    // "TP" (see TrianglePerimeter in kShapeCases). Loading keeps the area panel in both cases.
    EXPECT_EQ(activePanels(), std::vector<std::string>{"Triangle"});
    EXPECT_FALSE(screen().panel("FiguraCan")->isShown());
    EXPECT_EQ(screen().picture("Shape")->asset()->name(), "T");
    EXPECT_EQ(screen().node("ShapeObject")->localScale(), (Vec3{1.3f, 1.3f, 0.0f}));
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
}

INSTANTIATE_TEST_SUITE_P(Switch, AreaStart,
                         ::testing::Values(StartCase{"area", true, "Triangle Area", "A="},
                                           StartCase{"perimeter", false, "Triangle Perimeter", "P="}),
                         [](const auto& info) { return std::string(info.param.tag); });

// One press of a shape button under one switch position, with the whole state expected afterwards.
// For example, PressS with area false must give Figura 2, "Square Perimeter", panel "SP" and "4 x"
// in NumberTEXT.
struct ShapeCase {
    const char* tag;
    const char* press;
    bool area;
    int figura;
    const char* title;
    const char* picture;
    Vec3 scale;
    const char* panel;
    const char* secondPart;
    // What "NumberTEXT" reads afterwards; "?" is what the test left in it.
    const char* numberText;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.tag; }

// The scales are compared for exact equality, so these must be the same float literals the
// controller uses. The trapezoid and the paralleloid differ from the usual scale in x alone.
constexpr Vec3 kUsual{1.3f, 1.3f, 0.0f};
constexpr Vec3 kTrap{2.85f, 1.3f, 0.0f};
constexpr Vec3 kParal{1.6f, 1.3f, 0.0f};

// Nine shapes, first for area and then for perimeter. Panels are shared: "RP" and "RPR" serve
// rectangle and paralleloid, "PH" pentagon and hexagon, and "SP" square, rhombus, pentagon and
// hexagon. The "SP" rows are the ones that expect a new NumberTEXT, holding the number of sides:
// 4, 4, 5 and 6.
const ShapeCase kShapeCases[] = {
    {"TriangleArea", "PressT", true, 1, "Triangle Area", "T", kUsual, "Triangle", "Part2Tri", "?"},
    {"SquareArea", "PressS", true, 2, "Square Area", "SQ", kUsual, "Square", "Part2Sq", "?"},
    {"RectangleArea", "PressR", true, 3, "Rectangle Area", "R", kUsual, "RP", "Part2Rp", "?"},
    {"CircleArea", "PressC", true, 4, "Circle Area", "C", kUsual, "Circle", "Part2Cir", "?"},
    {"RhombusArea", "PressRhomb", true, 5, "Rhombus Area", "RH", kUsual, "Rhomb", "Part2Rh", "?"},
    {"PentagonArea", "PressPen", true, 6, "Pentagon Area", "P", kUsual, "PH", "Part2Ph", "?"},
    {"HexagonArea", "PressHex", true, 7, "Hexagon Area", "H", kUsual, "PH", "Part2Ph", "?"},
    {"TrapezoidArea", "PressTrap", true, 8, "Trapezoid Area", "TR", kTrap, "Trap", "Part2Trap", "?"},
    {"ParalleloidArea", "PressParal", true, 9, "Paralleloid Area", "PA", kParal, "RP", "Part2Rp", "?"},
    {"TrianglePerimeter", "PressT", false, 1, "Triangle Perimeter", "T", kUsual, "TP", "Part2PTri", "?"},
    {"SquarePerimeter", "PressS", false, 2, "Square Perimeter", "SQ", kUsual, "SP", "Part2PSq", "4 x"},
    {"RectanglePerimeter", "PressR", false, 3, "Rectangle Perimeter", "R", kUsual, "RPR", "Part2PRp", "?"},
    {"CirclePerimeter", "PressC", false, 4, "Circle Perimeter", "C", kUsual, "CirP", "Part2PCir", "?"},
    {"RhombusPerimeter", "PressRhomb", false, 5, "Rhombus Perimeter", "RH", kUsual, "SP", "Part2PSq", "4 x"},
    {"PentagonPerimeter", "PressPen", false, 6, "Pentagon Perimeter", "P", kUsual, "SP", "Part2PSq", "5 x"},
    {"HexagonPerimeter", "PressHex", false, 7, "Hexagon Perimeter", "H", kUsual, "SP", "Part2PSq", "6 x"},
    {"TrapezoidPerimeter", "PressTrap", false, 8, "Trapezoid Perimeter", "TR", kTrap, "TRAPP", "Part2PTra", "?"},
    {"ParalleloidPerimeter", "PressParal", false, 9, "Paralleloid Perimeter", "PA", kParal, "RPR", "Part2PRp", "?"},
};

class ShapeButton : public AreaScreenTest, public ::testing::WithParamInterface<ShapeCase> {};

// Dirties the screen first, so that what the press must hide, close or rewrite is in the opposite
// state beforehand. Only the trapezoid rows start with their own title and picture already in
// place.
TEST_P(ShapeButton, SetsTitlePicturePanelAndHidesSecondPart) {
    const auto& c = GetParam();
    areaSwitch = c.area;
    load();
    // Start from the trapezoid with the chooser open and this shape's result on show.
    p.call("ControladorArea.PressTrap");
    // The chooser is closed after loading and the first press flips it open. If it were not open
    // here, finding it closed at the end would prove nothing.
    ASSERT_TRUE(screen().panel("FiguraCan")->isShown());
    // Has to follow the PressTrap above, since a press hides its own shape's second part and would
    // undo this for the trapezoid rows.
    revealSecondPart(c.secondPart);
    // A text no shape writes, so a label left alone can be told from one rewritten with the same
    // value.
    screen().label("NumberTEXT")->setText("?");

    p.call(std::string("ControladorArea.") + c.press);

    EXPECT_EQ(controller().Figura, c.figura);
    EXPECT_EQ(controller().AoP, c.area);
    EXPECT_EQ(screen().label("Name")->text(), c.title);
    EXPECT_EQ(screen().label("AP")->text(), c.area ? "A=" : "P=");
    EXPECT_EQ(screen().picture("Shape")->asset()->name(), c.picture);
    EXPECT_EQ(screen().node("ShapeObject")->localScale(), c.scale);
    EXPECT_EQ(activePanels(), std::vector<std::string>{c.panel});
    EXPECT_FALSE(secondPartShown(c.secondPart));
    EXPECT_EQ(screen().label("NumberTEXT")->text(), c.numberText);
    EXPECT_FALSE(screen().panel("FiguraCan")->isShown()) << "a shape button closes the open chooser";
    EXPECT_TRUE(p.errors.lines.empty()) << ::testing::PrintToString(p.errors.lines);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ShapeButton, ::testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// A shape button toggles the chooser rather than just closing it: the second PressC, made while it
// is closed, opens it again. Starting closed, the four calls give open, closed, open, closed.
TEST_F(AreaScreenTest, ShapeButtonFlipsTheChooserEachTime) {
    load();
    std::vector<bool> shown;
    p.call("ControladorArea.CanvasShape");
    shown.push_back(screen().panel("FiguraCan")->isShown());
    p.call("ControladorArea.PressC");
    shown.push_back(screen().panel("FiguraCan")->isShown());
    p.call("ControladorArea.PressC");
    shown.push_back(screen().panel("FiguraCan")->isShown());
    p.call("ControladorArea.CanvasShape");
    shown.push_back(screen().panel("FiguraCan")->isShown());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AreaScreenTest, SwitchTakesEffectWhenNameSelectRunsAndTitleKeepsOneSuffix) {
    load();
    p.call("ControladorArea.PressC");
    // Moves the switch without running any operation of the controller, so title and AoP must
    // still show the old choice.
    setSwitch(false);
    EXPECT_EQ(screen().label("Name")->text(), "Circle Area") << "the switch is read only by NameSelect";
    EXPECT_TRUE(controller().AoP);

    p.call("ControladorArea.NameSelect");
    EXPECT_FALSE(controller().AoP);
    EXPECT_EQ(screen().label("Name")->text(), "Circle Perimeter");
    EXPECT_EQ(screen().label("AP")->text(), "P=");
    EXPECT_EQ(activePanels(), std::vector<std::string>{"CirP"});
    EXPECT_FALSE(screen().label("Part2PCir")->isShown());

    // Runs again with the switch unchanged. If the suffix were added to the title already on show,
    // words would pile up and the exact "Circle Area" expected after the next run would not match.
    p.call("ControladorArea.NameSelect");
    setSwitch(true);
    p.call("ControladorArea.NameSelect");
    EXPECT_EQ(screen().label("Name")->text(), "Circle Area");
    EXPECT_EQ(screen().label("AP")->text(), "A=");
    EXPECT_EQ(activePanels(), std::vector<std::string>{"Circle"});
    EXPECT_FALSE(screen().label("Part2Cir")->isShown());
}

// The screen's words come from the text catalogue under the component's name; the multiplier
// of the perimeter is a number and a sign, and stays as it is.
TEST_F(AreaScreenTest, WordsComeFromTheCatalogueNumbersDoNot) {
    // The entries are in place before load(), ahead of any text the screen writes.
    p.texts.add("ControladorArea", "Pentagon Area", "Área del pentágono");
    p.texts.add("ControladorArea", "Pentagon Perimeter", "Perímetro del pentágono");
    p.texts.add("ControladorArea", "P=", "Pe=");
    // The same key under another component must not be found. Hexagon Area has no entry under
    // ControladorArea, so the title falls back to the key itself.
    p.texts.add("CalculadoraArea", "Hexagon Area", "under another component's name");
    load();
    p.call("ControladorArea.PressPen");
    EXPECT_EQ(screen().label("Name")->text(), "Área del pentágono");
    p.call("ControladorArea.PressHex");
    EXPECT_EQ(screen().label("Name")->text(), "Hexagon Area");
    setSwitch(false);
    p.call("ControladorArea.PressPen");
    EXPECT_EQ(screen().label("Name")->text(), "Perímetro del pentágono");
    EXPECT_EQ(screen().label("AP")->text(), "Pe=");
    EXPECT_EQ(screen().label("NumberTEXT")->text(), "5 x");
}

TEST_F(AreaScreenTest, NonSquarePerimeterShapesLeaveNumberTextAlone) {
    areaSwitch = false;
    load();
    // Gives the label a known multiplier first, so the loop can show that the five shapes outside
    // the "SP" panel neither clear nor replace it. The pentagon afterwards proves the label can
    // still change.
    p.call("ControladorArea.PressHex");
    EXPECT_EQ(screen().label("NumberTEXT")->text(), "6 x");
    for (const char* press : {"PressR", "PressC", "PressT", "PressTrap", "PressParal"}) {
        p.call(std::string("ControladorArea.") + press);
        EXPECT_EQ(screen().label("NumberTEXT")->text(), "6 x") << press;
    }
    p.call("ControladorArea.PressPen");
    EXPECT_EQ(screen().label("NumberTEXT")->text(), "5 x");
}

TEST_F(AreaScreenTest, DeactivateLeavesSecondPartsChooserAndLabelsAlone) {
    load();
    p.call("ControladorArea.CanvasShape");
    // One second part of each kind: Part2Tri is checked through its node's active state, Part2PSq
    // through its label's shown state. Deactivate clears the main panels and must touch neither.
    revealSecondPart("Part2Tri");
    revealSecondPart("Part2PSq");
    p.call("ControladorArea.Deactivate");
    EXPECT_TRUE(activePanels().empty());
    EXPECT_TRUE(screen().node("Part2Tri")->isActive());
    EXPECT_TRUE(screen().label("Part2PSq")->isShown());
    EXPECT_TRUE(screen().panel("FiguraCan")->isShown());
    EXPECT_EQ(screen().label("Name")->text(), "Triangle Area");
}

TEST_F(AreaScreenTest, MissingNumberTextEndsTheOperationKeepingWhatItDid) {
    omitted = {"NumberTEXT"};
    areaSwitch = false;
    load();
    // Loading without the label reports no error; the failure comes when PressS, in perimeter
    // mode, has to write "4 x" into it.
    ASSERT_TRUE(p.errors.lines.empty());
    p.call("ControladorArea.PressS");
    // Exactly one error for the press. The shape number, the panel and the hidden second part were
    // set before the failing write and are not rolled back.
    EXPECT_EQ(p.errors.lines.size(), 1u);
    EXPECT_EQ(controller().Figura, 2);
    EXPECT_EQ(activePanels(), std::vector<std::string>{"SP"});
    EXPECT_FALSE(screen().label("Part2PSq")->isShown());
    // Ended inside the first ChangeShape: no title, no chooser flip.
    EXPECT_EQ(screen().label("Name")->text(), "Triangle Perimeter");
    EXPECT_FALSE(screen().panel("FiguraCan")->isShown());
}

TEST_F(AreaScreenTest, BackKeyQuitsOnANewPressOnly) {
    // The key goes down on another screen and a frame passes, so it is already held when the area
    // screen starts.
    p.load("Inicio");
    p.backKey.hold();
    p.step();
    load();
    p.advance(0.5);
    EXPECT_FALSE(p.engine.hasQuit()) << "a key already held when the screen starts does nothing";
    // The release needs a frame of its own before the tap; otherwise the key would not be seen up
    // in between and the tap might not count as a new press.
    p.backKey.release();
    p.step();
    p.backKey.tap();
    p.step();
    EXPECT_TRUE(p.engine.hasQuit());
}

}  // namespace
}  // namespace area_test
