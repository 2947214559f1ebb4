// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/component.h"

namespace app::ruffini {

// The lines and signs of the first division table, which the first division shows for its
// degree and a new degree hides.
class SymbolControllerRuffini : public platform::Component {
public:
    PASO_COMPONENT(SymbolControllerRuffini)
    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;

    void QuitarSimbolos();
    // The rows a degree reaches, as its first division shows them.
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
    void showForDegree(std::int32_t degree);
};

}  // namespace app::ruffini
