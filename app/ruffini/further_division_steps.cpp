// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include "app/shell/number_text.h"

namespace app::ruffini {

using platform::wait;

namespace {
constexpr float kStep = 0.1f;
constexpr float kPause = 0.2f;
}  // namespace

platform::StepRoutine CalculadoraRuffini::GradoSeis2() { return SecondDivision(6); }
platform::StepRoutine CalculadoraRuffini::GradoCinco2() { return SecondDivision(5); }
platform::StepRoutine CalculadoraRuffini::GradoCuatro2() { return SecondDivision(4); }
platform::StepRoutine CalculadoraRuffini::GradoSeis3() { return ThirdDivision(6); }
platform::StepRoutine CalculadoraRuffini::GradoCinco3() { return ThirdDivision(5); }

// Divides a, i, k, m, o, q (as far as the degree reaches) by (X - x1).
platform::StepRoutine CalculadoraRuffini::SecondDivision(std::int32_t degree) {
    QuintoGradoCanvas->setShown(true);
    // Clear what a higher degree left in the cells this degree does not reach.
    if (degree == 5) {
        wx1Number->setText("");
        yNumber->setText("");
    } else if (degree == 4) {
        vx1Number->setText("");
        wx1Number->setText("");
        yNumber->setText("");
        wNumber->setText("");
    }
    co_await wait(kPause);
    x1NumberString = x1Text->text();
    co_await wait(kPause);
    x1 = shell::parseLocal(x1NumberString, currentFormat());
    co_await wait(kStep);
    show(aNumber2, a);
    co_await wait(kStep);

    ax1 = a * x1;
    show(ax1Number, ax1);
    co_await wait(kStep);
    t = i + ax1;
    show(tNumber, t);
    co_await wait(kStep);
    tx1 = t * x1;
    show(tx1Number, tx1);
    co_await wait(kStep);
    u = k + tx1;
    show(uNumber, u);
    co_await wait(kStep);
    ux1 = u * x1;
    show(ux1Number, ux1);
    co_await wait(kStep);
    v = m + ux1;
    show(vNumber, v);
    co_await wait(kStep);
    double remainder = v;
    if (degree >= 5) {
        vx1 = v * x1;
        show(vx1Number, vx1);
        co_await wait(kStep);
        w = o + vx1;
        show(wNumber, w);
        co_await wait(kStep);
        remainder = w;
    }
    if (degree >= 6) {
        wx1 = w * x1;
        show(wx1Number, wx1);
        co_await wait(kStep);
        y = q + wx1;
        show(yNumber, y);
        co_await wait(kStep);
        remainder = y;
    }

    if (remainder != 0) co_return;
    if (degree == 4) {
        Raiz2->setText(twoDecimals(x1) + " }");
        Raiz2->setShown(true);
        co_return;
    }
    Raiz2->setText(twoDecimals(x1) + " ;");
    Raiz2->setShown(true);
    if (degree == 6) developerLog().write("solucion2");
    reveal(x2Text);
    Solucion = 2;
}

// Divides a, t, u, v, w (degree 6) or a, t, u, v (degree 5) by (X - x2).
platform::StepRoutine CalculadoraRuffini::ThirdDivision(std::int32_t degree) {
    CuartoGradoCanvas->setShown(true);
    if (degree == 5) {
        vx22Number->setText("");
        wx2Number->setText("");
        ux33Number->setText("");
    }
    x2NumberString = x2Text->text();
    co_await wait(kPause);
    x2 = shell::parseLocal(x2NumberString, currentFormat());
    co_await wait(kStep);
    // This table alone brings the leading coefficient down in the general form.
    aNumber3->setText(plain(a));
    co_await wait(kStep);
    ax2 = a * x2;
    co_await wait(kStep);
    show(ax2Number, ax2);
    co_await wait(kStep);

    tx2 = t + ax2;
    show(tx2Number, tx2);
    co_await wait(kStep);
    tx22 = tx2 * x2;
    show(tx22Number, tx22);
    co_await wait(kStep);
    ux2 = u + tx22;
    show(ux2Number, ux2);
    co_await wait(kStep);
    ux22 = ux2 * x2;
    show(ux22Number, ux22);
    co_await wait(kStep);
    vx2 = v + ux22;
    show(vx2Number, vx2);
    co_await wait(kStep);
    double remainder = vx2;
    if (degree >= 6) {
        vx22 = vx2 * x2;
        show(vx22Number, vx22);
        co_await wait(kStep);
        wx2 = w + vx22;
        show(wx2Number, wx2);
        co_await wait(kStep);
        remainder = wx2;
    }

    if (remainder != 0) co_return;
    if (degree == 5) {
        Raiz3->setText(twoDecimals(x2) + " }");
        Raiz3->setShown(true);
        co_return;
    }
    Raiz3->setText(twoDecimals(x2) + " ;");
    Raiz3->setShown(true);
    reveal(x3Text);
    Solucion = 3;
}

// Divides a, tx2, ux2, vx2 by (X - x3); the quotient left is of degree 2.
platform::StepRoutine CalculadoraRuffini::GradoSeis4() {
    TercerGradoCanvas->setShown(true);
    x3NumberString = x3Text->text();
    co_await wait(kPause);
    x3 = shell::parseLocal(x3NumberString, currentFormat());
    co_await wait(kStep);
    show(aNumber4, a);
    co_await wait(kStep);

    ax3 = a * x3;
    show(ax3Number, ax3);
    co_await wait(kStep);
    tx3 = ax3 + tx2;
    show(tx3Number, tx3);
    co_await wait(kStep);
    tx33 = tx3 * x3;
    show(tx33Number, tx33);
    co_await wait(kStep);
    ux3 = tx33 + ux2;
    show(ux3Number, ux3);
    co_await wait(kStep);
    ux33 = ux3 * x3;
    show(ux33Number, ux33);
    co_await wait(kStep);
    vx3 = vx2 + ux33;
    show(vx3Number, vx3);
    co_await wait(kStep);

    if (vx3 != 0) co_return;
    Raiz4->setText(twoDecimals(x3) + " }");
    Raiz4->setShown(true);
}

}  // namespace app::ruffini
