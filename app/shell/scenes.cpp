// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/scenes.h"

namespace app::shell {

// Ties four operations, registered in declare, to the screens they load: each handler passes one
// fixed screen name to loadScreen and keeps no state. frame works apart from them, polling the
// back key on each call.
void Scenes::declare(platform::Declaration& d) {
    d.operation(PASO_OPERATION(SceneFractions))
        .operation(PASO_OPERATION(SceneRuffini))
        .operation(PASO_OPERATION(SceneSecondGrade))
        .operation(PASO_OPERATION(SceneBack));
}

void Scenes::frame() {
    if (backKey().held()) quitApp();
}

void Scenes::SceneFractions() { loadScreen("ResolverFracciones"); }
void Scenes::SceneRuffini() { loadScreen("EscenaRufinni"); }
void Scenes::SceneSecondGrade() { loadScreen("EscenaSegundoGrado"); }
void Scenes::SceneBack() { loadScreen("Inicio"); }

}  // namespace app::shell
