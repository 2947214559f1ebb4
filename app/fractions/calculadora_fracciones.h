// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/fractions/answer_line.h"
#include "app/shell/calculator.h"

namespace app::fractions {

// The fractions screen's controller: a/b (op) c/d, worked step by step and simplified by
// small common factors.
class CalculadoraFracciones : public shell::Calculator {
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
    platform::Ref<platform::Label> answerLine;

    // For tests: what the worked solution holds.
    struct Values {
        double a, b, c, d, e, f, g, h, i, j, k, l, m;
    };
    Values values() const { return {a, b, c, d, e, f, g, h, i, j, k, l, m}; }
    std::int32_t operationType() const { return TipoOperacion; }
    std::int32_t solvePresses() const { return Resenador; }

    // The terms read and the working's values, at the steps that set them.
    void setWorkingField(const platform::FieldSetting& setting) override;

private:
    void DisableSymbol();
    // Empties the value labels of the last solution.
    void clearValues();
    // "b is too large to work with" for the first term beyond the double range.
    std::optional<std::string> outOfRangeMessage() const;

    std::int32_t Resenador = 0;
    std::int32_t TipoOperacion = 0;
    std::string aNumber, bNumber, cNumber, dNumber;
    double a = 0, b = 0, c = 0, d = 0;
    // a to d as read: their doubles beside the digits' exact values.
    shell::TypedNumber aTyped, bTyped, cTyped, dTyped;
    // The values of the working, each set at the step that shows it.
    double e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, k = 0, l = 0, m = 0;
};

}  // namespace app::fractions
