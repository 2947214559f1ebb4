// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <initializer_list>

#include "platform/component.h"

namespace app::ruffini {

// Shows and hides the lines and signs of the first division table.
class SymbolControllerRuffini : public platform::Component {
public:
    PASO_COMPONENT(SymbolControllerRuffini)
    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;

    void QuitarSimbolos();
    void SimbolosGrado6();
    void SimbolosGrado5();
    void SimbolosGrado4();
    void SimbolosGrado3();
    void ReStart();

    platform::Ref<platform::Label> Textoh, Textoj, Textol, Texton, Textop, Textor, Textoa, Textoi, Textok, Textom,
        Textoo, Textoq, Textos;

private:
    void setShown(std::initializer_list<platform::Ref<platform::Label>*> labels, bool shown);
    void showAll(bool shown);
};

}  // namespace app::ruffini
