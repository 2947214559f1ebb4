// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/controlador_area.h"

#include <string>
#include <variant>

namespace app::area {

namespace {

using platform::Label;
using platform::PictureAsset;
using platform::Ref;
using platform::SceneNode;
using platform::Vec3;

using NodeField = Ref<SceneNode> ControladorArea::*;
using LabelField = Ref<Label> ControladorArea::*;
// A second part is either a node (deactivated to hide) or a label (hidden).
using SecondPart = std::variant<NodeField, LabelField>;

// Drives the area screen from one table: a row holds what one shape needs in both modes, with
// member pointers naming the controller's own references. A press stores the shape number in
// Figura, then the row for it supplies title, picture, scale and panels, while AoP, read from
// ToggleA, picks the area or the perimeter half. Each refresh turns all the panels off before it
// turns one on, because several rows share a panel. A new shape therefore needs a row, a press
// method with the matching number, and any new panel listed in Deactivate().
struct ShapeRow {
    const char* title;
    const char* areaTitle;
    const char* perimeterTitle;
    Ref<PictureAsset> ControladorArea::*picture;
    Vec3 scale;
    NodeField areaPanel;
    SecondPart areaPart;
    NodeField perimeterPanel;
    LabelField perimeterPart;
    // The perimeter is this many times the side, written into "NumberTEXT"; 0 where the sides differ.
    std::int32_t equalSides;
};

using Ctl = ControladorArea;
// The trapezoid and paralleloid rows bring their own scale, wider in x only (2.85 and 1.6), so
// ResetName() has to set the scale on each change of shape.
constexpr Vec3 kUsualScale{1.3f, 1.3f, 0.0f};

// Indexed by Figura - 1.
const ShapeRow kShapes[] = {
    {PASO_TEXT("ControladorArea", "Triangle"), PASO_TEXT("ControladorArea", "Triangle Area"),
     PASO_TEXT("ControladorArea", "Triangle Perimeter"), &Ctl::T, kUsualScale, &Ctl::Triangle, &Ctl::Part2Tri, &Ctl::TP,
     &Ctl::Part2PTri, 0},
    {PASO_TEXT("ControladorArea", "Square"), PASO_TEXT("ControladorArea", "Square Area"),
     PASO_TEXT("ControladorArea", "Square Perimeter"), &Ctl::SQ, kUsualScale, &Ctl::Square, &Ctl::Part2Sq, &Ctl::SP,
     &Ctl::Part2PSq, 4},
    {PASO_TEXT("ControladorArea", "Rectangle"), PASO_TEXT("ControladorArea", "Rectangle Area"),
     PASO_TEXT("ControladorArea", "Rectangle Perimeter"), &Ctl::R, kUsualScale, &Ctl::RP, &Ctl::Part2Rp, &Ctl::RPR,
     &Ctl::Part2PRp, 0},
    {PASO_TEXT("ControladorArea", "Circle"), PASO_TEXT("ControladorArea", "Circle Area"),
     PASO_TEXT("ControladorArea", "Circle Perimeter"), &Ctl::C, kUsualScale, &Ctl::Circle, &Ctl::Part2Cir, &Ctl::CirP,
     &Ctl::Part2PCir, 0},
    {PASO_TEXT("ControladorArea", "Rhombus"), PASO_TEXT("ControladorArea", "Rhombus Area"),
     PASO_TEXT("ControladorArea", "Rhombus Perimeter"), &Ctl::RH, kUsualScale, &Ctl::Rhomb, &Ctl::Part2Rh, &Ctl::SP,
     &Ctl::Part2PSq, 4},
    {PASO_TEXT("ControladorArea", "Pentagon"), PASO_TEXT("ControladorArea", "Pentagon Area"),
     PASO_TEXT("ControladorArea", "Pentagon Perimeter"), &Ctl::P, kUsualScale, &Ctl::PH, &Ctl::Part2Ph, &Ctl::SP,
     &Ctl::Part2PSq, 5},
    {PASO_TEXT("ControladorArea", "Hexagon"), PASO_TEXT("ControladorArea", "Hexagon Area"),
     PASO_TEXT("ControladorArea", "Hexagon Perimeter"), &Ctl::H, kUsualScale, &Ctl::PH, &Ctl::Part2Ph, &Ctl::SP,
     &Ctl::Part2PSq, 6},
    {PASO_TEXT("ControladorArea", "Trapezoid"),
     PASO_TEXT("ControladorArea", "Trapezoid Area"),
     PASO_TEXT("ControladorArea", "Trapezoid Perimeter"),
     &Ctl::TR,
     {2.85f, 1.3f, 0.0f},
     &Ctl::Trap,
     &Ctl::Part2Trap,
     &Ctl::TRAPP,
     &Ctl::Part2PTra,
     0},
    {PASO_TEXT("ControladorArea", "Paralleloid"),
     PASO_TEXT("ControladorArea", "Paralleloid Area"),
     PASO_TEXT("ControladorArea", "Paralleloid Perimeter"),
     &Ctl::PA,
     {1.6f, 1.3f, 0.0f},
     &Ctl::RP,
     &Ctl::Part2Rp,
     &Ctl::RPR,
     &Ctl::Part2PRp,
     0},
};

// Figura counts from 1 and the table from 0: 1 gives kShapes[0], 9 gives kShapes[8], while 0 or 10
// gives null, which callers must test. The upper bound has to follow the number of rows.
const ShapeRow* rowOf(std::int32_t figura) {
    if (figura < 1 || figura > 9) return nullptr;
    return &kShapes[figura - 1];
}

}  // namespace

// An unknown number gives 0, the same answer as a shape whose sides differ: 6 gives 5, but 3 and
// 12 both give 0.
std::int32_t equalSides(std::int32_t figura) {
    const ShapeRow* row = rowOf(figura);
    return row ? row->equalSides : 0;
}

// Figura and AoP are left out: the press methods set the first, and Toggear() reads the second
// from ToggleA.
void ControladorArea::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(FiguraCan))
        .field(PASO_FIELD(Shape))
        .field(PASO_FIELD(ShapeObject))
        .field(PASO_FIELD(T))
        .field(PASO_FIELD(SQ))
        .field(PASO_FIELD(R))
        .field(PASO_FIELD(C))
        .field(PASO_FIELD(RH))
        .field(PASO_FIELD(P))
        .field(PASO_FIELD(H))
        .field(PASO_FIELD(TR))
        .field(PASO_FIELD(PA))
        .field(PASO_FIELD(Name))
        .field(PASO_FIELD(Part2Sq))
        .field(PASO_FIELD(Part2Rp))
        .field(PASO_FIELD(Part2Cir))
        .field(PASO_FIELD(Part2PTri))
        .field(PASO_FIELD(Part2PSq))
        .field(PASO_FIELD(Part2PRp))
        .field(PASO_FIELD(Part2PCir))
        .field(PASO_FIELD(Part2PTra))
        .field(PASO_FIELD(Triangle))
        .field(PASO_FIELD(Square))
        .field(PASO_FIELD(RP))
        .field(PASO_FIELD(Circle))
        .field(PASO_FIELD(Rhomb))
        .field(PASO_FIELD(PH))
        .field(PASO_FIELD(Trap))
        .field(PASO_FIELD(TP))
        .field(PASO_FIELD(SP))
        .field(PASO_FIELD(RPR))
        .field(PASO_FIELD(CirP))
        .field(PASO_FIELD(TRAPP))
        .field(PASO_FIELD(Part2Tri))
        .field(PASO_FIELD(Part2Rh))
        .field(PASO_FIELD(Part2Ph))
        .field(PASO_FIELD(Part2Trap))
        .field(PASO_FIELD(AP))
        .field(PASO_FIELD(ToggleA))
        .field(PASO_FIELD(ToggleB));
    d.operation(PASO_OPERATION(PressT))
        .operation(PASO_OPERATION(PressS))
        .operation(PASO_OPERATION(PressR))
        .operation(PASO_OPERATION(PressC))
        .operation(PASO_OPERATION(PressRhomb))
        .operation(PASO_OPERATION(PressPen))
        .operation(PASO_OPERATION(PressHex))
        .operation(PASO_OPERATION(PressTrap))
        .operation(PASO_OPERATION(PressParal))
        .operation(PASO_OPERATION(NameSelect))
        .operation(PASO_OPERATION(Deactivate))
        .operation(PASO_OPERATION(CanvasShape));
}

