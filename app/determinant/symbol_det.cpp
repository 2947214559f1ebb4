// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/symbol_det.h"

#include "app/ads/ad_managers.h"

namespace app::determinant {

// Controls what the determinant screen shows around the calculation: the scheme's bars and step
// nodes, and which of two panels is in view. It starts with the scheme hidden and the step panel
// closed. CanvasActivador() then swaps the panels, taking the banner and the screen orientation
// with them, and the back key either goes through that same swap or quits.
void SymbolDet::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(Bar))
        .field(PASO_FIELD(Bar2))
        .field(PASO_FIELD(Bar3))
        .field(PASO_FIELD(Bar4))
        .field(PASO_FIELD(Bar5))
        .field(PASO_FIELD(Bar6))
        .field(PASO_FIELD(CanvasInicio))
        .field(PASO_FIELD(StepCanvas))
        .field(PASO_FIELD(Steps))
        .field(PASO_FIELD(ScrollTotal));
    d.operation(PASO_OPERATION(HideBars))
        .operation(PASO_OPERATION(SimbolosON))
        .operation(PASO_OPERATION(CanvasActivador));
}

void SymbolDet::created() { registerSingleInstance(); }

void SymbolDet::start() {
    HideBars();
    StepCanvas->setShown(false);
}

void SymbolDet::frame() {
    // A new press only: a key held since the step panel was left must not quit.
    if (!backKey().pressedThisFrame()) return;
    // From the step panel the key only leads back to the first panel; quitting takes another press
    // there.
    if (CanvasInicio->isShown())
        quitApp();
    else
        CanvasActivador();
}

// Hides the same eight elements that workScheme() reveals by name, so the two lists should change
// together.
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

// CanvasInicio alone decides the direction, so its state must stay opposite to StepCanvas: the
// step panel is landscape without a banner, the first panel portrait with one.
void SymbolDet::CanvasActivador() {
    // The placement comes first: without it the panels stay as they are.
    if (CanvasInicio->isShown()) {
        instance<ads::AdManagerSarrus>()->HideBanner();
        StepCanvas->setShown(true);
        CanvasInicio->setShown(false);
        display().setOrientation(platform::ScreenOrientation::LandscapeLeft);
    } else {
        instance<ads::AdManagerSarrus>()->RequestBanner();
        CanvasInicio->setShown(true);
        StepCanvas->setShown(false);
        display().setOrientation(platform::ScreenOrientation::Portrait);
    }
}

}  // namespace app::determinant
