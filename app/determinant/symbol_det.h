// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/component.h"

namespace app::determinant {

// The determinant screen's two panels, the pictures of the worked solution, and the back key:
// from the step panel it returns to the start panel, from the start panel it quits.
class SymbolDet : public platform::Component {
public:
    PASO_COMPONENT(SymbolDet)

    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;
    void frame() override;

    void HideBars();
    void SimbolosON();
    void CanvasActivador();

private:
    void showBars(bool shown);

    platform::Ref<platform::Picture> Bar;
    platform::Ref<platform::Picture> Bar2;
    platform::Ref<platform::Picture> Bar3;
    platform::Ref<platform::Picture> Bar4;
    platform::Ref<platform::Picture> Bar5;
    platform::Ref<platform::Picture> Bar6;
    platform::Ref<platform::Panel> CanvasInicio;
    platform::Ref<platform::Panel> StepCanvas;
    platform::Ref<platform::SceneNode> Steps;
    platform::Ref<platform::SceneNode> ScrollTotal;
};

}  // namespace app::determinant