void ControladorArea::created() { registerSingleInstance(); }

// NameSelect() fills title, prefix and picture for the initial Figura, 1. The chooser must start
// hidden because CanvasShape() only flips it: the first call then opens it.
void ControladorArea::start() {
    NameSelect();
    FiguraCan->setShown(false);
    Deactivate();
    Triangle->setActive(true);
}

void ControladorArea::frame() {
    if (backKey().pressedThisFrame()) quitApp();
}

// The number passed by each of these is the shape's position in kShapes, counted from 1, so
// reordering the rows means renumbering here.
void ControladorArea::PressT() { press(1); }
void ControladorArea::PressS() { press(2); }
void ControladorArea::PressR() { press(3); }
void ControladorArea::PressC() { press(4); }
void ControladorArea::PressRhomb() { press(5); }
void ControladorArea::PressPen() { press(6); }
void ControladorArea::PressHex() { press(7); }
void ControladorArea::PressTrap() { press(8); }
void ControladorArea::PressParal() { press(9); }

// Figura is set first because everything Again() calls looks its row up through it.
void ControladorArea::press(std::int32_t figura) {
    Figura = figura;
    Again();
}

// NameSelect() reads the switch and runs ChangeShape() again through Toggear(), so the panel left
// active follows the switch and not the AoP held before. CanvasShape() flips the chooser, which
// closes it when the press came from the open chooser.
void ControladorArea::Again() {
    ChangeShape();
    NameSelect();
    CanvasShape();
}

