// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The four worked solutions of the fractions screen. Each value is stored in its field
// before it is written to its label; every step re-reads the component's fields, so two
// routines started by two presses share them as they share the labels.
#include "app/fractions/calculadora_fracciones.h"

#include <optional>

#include "app/fractions/symbol_controller.h"
#include "app/shell/exact.h"

namespace app::fractions {

namespace {

constexpr float kStep = 0.1f;
constexpr float kLastStep = 0.3f;
// The "x" of the combined denominator leans when the two denominators are multiplied out.
constexpr float kCrossedDenominatorAngle = -9.584f;

}  // namespace

void CalculadoraFracciones::combineDenominators(bool sameDenominator) {
    auto& sign = instance<SymbolController>()->SimboloMultiplicar;
    if (sameDenominator) {
        j = h;
        exactJ = exactH;
        // The common denominator takes the place of the "x" between the two factors.
        sign->setText(twoDecimals(h));
        sign->setRotation(0.0f);
        hNumber->setText("");
        fNumber->setText("");
    } else {
        j = f * h;
        exactJ = shell::productOf(exactF, exactH);
        sign->setText("x");
        sign->setRotation(kCrossedDenominatorAngle);
    }
    show(jNumber, j, exactJ);
}

platform::StepRoutine CalculadoraFracciones::Multiply() { return Product(false); }

platform::StepRoutine CalculadoraFracciones::Divide() { return Product(true); }

platform::StepRoutine CalculadoraFracciones::Product(bool invertSecond) {
    instance<SymbolController>()->DesactivarSimbolos();
    answerLine->setText("");
    co_await platform::wait(kStep);
    instance<SymbolController>()->SimbolosMultiplicar();
    ConvertirAint();
    co_await platform::wait(kStep);
    e = a;
    exactE = aTyped.exact;
    show(eNumber, e, exactE);
    co_await platform::wait(kStep);
    f = b;
    exactF = bTyped.exact;
    show(fNumber, f, exactF);
    co_await platform::wait(kStep);
    // A division multiplies by the second fraction turned upside down.
    g = invertSecond ? d : c;
    exactG = (invertSecond ? dTyped : cTyped).exact;
    show(gNumber, g, exactG);
    co_await platform::wait(kStep);
    h = invertSecond ? c : d;
    exactH = (invertSecond ? cTyped : dTyped).exact;
    show(hNumber, h, exactH);
    co_await platform::wait(kStep);
    i = e * g;
    exactI = shell::productOf(exactE, exactG);
    show(iNumber, i, exactI);
    co_await platform::wait(kStep);
    j = f * h;
    exactJ = shell::productOf(exactF, exactH);
    show(jNumber, j, exactJ);
    co_await platform::wait(kStep);
    Simplificar();
    co_await platform::wait(kStep);
    Simplificar2();
    co_await platform::wait(kStep);
    Simplificar2();
    writeAnswer(invertSecond ? Operation::Divide : Operation::Multiply);
    co_await platform::wait(kLastStep);
}

platform::StepRoutine CalculadoraFracciones::Addition() {
    instance<SymbolController>()->DesactivarSimbolos();
    answerLine->setText("");
    co_await platform::wait(kStep);
    instance<SymbolController>()->SimbolosSumar();
    ConvertirAint();
    co_await platform::wait(kStep);
    // Exact comparison, once: the path stays even if another press converts new values.
    const bool sameDenominator = b == d;
    e = sameDenominator ? a : a * d;
    exactE = sameDenominator ? aTyped.exact : shell::productOf(aTyped.exact, dTyped.exact);
    show(eNumber, e, exactE);
    co_await platform::wait(kStep);
    g = sameDenominator ? c : b * c;
    exactG = sameDenominator ? cTyped.exact : shell::productOf(bTyped.exact, cTyped.exact);
    show(gNumber, g, exactG);
    co_await platform::wait(kStep);
    f = b;
    exactF = bTyped.exact;
    show(fNumber, f, exactF);
    co_await platform::wait(kStep);
    h = d;
    exactH = dTyped.exact;
    show(hNumber, h, exactH);
    co_await platform::wait(kStep);
    i = e + g;
    exactI = shell::sumOf(exactE, exactG);
    show(iNumber, i, exactI);
    co_await platform::wait(kStep);
    combineDenominators(sameDenominator);
    co_await platform::wait(kStep);
    Simplificar();
    co_await platform::wait(kStep);
    Simplificar2();
    co_await platform::wait(kStep);
    Simplificar2();
    writeAnswer(Operation::Add);
    co_await platform::wait(kLastStep);
}

platform::StepRoutine CalculadoraFracciones::Substraction() {
    instance<SymbolController>()->DesactivarSimbolos();
    answerLine->setText("");
    co_await platform::wait(kStep);
    instance<SymbolController>()->SimbolosRestar();
    ConvertirAint();
    // Unlike the addition, the comparison comes right after the conversion, and with
    // different denominators the first term is written in this same step.
    const bool sameDenominator = b == d;
    if (!sameDenominator) {
        e = a * d;
        exactE = shell::productOf(aTyped.exact, dTyped.exact);
        show(eNumber, e, exactE);
    }
    co_await platform::wait(kStep);
    if (sameDenominator) {
        e = a;
        exactE = aTyped.exact;
        show(eNumber, e, exactE);
        co_await platform::wait(kStep);
    }
    g = sameDenominator ? c : b * c;
    exactG = sameDenominator ? cTyped.exact : shell::productOf(bTyped.exact, cTyped.exact);
    show(gNumber, g, exactG);
    co_await platform::wait(kStep);
    f = b;
    exactF = bTyped.exact;
    show(fNumber, f, exactF);
    co_await platform::wait(kStep);
    h = d;
    exactH = dTyped.exact;
    show(hNumber, h, exactH);
    co_await platform::wait(kStep);
    i = e - g;
    exactI = shell::differenceOf(exactE, exactG);
    show(iNumber, i, exactI);
    co_await platform::wait(kStep);
    combineDenominators(sameDenominator);
    co_await platform::wait(kStep);
    Simplificar();
    co_await platform::wait(kStep);
    Simplificar2();
    co_await platform::wait(kStep);
    Simplificar2();
    writeAnswer(Operation::Subtract);
    co_await platform::wait(kLastStep);
}

void CalculadoraFracciones::writeAnswer(Operation operation) {
    const auto result = exactResult(aTyped, bTyped, cTyped, dTyped, operation, currentFormat());
    if (!result) {
        developerLog().write("fractions: the exact values do not fit in 128 bits; no answer line");
        return;
    }
    switch (result->kind) {
        case Result::Kind::Value:
            answerLine->setText(fillTemplate(tr("In lowest terms: %1"), {result->text}));
            break;
        case Result::Kind::ZeroDenominator:
            answerLine->setText(tr("A fraction cannot have 0 as its denominator, so this result has no value."));
            break;
        case Result::Kind::DivisionByZero:
            answerLine->setText(tr("Dividing by a fraction equal to 0 is not possible, so this result has no value."));
            break;
    }
}

}  // namespace app::fractions
