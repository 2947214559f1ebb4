// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/calculadora_sarrus.h"

#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"

namespace app::determinant {

// Reads the nine matrix entries and starts the worked determinant. Text goes from the entry fields
// into strings, then through ConvertirDouble() into typed_ and the doubles a to i. Actualizar()
// does this to refresh the copies of the first two lines, while Resolver() starts the step
// routine, which reads the fields again after its opening pause. The labels hidden at the start
// are revealed by that routine.
void CalculadoraSarrus::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(aText))
        .field(PASO_FIELD(bText))
        .field(PASO_FIELD(cText))
        .field(PASO_FIELD(dText))
        .field(PASO_FIELD(eText))
        .field(PASO_FIELD(fText))
        .field(PASO_FIELD(gText))
        .field(PASO_FIELD(hText))
        .field(PASO_FIELD(iText))
        .field(PASO_FIELD(a2Number))
        .field(PASO_FIELD(b2Number))
        .field(PASO_FIELD(c2Number))
        .field(PASO_FIELD(d2Number))
        .field(PASO_FIELD(e2Number))
        .field(PASO_FIELD(f2Number))
        .field(PASO_FIELD(TotalABText))
        .field(PASO_FIELD(TOTALText))
        .field(PASO_FIELD(aeiNum))
        .field(PASO_FIELD(dhc2Num))
        .field(PASO_FIELD(gb2f2Num))
        .field(PASO_FIELD(cegNum))
        .field(PASO_FIELD(fha2Num))
        .field(PASO_FIELD(ib2d2Num))
        .field(PASO_FIELD(TotalANum))
        .field(PASO_FIELD(TotalBNum))
        .field(PASO_FIELD(TotalANum2))
        .field(PASO_FIELD(TotalBNum2))
        .field(PASO_FIELD(TotalAB));
    d.operation(PASO_OPERATION(NumbersUnShow))
        .operation(PASO_OPERATION(ActualizarNumeros))
        .operation(PASO_OPERATION(Actualizar))
        .operation(PASO_OPERATION(Resolver));
}

void CalculadoraSarrus::start() { NumbersUnShow(); }

void CalculadoraSarrus::NumbersUnShow() {
    a2Number->setShown(false);
    b2Number->setShown(false);
    c2Number->setShown(false);
    d2Number->setShown(false);
    e2Number->setShown(false);
    f2Number->setShown(false);
    TotalABText->setShown(false);
    TOTALText->setShown(false);
}

// Copies text only; typed_ and the doubles keep their old values until ConvertirDouble() runs.
void CalculadoraSarrus::ActualizarNumeros() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
    dNumber = dText->text();
    eNumber = eText->text();
    fNumber = fText->text();
    gNumber = gText->text();
    hNumber = hText->text();
    iNumber = iText->text();
}

void CalculadoraSarrus::ConvertirDouble() {
    const std::string* texts[] = {&aNumber, &bNumber, &cNumber, &dNumber, &eNumber,
                                  &fNumber, &gNumber, &hNumber, &iNumber};
    // Both arrays must list the entries in the same order, which is also the order of typed_: the
    // product aei takes its factors from places 0, 4 and 8.
    double* values[] = {&a, &b, &c, &d, &e, &f, &g, &h, &i};
    for (std::size_t index = 0; index < typed_.size(); ++index) {
        typed_[index] = shell::readInvariant(*texts[index]);
        *values[index] = typed_[index].value;
    }
}

// Sets the texts of the six copies without showing them, so hidden ones stay hidden.
void CalculadoraSarrus::Actualizar() {
    ActualizarNumeros();
    ConvertirDouble();
    a2Number->setText(twoDecimals(a));
    b2Number->setText(twoDecimals(b));
    c2Number->setText(twoDecimals(c));
    d2Number->setText(twoDecimals(d));
    e2Number->setText(twoDecimals(e));
    f2Number->setText(twoDecimals(f));
}

void CalculadoraSarrus::Resolver() {
    // Ends a solve still in progress first, so that two routines do not write to the same labels.
    endRoutines(shell::kSolutionRoutines);
    startRoutine(Calcular(), shell::kSolutionRoutines);
}

}  // namespace app::determinant
