// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/component.h"

namespace app::quadratic {

// Shows and hides the panels, root signs, fraction bars and messages of the worked
// quadratic solution. Its fields are public: the controller and its step routine drive them.
class SymbolControllerSegundoGrado : public platform::Component {
public:
    PASO_COMPONENT(SymbolControllerSegundoGrado)

    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;

    void DeshabilitarRaices();
    void DeshabilitarTODO();

    platform::Ref<platform::Panel> SegundaParte;
    platform::Ref<platform::Panel> TerceraParte;
    platform::Ref<platform::Panel> CuartaParte;
    platform::Ref<platform::Panel> QuintaParte;
    platform::Ref<platform::Panel> SextaParte;
    platform::Ref<platform::Picture> SimboloBien;
    platform::Ref<platform::Label> OneSolution;
    platform::Ref<platform::Label> NoSolution;
    platform::Ref<platform::Label> AEqualNull;
    platform::Ref<platform::Picture> Raiz1;
    platform::Ref<platform::Picture> Raiz2;
    platform::Ref<platform::Picture> Raiz3;
    platform::Ref<platform::Picture> Raiz4;
    platform::Ref<platform::Picture> Raiz5;
    platform::Ref<platform::Picture> Raiz6;
    platform::Ref<platform::Picture> Slide1;
    platform::Ref<platform::Picture> Slide2;
};

}  // namespace app::quadratic
