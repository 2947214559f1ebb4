// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/controlador_area.h"

#include <variant>

namespace app {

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

struct ShapeRow {
    const char* title;
    Ref<PictureAsset> ControladorArea::*picture;
    Vec3 scale;
    NodeField areaPanel;
    SecondPart areaPart;
    NodeField perimeterPanel;
    LabelField perimeterPart;
    // Written into "NumberTEXT" in perimeter mode; nullptr where nothing is written.
    const char* multiplier;
};

using Ctl = ControladorArea;
constexpr Vec3 kUsualScale{1.3f, 1.3f, 0.0f};

// Indexed by Figura - 1.
const ShapeRow kShapes[] = {
    {"Triangle", &Ctl::T, kUsualScale, &Ctl::Triangle, &Ctl::Part2Tri, &Ctl::TP, &Ctl::Part2PTri, nullptr},
    {"Square", &Ctl::SQ, kUsualScale, &Ctl::Square, &Ctl::Part2Sq, &Ctl::SP, &Ctl::Part2PSq, "4 x"},
    {"Rectangle", &Ctl::R, kUsualScale, &Ctl::RP, &Ctl::Part2Rp, &Ctl::RPR, &Ctl::Part2PRp, nullptr},
    {"Circle", &Ctl::C, kUsualScale, &Ctl::Circle, &Ctl::Part2Cir, &Ctl::CirP, &Ctl::Part2PCir, nullptr},
    {"Rhombus", &Ctl::RH, kUsualScale, &Ctl::Rhomb, &Ctl::Part2Rh, &Ctl::SP, &Ctl::Part2PSq, "4 x"},
    {"Pentagon", &Ctl::P, kUsualScale, &Ctl::PH, &Ctl::Part2Ph, &Ctl::SP, &Ctl::Part2PSq, "5 x"},
    {"Hexagon", &Ctl::H, kUsualScale, &Ctl::PH, &Ctl::Part2Ph, &Ctl::SP, &Ctl::Part2PSq, "6 x"},
    {"Trapezoid", &Ctl::TR, {2.85f, 1.3f, 0.0f}, &Ctl::Trap, &Ctl::Part2Trap, &Ctl::TRAPP, &Ctl::Part2PTra, nullptr},
    {"Paralleloid", &Ctl::PA, {1.6f, 1.3f, 0.0f}, &Ctl::RP, &Ctl::Part2Rp, &Ctl::RPR, &Ctl::Part2PRp, nullptr},
};

const ShapeRow* rowOf(std::int32_t figura) {
    if (figura < 1 || figura > 9) return nullptr;
    return &kShapes[figura - 1];
}

}  // namespace

void ControladorArea::declare(platform::Declaration& d) {
    d.field("FiguraCan", FiguraCan)
        .field("Shape", Shape)
        .field("ShapeObject", ShapeObject)
        .field("T", T)
        .field("SQ", SQ)
        .field("R", R)
        .field("C", C)
        .field("RH", RH)
        .field("P", P)
        .field("H", H)
        .field("TR", TR)
        .field("PA", PA)
        .field("Name", Name)
        .field("Part2Sq", Part2Sq)
        .field("Part2Rp", Part2Rp)
        .field("Part2Cir", Part2Cir)
        .field("Part2PTri", Part2PTri)
        .field("Part2PSq", Part2PSq)
        .field("Part2PRp", Part2PRp)
        .field("Part2PCir", Part2PCir)
        .field("Part2PTra", Part2PTra)
        .field("Triangle", Triangle)
        .field("Square", Square)
        .field("RP", RP)
        .field("Circle", Circle)
        .field("Rhomb", Rhomb)
        .field("PH", PH)
        .field("Trap", Trap)
        .field("TP", TP)
        .field("SP", SP)
        .field("RPR", RPR)
        .field("CirP", CirP)
        .field("TRAPP", TRAPP)
        .field("Part2Tri", Part2Tri)
        .field("Part2Rh", Part2Rh)
        .field("Part2Ph", Part2Ph)
        .field("Part2Trap", Part2Trap)
        .field("AP", AP)
        .field("ToggleA", ToggleA)
        .field("ToggleB", ToggleB);
    d.operation("PressT", [this] { PressT(); })
        .operation("PressS", [this] { PressS(); })
        .operation("PressR", [this] { PressR(); })
        .operation("PressC", [this] { PressC(); })
        .operation("PressRhomb", [this] { PressRhomb(); })
        .operation("PressPen", [this] { PressPen(); })
        .operation("PressHex", [this] { PressHex(); })
        .operation("PressTrap", [this] { PressTrap(); })
        .operation("PressParal", [this] { PressParal(); })
        .operation("NameSelect", [this] { NameSelect(); })
        .operation("Deactivate", [this] { Deactivate(); })
        .operation("CanvasShape", [this] { CanvasShape(); });
}

void ControladorArea::created() { registerSingleInstance(instance); }

void ControladorArea::start() {
    NameSelect();
    FiguraCan->setShown(false);
    Deactivate();
    Triangle->setActive(true);
}

void ControladorArea::frame() {
    if (backKey().pressedThisFrame()) quitApp();
}

void ControladorArea::PressT() { press(1); }
void ControladorArea::PressS() { press(2); }
void ControladorArea::PressR() { press(3); }
void ControladorArea::PressC() { press(4); }
void ControladorArea::PressRhomb() { press(5); }
void ControladorArea::PressPen() { press(6); }
void ControladorArea::PressHex() { press(7); }
void ControladorArea::PressTrap() { press(8); }
void ControladorArea::PressParal() { press(9); }

void ControladorArea::press(std::int32_t figura) {
    Figura = figura;
    Again();
}

void ControladorArea::Again() {
    ChangeShape();
    NameSelect();
    CanvasShape();
}

void ControladorArea::NameSelect() {
    Toggear();
    ResetName();
    Name->setText(Name->text() + (AoP ? " Area" : " Perimeter"));
}

void ControladorArea::Toggear() {
    AoP = ToggleA->isOn();
    AP->setText(AoP ? "A=" : "P=");
    ChangeShape();
}

void ControladorArea::ResetName() {
    const ShapeRow* row = rowOf(Figura);
    if (!row) return;
    Name->setText(row->title);
    Shape->setAsset(this->*(row->picture));
    ShapeObject->setLocalScale(row->scale);
}

void ControladorArea::ChangeShape() {
    Deactivate();
    const ShapeRow* row = rowOf(Figura);
    if (!row) return;
    if (AoP) {
        (this->*(row->areaPanel))->setActive(true);
        if (const auto* node = std::get_if<NodeField>(&row->areaPart))
            (this->*(*node))->setActive(false);
        else
            (this->*(std::get<LabelField>(row->areaPart)))->setShown(false);
        return;
    }
    (this->*(row->perimeterPanel))->setActive(true);
    (this->*(row->perimeterPart))->setShown(false);
    if (row->multiplier) find("NumberTEXT")->label()->setText(row->multiplier);
}

void ControladorArea::Deactivate() {
    for (NodeField panel : {&Ctl::Triangle, &Ctl::Square, &Ctl::RP, &Ctl::Circle, &Ctl::Rhomb, &Ctl::PH, &Ctl::Trap,
                            &Ctl::TP, &Ctl::SP, &Ctl::RPR, &Ctl::CirP, &Ctl::TRAPP})
        (this->*panel)->setActive(false);
}

void ControladorArea::CanvasShape() { FiguraCan->setShown(!FiguraCan->isShown()); }

}  // namespace app
