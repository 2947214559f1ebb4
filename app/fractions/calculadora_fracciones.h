// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace app::fractions {

// The fractions screen's controller: a/b (op) c/d, worked step by step and simplified by
// small common factors.
class CalculadoraFracciones : public platform::Component {
public:
    PASO_COMPONENT(CalculadoraFracciones)

    void declare(platform::Declaration& d) override;
    void start() override;

    void Operaciones();
    void ActualizarNumeros();
    void ConvertirAint();
    void Resolver();

    platform::Ref<platform::Label> SimboloPrincipal;
    platform::Ref<platform::ChoiceList> Operacion;
    platform::Ref<platform::EntryField> aText, bText, cText, dText;
    platform::Ref<platform::Label> eNumber, fNumber, gNumber, hNumber, iNumber, jNumber, kNumber, lNumber, mNumber;

    // For tests: what the worked solution holds.
    struct Values {
        double a, b, c, d, e, f, g, h, i, j, k, l, m;
    };
    Values values() const { return {a, b, c, d, e, f, g, h, i, j, k, l, m}; }
    std::int32_t operationType() const { return TipoOperacion; }
    std::int32_t solvePresses() const { return Resenador; }

private:
    void DisableSymbol();
    void Simplificar();
    void Simplificar2();
    void showReduced() const;
    // Step 8 of an addition or subtraction: j, and the sign between the two factors.
    void combineDenominators(bool sameDenominator);
    void show(const platform::Ref<platform::Label>& label, double value) const;

    platform::StepRoutine Multiply();
    platform::StepRoutine Addition();
    platform::StepRoutine Substraction();
    platform::StepRoutine Divide();

    std::int32_t Resenador = 0;
    std::int32_t TipoOperacion = 0;
    std::string aNumber, bNumber, cNumber, dNumber;
    double a = 0, b = 0, c = 0, d = 0;
    double e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, k = 0, l = 0, m = 0;
};

}  // namespace app::fractions
