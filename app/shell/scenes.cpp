// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/scenes.h"

namespace app {

void Scenes::declare(platform::Declaration& d) {
    d.operation("SceneFractions", [this] { SceneFractions(); })
        .operation("SceneRuffini", [this] { SceneRuffini(); })
        .operation("SceneSecondGrade", [this] { SceneSecondGrade(); })
        .operation("SceneBack", [this] { SceneBack(); });
}

void Scenes::frame() {
    if (backKey().held()) quitApp();
}

void Scenes::SceneFractions() { loadScreen("ResolverFracciones"); }
void Scenes::SceneRuffini() { loadScreen("EscenaRufinni"); }
void Scenes::SceneSecondGrade() { loadScreen("EscenaSegundoGrado"); }
void Scenes::SceneBack() { loadScreen("Inicio"); }

}  // namespace app
