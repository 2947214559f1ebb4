// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/quadratic/root_check.h"
#include "app/ruffini/hand_over.h"
#include "app/shell/calculator.h"
#include "app/shell/exact.h"
#include "app/shell/number_text.h"
#include "platform/working.h"

namespace app::quadratic {

// The quadratic screen's controller: captures a, b and c, solves a x² + b x + c = 0 step by
// step on the button, and toggles between the worked roots and their decimal values.
class CalculadoraSegundoGrado : public shell::Calculator {
public:
    PASO_COMPONENT(CalculadoraSegundoGrado)

    void declare(platform::Declaration& d) override;
    void frame() override;
    // Opened from the Ruffini screen with the quotient of degree 2 it left: a, b and c are typed
    // in for the pupil, who solves as usual; with the polynomial divided and its roots, the
    // answer also factorises that polynomial, and the way back to the division is shown.
    void start() override;

    void Selecte();
    void Selecte2();
    void Actualizar();
    void ConvertirAdouble();
    void AplicarEcuacion();
    void ShowResults();
    // Back to the Ruffini screen, its working as it was when the quotient was handed over.
    void BackToDivision();

    // For tests.
    int solvePresses() const { return Reseñador; }

    bool Results = false;

    // Elements of the screen design, each bound by its name.
    platform::Ref<platform::EntryField> aText;
    platform::Ref<platform::Label> aNumber2, aNumber3;
    platform::Ref<platform::EntryField> bText;
    platform::Ref<platform::Label> bNumber2, bNumber3;
    platform::Ref<platform::EntryField> cText;
    platform::Ref<platform::Label> cNumber2;
    platform::Ref<platform::Label> dNumber, dNumber2, dNumber3, dNumber4;
    platform::Ref<platform::Label> eNumber;
    platform::Ref<platform::Label> fNumber;
    platform::Ref<platform::Label> gNumber, gNumber2, gNumber3, gNumber4, gNumber5, gNumber6;
    platform::Ref<platform::Label> hNumber;
    platform::Ref<platform::Label> iNumber, iNumber2;
    platform::Ref<platform::Label> jNumber;
    platform::Ref<platform::Label> kNumber, kNumber2;
    platform::Ref<platform::Label> lNumber;
    platform::Ref<platform::Label> mNumber, mNumber2;
    platform::Ref<platform::Label> Result1;
    platform::Ref<platform::Label> Result2;
    platform::Ref<platform::Label> SimboloPosNe;
    platform::Ref<platform::PictureAsset> Bien, Mal;
    platform::Ref<platform::Label> answerLine;
    // Each rational root put back into the equation, under the answer line.
    platform::Ref<platform::Label> checkLine1, checkLine2;
    // Only for a quotient handed over by the Ruffini screen: the polynomial divided as a
    // product and its real roots, and the button back to the division.
    platform::Ref<platform::Label> factorisedLine, realRootsLine;
    platform::Ref<platform::Panel> backToDivision;

protected:
    void setWorkingField(const platform::FieldSetting& setting) override;

private:
    // "b is too large to work with" for the first coefficient beyond the double range.
    std::optional<std::string> outOfRangeMessage() const;
    // A press that writes no formula: the working hidden at once.
    void presentCleared(platform::Working working);
    // With a polynomial handed over, each working clears the factorisation's lines, and one
    // that solves the quotient as handed over writes them and adds them to its answer: the
    // entry "factorised" (the line, then the product with the parts "lead", one "root" per
    // linear factor whose text is its power, and the coefficients "quadratic") and the entry
    // "realRoots" (see FactorisationLines).
    void addFactorisation(platform::Working& working) const;
    // The words of a check by substitution in the screen's language.
    CheckTexts checkTexts() const;

    // What the Ruffini screen handed over beyond a, b and c: the polynomial it divided, the
    // roots it found, and its record to hand back.
    std::optional<ruffini::QuotientHandOver> divided_;

    // Set by the working where the results toggle reads them.
    bool Controller = false;
    bool Slides = false;
    double R1 = 0, R2 = 0;
    int Reseñador = 0;

    std::optional<std::string> aNumber, bNumber, cNumber;
    // The coefficients as read: a, b and c are their doubles.
    shell::TypedNumber aTyped, bTyped, cTyped;
    double a = 0, b = 0, c = 0;
};

}  // namespace app::quadratic