// Toggear() has to run first, since the title depends on AoP. For Figura 2 with ToggleA on,
// ResetName() writes "Square" and the row's full title then replaces it with "Square Area".
void ControladorArea::NameSelect() {
    Toggear();
    ResetName();
    // Whole titles, not a title and a word, so that a language may word each its own way.
    if (const ShapeRow* row = rowOf(Figura))
        Name->setText(tr(AoP ? row->areaTitle : row->perimeterTitle));
    else
        Name->setText(Name->text() + (AoP ? tr(" Area") : tr(" Perimeter")));
}

void ControladorArea::Toggear() {
    AoP = ToggleA->isOn();
    AP->setText(AoP ? tr("A=") : tr("P="));
    // A calculation's message may have hidden it; a new shape or mode starts without one.
    AP->setShown(true);
    // Needs the AoP just read, as it chooses between the area and perimeter panels.
    ChangeShape();
}

// For an unknown shape the title, picture and scale all stay as they were.
void ControladorArea::ResetName() {
    const ShapeRow* row = rowOf(Figura);
    if (!row) return;
    Name->setText(tr(row->title));
    Shape->setAsset(this->*(row->picture));
    ShapeObject->setLocalScale(row->scale);
}

// Panels are cleared first because the next one may belong to another row too: shapes 3 and 9
// share RP and RPR, 6 and 7 share PH. With an unknown shape no panel is left active.
void ControladorArea::ChangeShape() {
    Deactivate();
    const ShapeRow* row = rowOf(Figura);
    if (!row) return;
    if (AoP) {
        (this->*(row->areaPanel))->setActive(true);
        // The type of the row's member decides the branch: Part2Tri is a node, Part2Sq a label.
        if (const auto* node = std::get_if<NodeField>(&row->areaPart))
            (this->*(*node))->setActive(false);
        else
            (this->*(std::get<LabelField>(row->areaPart)))->setShown(false);
        return;
    }
    (this->*(row->perimeterPanel))->setActive(true);
    (this->*(row->perimeterPart))->setShown(false);
    // Shapes 2, 5, 6 and 7 share the SP panel, so its multiplier is rewritten each time: "4 x" for
    // the square, "6 x" for the hexagon.
    if (row->equalSides != 0) find("NumberTEXT")->label()->setText(std::to_string(row->equalSides) + " x");
}

// Covers the seven area panels and the five perimeter ones. A panel missing from this list would
// stay active beside the next shape's. The second parts inside the panels are not touched.
void ControladorArea::Deactivate() {
    for (NodeField panel : {&Ctl::Triangle, &Ctl::Square, &Ctl::RP, &Ctl::Circle, &Ctl::Rhomb, &Ctl::PH, &Ctl::Trap,
                            &Ctl::TP, &Ctl::SP, &Ctl::RPR, &Ctl::CirP, &Ctl::TRAPP})
        (this->*panel)->setActive(false);
}

void ControladorArea::CanvasShape() { FiguraCan->setShown(!FiguraCan->isShown()); }

}  // namespace app::area
