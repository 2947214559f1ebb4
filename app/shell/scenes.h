// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/component.h"

namespace app::shell {

// Navigation: buttons load screens by name; the back key held quits.
class Scenes : public platform::Component {
public:
    PASO_COMPONENT(Scenes)
    void declare(platform::Declaration& d) override;
    void frame() override;

    void SceneFractions();
    void SceneRuffini();
    void SceneSecondGrade();
    void SceneBack();
};

// Attached to scene objects by the design; does nothing.
class Fire : public platform::Component {
public:
    PASO_COMPONENT(Fire)
};

}  // namespace app::shell
