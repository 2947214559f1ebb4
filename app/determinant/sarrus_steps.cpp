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
    TotalABText->setText("(" + twoDecimals(TotalA) + ") - (" + twoDecimals(TotalB) + ")");
    co_await platform::wait(0.1f);

    TOTALText->setText("|A|= " + twoDecimals(TotalA - TotalB));
    co_await platform::wait(0.4f);

    aeiNum->setText("(" + twoDecimals(a) + ")X(" + twoDecimals(e) + ")X(" + twoDecimals(i) + ")= " + twoDecimals(aei));
    dhc2Num->setText("(" + twoDecimals(d) + ")X(" + twoDecimals(h) + ")X(" + twoDecimals(c) +
                     ")= " + twoDecimals(dhc2));
    gb2f2Num->setText("(" + twoDecimals(g) + ")X(" + twoDecimals(b) + ")X(" + twoDecimals(f) +
                      ")= " + twoDecimals(gb2f2));
    co_await platform::wait(0.1f);

    cegNum->setText("(" + twoDecimals(c) + ")X(" + twoDecimals(e) + ")X(" + twoDecimals(g) + ")= " + twoDecimals(ceg));
    fha2Num->setText("(" + twoDecimals(f) + ")X(" + twoDecimals(h) + ")X(" + twoDecimals(a) +
                     ")= " + twoDecimals(fha2));
    ib2d2Num->setText("(" + twoDecimals(i) + ")X(" + twoDecimals(b) + ")X(" + twoDecimals(d) +
                      ")= " + twoDecimals(ib2d2));
    co_await platform::wait(0.1f);

    TotalANum->setText("(" + twoDecimals(aei) + ") + (" + twoDecimals(dhc2) + ") + (" + twoDecimals(gb2f2) +
                       ")= " + twoDecimals(TotalA));
    TotalBNum->setText("(" + twoDecimals(ceg) + ") + (" + twoDecimals(fha2) + ") + (" + twoDecimals(ib2d2) +
                       ")= " + twoDecimals(TotalB));
    TotalANum2->setText("(" + twoDecimals(TotalA) + ")");
    TotalBNum2->setText("(" + twoDecimals(TotalB) + ")");
    TotalAB->setText(TOTALText->text());
    co_await platform::wait(0.2f);

    ads::AdManagerSarrus::instance->ShowPantallaCompleta();
}

}  // namespace app::determinant
