// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The worked determinant: Sarrus' scheme revealed one value at a time.
#include <optional>

#include "app/ads/ad_managers.h"
#include "app/determinant/calculadora_sarrus.h"
#include "app/determinant/symbol_det.h"
#include "app/shell/exact.h"

namespace app::determinant {

namespace {

using Exact = std::optional<shell::Rational>;

Exact product(const Exact& x, const Exact& y, const Exact& z) { return shell::productOf(shell::productOf(x, y), z); }

}  // namespace

platform::StepRoutine CalculadoraSarrus::Calcular() {
    a2Number->setShown(true);
    b2Number->setShown(true);
    c2Number->setShown(true);
    d2Number->setShown(true);
    e2Number->setShown(true);
    f2Number->setShown(true);
    instance<SymbolDet>()->SimbolosON();
    co_await platform::wait(0.1f);

    TotalABText->setShown(true);
    TOTALText->setShown(true);
    co_await platform::wait(0.2f);

    Actualizar();
    if (const auto message = outOfRangeMessage()) {
        // Such a number is no 0: the result line says what it is, and nothing is worked.
        TotalABText->setText("");
        TOTALText->setText(*message);
        co_return;
    }
    // Locals of the routine, so that two solves running side by side never share them.
    const double aei = (a * e) * i;
    const double dhc2 = (d * h) * c;
    const double gb2f2 = (g * b) * f;
    const double ceg = (c * e) * g;
    const double fha2 = (f * h) * a;
    const double ib2d2 = (i * b) * d;
    // The same values exactly, from the digits typed: what the shown values are rounded from.
    const Exact xa = typed_[0].exact, xb = typed_[1].exact, xc = typed_[2].exact;
    const Exact xd = typed_[3].exact, xe = typed_[4].exact, xf = typed_[5].exact;
    const Exact xg = typed_[6].exact, xh = typed_[7].exact, xi = typed_[8].exact;
    const Exact exactAei = product(xa, xe, xi), exactDhc2 = product(xd, xh, xc), exactGb2f2 = product(xg, xb, xf);
    const Exact exactCeg = product(xc, xe, xg), exactFha2 = product(xf, xh, xa), exactIb2d2 = product(xi, xb, xd);
    const Exact exactTotalA = shell::sumOf(shell::sumOf(exactAei, exactDhc2), exactGb2f2);
    const Exact exactTotalB = shell::sumOf(shell::sumOf(exactCeg, exactFha2), exactIb2d2);
    co_await platform::wait(0.2f);

    const double TotalA = (aei + dhc2) + gb2f2;
    const double TotalB = (ceg + fha2) + ib2d2;
    TotalABText->setText("(" + twoDecimals(TotalA, exactTotalA) + ") - (" + twoDecimals(TotalB, exactTotalB) + ")");
    co_await platform::wait(0.1f);

    TOTALText->setText("|A|= " + twoDecimals(TotalA - TotalB, shell::differenceOf(exactTotalA, exactTotalB)));
    co_await platform::wait(0.4f);

    aeiNum->setText("(" + twoDecimals(a) + ")X(" + twoDecimals(e) + ")X(" + twoDecimals(i) +
                    ")= " + twoDecimals(aei, exactAei));
    dhc2Num->setText("(" + twoDecimals(d) + ")X(" + twoDecimals(h) + ")X(" + twoDecimals(c) +
                     ")= " + twoDecimals(dhc2, exactDhc2));
    gb2f2Num->setText("(" + twoDecimals(g) + ")X(" + twoDecimals(b) + ")X(" + twoDecimals(f) +
                      ")= " + twoDecimals(gb2f2, exactGb2f2));
    co_await platform::wait(0.1f);

    cegNum->setText("(" + twoDecimals(c) + ")X(" + twoDecimals(e) + ")X(" + twoDecimals(g) +
                    ")= " + twoDecimals(ceg, exactCeg));
    fha2Num->setText("(" + twoDecimals(f) + ")X(" + twoDecimals(h) + ")X(" + twoDecimals(a) +
                     ")= " + twoDecimals(fha2, exactFha2));
    ib2d2Num->setText("(" + twoDecimals(i) + ")X(" + twoDecimals(b) + ")X(" + twoDecimals(d) +
                      ")= " + twoDecimals(ib2d2, exactIb2d2));
    co_await platform::wait(0.1f);

    TotalANum->setText("(" + twoDecimals(aei, exactAei) + ") + (" + twoDecimals(dhc2, exactDhc2) + ") + (" +
                       twoDecimals(gb2f2, exactGb2f2) + ")= " + twoDecimals(TotalA, exactTotalA));
    TotalBNum->setText("(" + twoDecimals(ceg, exactCeg) + ") + (" + twoDecimals(fha2, exactFha2) + ") + (" +
                       twoDecimals(ib2d2, exactIb2d2) + ")= " + twoDecimals(TotalB, exactTotalB));
    TotalANum2->setText("(" + twoDecimals(TotalA, exactTotalA) + ")");
    TotalBNum2->setText("(" + twoDecimals(TotalB, exactTotalB) + ")");
    TotalAB->setText(TOTALText->text());
    co_await platform::wait(0.2f);

    instance<ads::AdManagerSarrus>()->ShowPantallaCompleta();
}

}  // namespace app::determinant
