// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include "app/shell/number_text.h"

namespace app::ruffini {

using platform::wait;

namespace {
// Works the divisions after the first, each as a routine that fills its own table cell by cell
// with short waits between. Each reads a trial root, gets the remainder in doubles, asks
// divideQuotient for the exact products and sums, then writes the cells and judges the remainder.
// A confirmed root either closes the working or reveals the field for the next trial root. The
// routines share their results through fields: SecondDivision leaves t, u, v, w for ThirdDivision,
// which leaves tx2, ux2, vx2 for GradoSeis4, so they have to run in that order.
constexpr float kStep = 0.1f;
constexpr float kPause = 0.2f;
}  // namespace

// The number passed is the degree of the polynomial first typed, not of the quotient divided here:
// 6 means a second division of six coefficients.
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
    // Read after the first pause, so an edit made during it still counts; one made during the
    // second pause does not.
    x1NumberString = x1Text->text();
    co_await wait(kPause);
    x1Root_ = readTrialRoot(x1NumberString, currentFormat());
    // Leaves before x1 is changed or any result is written, with the table already shown.
    if (x1Root_.outOfRange()) {
        answerLine->setText(outOfRangeMessage(x1Root_).value_or(""));
        co_return;
    }
    x1 = x1Root_.value;
    const double dividend[] = {a, i, k, m, o, q};
    double floatingRemainder = 0;
    // Horner's rule over the first `degree` coefficients. With x1 = 2 and 1, -3, 3, -2 (degree 4)
    // it runs 1, -1, 1, 0, the same sums the table will show.
    for (std::int32_t index = 0; index < degree; ++index) floatingRemainder = floatingRemainder * x1 + dividend[index];
    const auto exact = divideQuotient(1, x1Root_, floatingRemainder);
    const bool fractions = x1Root_.typedAsFraction;
    // Without exact values the cells get a null pointer and only the double. The pointers lead
    // into `exact`, which lives as long as the routine, so they stay good across the waits.
    // Products are used from index 1, as nothing is added to the leading coefficient.
    auto product = [&](std::size_t at) { return exact ? &exact->products[at] : nullptr; };
    auto sum = [&](std::size_t at) { return exact ? &exact->sums[at] : nullptr; };
    co_await wait(kStep);
    write(aNumber2, a, sum(0), fractions);
    co_await wait(kStep);

    // Each result is stored before the next line uses it: ax1 feeds t, t feeds tx1, and so on.
    // Reordering these steps would work from the values of an earlier division.
    ax1 = write(ax1Number, a * x1, product(1), fractions);
    co_await wait(kStep);
    t = write(tNumber, i + ax1, sum(1), fractions);
    co_await wait(kStep);
    tx1 = write(tx1Number, t * x1, product(2), fractions);
    co_await wait(kStep);
    u = write(uNumber, k + tx1, sum(2), fractions);
    co_await wait(kStep);
    ux1 = write(ux1Number, u * x1, product(3), fractions);
    co_await wait(kStep);
    v = write(vNumber, m + ux1, sum(3), fractions);
    co_await wait(kStep);
    // Follows the last sum the degree reaches: v for 4, w for 5, y for 6.
    double remainder = v;
    if (degree >= 5) {
        vx1 = write(vx1Number, v * x1, product(4), fractions);
        co_await wait(kStep);
        w = write(wNumber, o + vx1, sum(4), fractions);
        co_await wait(kStep);
        remainder = w;
    }
    if (degree >= 6) {
        wx1 = write(wx1Number, w * x1, product(5), fractions);
        co_await wait(kStep);
        y = write(yNumber, q + wx1, sum(5), fractions);
        co_await wait(kStep);
        remainder = y;
    }

    // The exact numerator decides where there is one, because doubles can miss a zero: 0.1 * 3 -
    // 0.3 leaves about 5.6e-17. A root that fails ends the routine here, so no next field is
    // revealed.
    if (!judgeRemainder(1, exact ? exact->sums.back().num == 0 : remainder == 0)) co_return;
    confirmRoot(1, x1Root_, exact);
    // Degree 4 is down to the quadratic a, t, u, so this is its last division and lastClosing
    // completes the line. Higher degrees end the line with a separator and go on.
    if (degree == 4) {
        Raiz2->setText(rootText(x1Root_) + lastClosing(1, a, t, u));
        Raiz2->setShown(true);
        co_return;
    }
    Raiz2->setText(rootText(x1Root_) + " ;");
    Raiz2->setShown(true);
    if (degree == 6) developerLog().write("solucion2");
    reveal(x2Text);
    // Reached only when another division follows; the last division of a degree returns before it.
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
    x2Root_ = readTrialRoot(x2NumberString, currentFormat());
    if (x2Root_.outOfRange()) {
        answerLine->setText(outOfRangeMessage(x2Root_).value_or(""));
        co_return;
    }
    x2 = x2Root_.value;
    const double dividend[] = {a, t, u, v, w};
    double floatingRemainder = 0;
    // One coefficient fewer than in the second division: a, t, u, v, w for degree 6 and a, t, u, v
    // for degree 5.
    for (std::int32_t index = 0; index < degree - 1; ++index)
        floatingRemainder = floatingRemainder * x2 + dividend[index];
    const auto exact = divideQuotient(2, x2Root_, floatingRemainder);
    const bool fractions = x2Root_.typedAsFraction;
    auto product = [&](std::size_t at) { return exact ? &exact->products[at] : nullptr; };
    auto sum = [&](std::size_t at) { return exact ? &exact->sums[at] : nullptr; };
    co_await wait(kStep);
    // This table alone brings the leading coefficient down in the general form.
    aNumber3->setText(plain(a));
    co_await wait(kStep);
    // Set one wait before its cell is written, from the exact product where there is one. The next
    // sum, t + ax2, starts from this field.
    ax2 = exact ? shell::toDouble(exact->products[1]) : a * x2;
    co_await wait(kStep);
    write(ax2Number, ax2, product(1), fractions);
    co_await wait(kStep);

