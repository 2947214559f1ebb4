// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

namespace app::ruffini {

using platform::wait;

namespace {
constexpr float kStep = 0.1f;
}  // namespace

std::string CalculadoraRuffini::rootText(const char* opening, double root, const char* closing) const {
    return opening + twoDecimals(root) + closing;
}

platform::StepRoutine CalculadoraRuffini::GradoSeis() { return FirstDivision(6); }
platform::StepRoutine CalculadoraRuffini::GradoCinco() { return FirstDivision(5); }
platform::StepRoutine CalculadoraRuffini::GradoCuatro() { return FirstDivision(4); }
platform::StepRoutine CalculadoraRuffini::GradoTres() { return FirstDivision(3); }

platform::StepRoutine CalculadoraRuffini::FirstDivision(std::int32_t degree) {
    ConvertirAdouble();
    // Below degree 6 the leading coefficient comes down one step later.
    if (degree != 6) co_await wait(kStep);
    show(aNumber, a);
    co_await wait(kStep);

    h = a * x;
    show(hNumber, h);
    co_await wait(kStep);
    i = b + h;
    show(iNumber, i);
    co_await wait(kStep);
    j = i * x;
    show(jNumber, j);
    co_await wait(kStep);
    k = j + c;
    show(kNumber, k);
    co_await wait(kStep);
    l = k * x;
    show(lNumber, l);
    co_await wait(kStep);
    m = d + l;
    show(mNumber, m);
    co_await wait(kStep);
    double remainder = m;
    if (degree >= 4) {
        n = m * x;
        show(nNumber, n);
        co_await wait(kStep);
        o = e + n;
        show(oNumber, o);
        co_await wait(kStep);
        remainder = o;
    }
    if (degree >= 5) {
        p = o * x;
        show(pNumber, p);
        co_await wait(kStep);
        q = f + p;
        show(qNumber, q);
        co_await wait(kStep);
        remainder = q;
    }
    if (degree >= 6) {
        r = q * x;
        show(rNumber, r);
        co_await wait(kStep);
        s = g + r;
        show(sNumber, s);
        co_await wait(kStep);
        remainder = s;
    }

    if (remainder != 0) co_return;
    if (degree == 3) {
        // The quotient is of degree 2: the root display closes at once.
        Raiz1->setText(rootText("{", x, " }"));
        Raiz1->setShown(true);
        co_return;
    }
    if (degree == 5) developerLog().write("Igual a cero");
    Raiz1->setText(rootText("{ ", x, " ;"));
    Raiz1->setShown(true);
    reveal(x1Text);
    Solucion = 1;
}

}  // namespace app::ruffini
