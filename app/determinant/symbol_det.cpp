// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/symbol_det.h"

#include "app/ads/ad_managers.h"

namespace app {

void SymbolDet::declare(platform::Declaration& d) {
    d.field("Bar", Bar)
        .field("Bar2", Bar2)
        .field("Bar3", Bar3)
        .field("Bar4", Bar4)
        .field("Bar5", Bar5)
        .field("Bar6", Bar6)
        .field("CanvasInicio", CanvasInicio)
        .field("StepCanvas", StepCanvas)
        .field("Steps", Steps)
        .field("ScrollTotal", ScrollTotal);
    d.operation("HideBars", [this] { HideBars(); })
        .operation("SimbolosON", [this] { SimbolosON(); })
        .operation("CanvasActivador", [this] { CanvasActivador(); });
}

void SymbolDet::created() { registerSingleInstance(instance); }

void SymbolDet::start() {
    HideBars();
    StepCanvas->setShown(false);
}

void SymbolDet::frame() {
    // A new press only: a key held since the step panel was left must not quit.
    if (!backKey().pressedThisFrame()) return;
    if (CanvasInicio->isShown())
        quitApp();
    else
        CanvasActivador();
}

void SymbolDet::HideBars() {
    showBars(false);
    Steps->setActive(false);
    ScrollTotal->setActive(false);
}

void SymbolDet::SimbolosON() {
    showBars(true);
    Steps->setActive(true);
    ScrollTotal->setActive(true);
}

void SymbolDet::showBars(bool shown) {
    Bar->setShown(shown);
    Bar2->setShown(shown);
    Bar3->setShown(shown);
    Bar4->setShown(shown);
    Bar5->setShown(shown);
    Bar6->setShown(shown);
}

void SymbolDet::CanvasActivador() {
    // The placement comes first: without it the panels stay as they are.
    if (CanvasInicio->isShown()) {
        AdManagerSarrus::instance->HideBanner();
        StepCanvas->setShown(true);
        CanvasInicio->setShown(false);
        display().setOrientation(platform::ScreenOrientation::LandscapeLeft);
    } else {
        AdManagerSarrus::instance->RequestBanner();
        CanvasInicio->setShown(true);
        StepCanvas->setShown(false);
        display().setOrientation(platform::ScreenOrientation::Portrait);
    }
}

}  // namespace app