    tx2 = write(tx2Number, t + ax2, sum(1), fractions);
    co_await wait(kStep);
    tx22 = write(tx22Number, tx2 * x2, product(2), fractions);
    co_await wait(kStep);
    ux2 = write(ux2Number, u + tx22, sum(2), fractions);
    co_await wait(kStep);
    ux22 = write(ux22Number, ux2 * x2, product(3), fractions);
    co_await wait(kStep);
    vx2 = write(vx2Number, v + ux22, sum(3), fractions);
    co_await wait(kStep);
    // The last sum is vx2 for degree 5 and wx2 for degree 6.
    double remainder = vx2;
    if (degree >= 6) {
        vx22 = write(vx22Number, vx2 * x2, product(4), fractions);
        co_await wait(kStep);
        wx2 = write(wx2Number, w + vx22, sum(4), fractions);
        co_await wait(kStep);
        remainder = wx2;
    }

    if (!judgeRemainder(2, exact ? exact->sums.back().num == 0 : remainder == 0)) co_return;
    confirmRoot(2, x2Root_, exact);
    // Degree 5 has reached the quadratic a, tx2, ux2 and stops; degree 6 still has the cubic a,
    // tx2, ux2, vx2 for GradoSeis4.
    if (degree == 5) {
        Raiz3->setText(rootText(x2Root_) + lastClosing(2, a, tx2, ux2));
        Raiz3->setShown(true);
        co_return;
    }
    Raiz3->setText(rootText(x2Root_) + " ;");
    Raiz3->setShown(true);
    reveal(x3Text);
    Solucion = 3;
}

// Divides a, tx2, ux2, vx2 by (X - x3); the quotient left is of degree 2.
platform::StepRoutine CalculadoraRuffini::GradoSeis4() {
    TercerGradoCanvas->setShown(true);
    x3NumberString = x3Text->text();
    co_await wait(kPause);
    x3Root_ = readTrialRoot(x3NumberString, currentFormat());
    if (x3Root_.outOfRange()) {
        answerLine->setText(outOfRangeMessage(x3Root_).value_or(""));
        co_return;
    }
    x3 = x3Root_.value;
    // Horner's rule written out, since the dividend here has four coefficients whatever was typed.
    // For 2, -3, -11, 6 and x3 = 3 it gives 2, 3, -2, 0, which leaves the quotient 2, 3, -2.
    const double floatingRemainder = ((a * x3 + tx2) * x3 + ux2) * x3 + vx2;
    const auto exact = divideQuotient(3, x3Root_, floatingRemainder);
    const bool fractions = x3Root_.typedAsFraction;
    auto product = [&](std::size_t at) { return exact ? &exact->products[at] : nullptr; };
    auto sum = [&](std::size_t at) { return exact ? &exact->sums[at] : nullptr; };
    co_await wait(kStep);
    write(aNumber4, a, sum(0), fractions);
    co_await wait(kStep);

    ax3 = write(ax3Number, a * x3, product(1), fractions);
    co_await wait(kStep);
    tx3 = write(tx3Number, ax3 + tx2, sum(1), fractions);
    co_await wait(kStep);
    tx33 = write(tx33Number, tx3 * x3, product(2), fractions);
    co_await wait(kStep);
    ux3 = write(ux3Number, tx33 + ux2, sum(2), fractions);
    co_await wait(kStep);
    ux33 = write(ux33Number, ux3 * x3, product(3), fractions);
    co_await wait(kStep);
    vx3 = write(vx3Number, vx2 + ux33, sum(3), fractions);
    co_await wait(kStep);

    if (!judgeRemainder(3, exact ? exact->sums.back().num == 0 : vx3 == 0)) co_return;
    confirmRoot(3, x3Root_, exact);
    // The quotient a, tx3, ux3 is a quadratic, so no further trial root is asked for.
    Raiz4->setText(rootText(x3Root_) + lastClosing(3, a, tx3, ux3));
    Raiz4->setShown(true);
}

}  // namespace app::ruffini
