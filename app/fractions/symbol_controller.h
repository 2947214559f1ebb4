// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"

namespace app::fractions {

// The signs and fraction bars of the worked solution, all hidden between two solutions.
inline constexpr std::array<const char*, 10> kSolutionSigns{
    "Slide1",        "Slide2",        "Slide3",        "Slide4",      "SimboloIgual1",
    "SimboloIgual2", "SimboloIgual3", "SimboloIgual4", "SimboloSuma", "SimboloMultiplicar"};
// Those a solution shows: Slide1 belongs to no operation's solution.
inline constexpr std::array<const char*, 9> kShownSigns{"Slide2",        "Slide3",        "Slide4",
                                                        "SimboloIgual1", "SimboloIgual2", "SimboloIgual3",
                                                        "SimboloIgual4", "SimboloSuma",   "SimboloMultiplicar"};

// The signs and fraction bars of the fractions screen's worked solution, shown and hidden
// as a group. Also quits on a held back key.
class SymbolController : public platform::Component {
public:
    PASO_COMPONENT(SymbolController)

    void declare(platform::Declaration& d) override;
    void created() override;
    void start() override;
    void frame() override;

    void DesactivarSimbolos();
    void SimbolosSumar();
    void SimbolosMultiplicar();
    void SimbolosRestar();

    platform::Ref<platform::Picture> Slide1, Slide2, Slide3, Slide4;
    platform::Ref<platform::Label> SimboloIgual1, SimboloIgual2, SimboloIgual3, SimboloIgual4;
    platform::Ref<platform::Label> SimboloSuma;
    platform::Ref<platform::Label> SimboloMultiplicar;

private:
    void setShown(std::string_view name, bool shown);
    // The signs of a solution shown, `sign` between the two terms.
    void showSigns(const char* sign);
};

}  // namespace app::fractions
