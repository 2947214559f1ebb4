// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <string>

#include "app/shell/calculator.h"

namespace app::ruffini {

// The Ruffini screen's controller: degree choice, captured coefficients and trial roots,
// the divisor lists and the synthetic divisions, one value at a time.
class CalculadoraRuffini : public shell::Calculator {
public:
    PASO_COMPONENT(CalculadoraRuffini)
    void declare(platform::Declaration& d) override;
    void start() override;

    void GradosActualizar();
    void Actualizar();
    void ConvertirAdouble();
    void HideCanvas();
    void AplicarEcuacion();
    void DividirP();
    void DividirQ();

    platform::StepRoutine DivisoresDeP(double Dp);
    platform::StepRoutine DivisoresDeQ(double Dq);

    platform::StepRoutine GradoSeis();
    platform::StepRoutine GradoCinco();
    platform::StepRoutine GradoCuatro();
    platform::StepRoutine GradoTres();
    platform::StepRoutine GradoSeis2();
    platform::StepRoutine GradoSeis3();
    platform::StepRoutine GradoSeis4();
    platform::StepRoutine GradoCinco2();
    platform::StepRoutine GradoCinco3();
    platform::StepRoutine GradoCuatro2();

    // Where each list's start position and run live; the lists never share them, so runs
    // of the two lists can overlap without moving each other's entries.
    struct DivisorList {
        const char* nodeName;
        platform::Vec3 start;
        // Where the next entry is placed.
        platform::Vec3 Divisores;
        // Raised by every new run; an older run that sees another number has been replaced.
        std::uint64_t run = 0;
    };

    std::int32_t NumeroDeGrado = 6;
    std::int32_t Solucion = 0;

    platform::Ref<platform::ChoiceList> Grados;
    platform::Ref<platform::Panel> QuintoGradoCanvas, CuartoGradoCanvas, TercerGradoCanvas;

    platform::Ref<platform::EntryField> xText, x1Text, x2Text, x3Text;
    std::string xNumberString, x1NumberString, x2NumberString, x3NumberString;
    double x = 0, x1 = 0, x2 = 0, x3 = 0;

    platform::Ref<platform::EntryField> aText, bText, cText, dText, eText, fText, gText;
    std::string aNumberString, bNumberString, cNumberString, dNumberString, eNumberString, fNumberString, gNumberString;
    platform::Ref<platform::Label> aNumber, aNumber2, aNumber3, aNumber4;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;

    // First division: products, then running sums.
    platform::Ref<platform::Label> hNumber, jNumber, lNumber, nNumber, pNumber, rNumber;
    double h = 0, j = 0, l = 0, n = 0, p = 0, r = 0;
    platform::Ref<platform::Label> iNumber, kNumber, mNumber, oNumber, qNumber, sNumber;
    double i = 0, k = 0, m = 0, o = 0, q = 0, s = 0;

    // Second division.
    platform::Ref<platform::Label> tNumber, uNumber, vNumber, wNumber, yNumber;
    double t = 0, u = 0, v = 0, w = 0, y = 0;
    platform::Ref<platform::Label> ax1Number, tx1Number, ux1Number, vx1Number, wx1Number;
    double ax1 = 0, tx1 = 0, ux1 = 0, vx1 = 0, wx1 = 0;

    // Third division.
    platform::Ref<platform::Label> ax2Number, tx2Number, ux2Number, vx2Number, wx2Number;
    double ax2 = 0, tx2 = 0, ux2 = 0, vx2 = 0, wx2 = 0;
    platform::Ref<platform::Label> tx22Number, ux22Number, vx22Number;
    double tx22 = 0, ux22 = 0, vx22 = 0;

    // Fourth division.
    platform::Ref<platform::Label> ax3Number, tx3Number, ux3Number, vx3Number, tx33Number, ux33Number;
    double ax3 = 0, tx3 = 0, ux3 = 0, vx3 = 0, tx33 = 0, ux33 = 0;

    // Looked up by name when the screen starts, not bound by the design.
    platform::Ref<platform::Label> Raiz1, Raiz2, Raiz3, Raiz4;

    platform::Ref<platform::SceneNode> TextDp;
    platform::Ref<platform::Label> DivisoresPText;

    DivisorList listP{"ContentP", {424.17f, 275, 0}, {}};
    DivisorList listQ{"ContentQ", {932, 275, 0}, {}};

private:
    // The routines of one kind share one body; `degree` picks the rows and the ending.
    platform::StepRoutine FirstDivision(std::int32_t degree);
    platform::StepRoutine SecondDivision(std::int32_t degree);
    platform::StepRoutine ThirdDivision(std::int32_t degree);
    platform::StepRoutine DivisorRoutine(DivisorList& list, double value, bool independentTerm);
    // Ends a division still running, then starts this one.
    void startDivision(platform::StepRoutine division);
    // `opening`, the root in two decimals, `closing`.
    std::string rootText(const char* opening, double root, const char* closing) const;
    // Writes a value that is already stored in its field, in two decimals.
    void reveal(platform::Ref<platform::EntryField>& field);
    // The independent term of the chosen degree.
    double independentTerm() const;
};

}  // namespace app::ruffini
