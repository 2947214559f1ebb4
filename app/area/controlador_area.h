// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>

#include "platform/component.h"

namespace app::area {

// The area screen's shape and mode selection: title, picture, prefix, the input panel of
// the chosen shape and mode, and the shape chooser layer.
class ControladorArea : public platform::Component {
public:
    PASO_COMPONENT(ControladorArea)

    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;
    void frame() override;

    void PressT();
    void PressS();
    void PressR();
    void PressC();
    void PressRhomb();
    void PressPen();
    void PressHex();
    void PressTrap();
    void PressParal();
    void NameSelect();
    void Deactivate();
    void CanvasShape();

    // Set by the screen design; read by CalculadoraArea.
    platform::Ref<platform::Panel> FiguraCan;
    platform::Ref<platform::Picture> Shape;
    platform::Ref<platform::SceneNode> ShapeObject;
    std::int32_t Figura = 1;
    platform::Ref<platform::PictureAsset> T, SQ, R, C, RH, P, H, TR, PA;
    platform::Ref<platform::Label> Name;
    platform::Ref<platform::Label> Part2Sq, Part2Rp, Part2Cir;
    platform::Ref<platform::Label> Part2PTri, Part2PSq, Part2PRp, Part2PCir, Part2PTra;
    platform::Ref<platform::SceneNode> Triangle, Square, RP, Circle, Rhomb, PH, Trap;
    platform::Ref<platform::SceneNode> TP, SP, RPR, CirP, TRAPP;
    platform::Ref<platform::SceneNode> Part2Tri, Part2Rh, Part2Ph, Part2Trap;
    platform::Ref<platform::Label> AP;
    bool AoP = true;
    platform::Ref<platform::Switch> ToggleA;
    platform::Ref<platform::Switch> ToggleB;

private:
    void press(std::int32_t figura);
    void Again();
    void Toggear();
    void ResetName();
    void ChangeShape();
};

// How many equal sides the perimeter of shape `figura` multiplies; 0 where its sides differ.
std::int32_t equalSides(std::int32_t figura);

}  // namespace app::area
