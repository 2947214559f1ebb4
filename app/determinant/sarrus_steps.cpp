// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The worked determinant: Sarrus' scheme revealed one value at a time.
#include "app/ads/ad_managers.h"
#include "app/determinant/calculadora_sarrus.h"
#include "app/determinant/symbol_det.h"

namespace app::determinant {

platform::StepRoutine CalculadoraSarrus::Calcular() {
    a2Number->setShown(true);
    b2Number->setShown(true);
    c2Number->setShown(true);
    d2Number->setShown(true);
    e2Number->setShown(true);
    f2Number->setShown(true);
    SymbolDet::instance->SimbolosON();
    co_await platform::wait(0.1f);

    TotalABText->setShown(true);
    TOTALText->setShown(true);
    co_await platform::wait(0.2f);

    Actualizar();
    // Locals of the routine, so that two solves running side by side never share them.
    const double aei = (a * e) * i;
    const double dhc2 = (d * h) * c;
    const double gb2f2 = (g * b) * f;
    const double ceg = (c * e) * g;
    const double fha2 = (f * h) * a;
    const double ib2d2 = (i * b) * d;
    co_await platform::wait(0.2f);

    const double TotalA = (aei + dhc2) + gb2f2;
    const double TotalB = (ceg + fha2) + ib2d2;
    TotalABText->setText("(" + text(TotalA) + ") - (" + text(TotalB) + ")");
    co_await platform::wait(0.1f);

    TOTALText->setText("|A|= " + text(TotalA - TotalB));
    co_await platform::wait(0.4f);

    aeiNum->setText("(" + text(a) + ")X(" + text(e) + ")X(" + text(i) + ")= " + text(aei));
    dhc2Num->setText("(" + text(d) + ")X(" + text(h) + ")X(" + text(c) + ")= " + text(dhc2));
    gb2f2Num->setText("(" + text(g) + ")X(" + text(b) + ")X(" + text(f) + ")= " + text(gb2f2));
    co_await platform::wait(0.1f);

    cegNum->setText("(" + text(c) + ")X(" + text(e) + ")X(" + text(g) + ")= " + text(ceg));
    fha2Num->setText("(" + text(f) + ")X(" + text(h) + ")X(" + text(a) + ")= " + text(fha2));
    ib2d2Num->setText("(" + text(i) + ")X(" + text(b) + ")X(" + text(d) + ")= " + text(ib2d2));
    co_await platform::wait(0.1f);

    TotalANum->setText("(" + text(aei) + ") + (" + text(dhc2) + ") + (" + text(gb2f2) + ")= " + text(TotalA));
    TotalBNum->setText("(" + text(ceg) + ") + (" + text(fha2) + ") + (" + text(ib2d2) + ")= " + text(TotalB));
    TotalANum2->setText("(" + text(TotalA) + ")");
    TotalBNum2->setText("(" + text(TotalB) + ")");
    TotalAB->setText(TOTALText->text());
    co_await platform::wait(0.2f);

    ads::AdManagerSarrus::instance->ShowPantallaCompleta();
}

}  // namespace app::determinant
