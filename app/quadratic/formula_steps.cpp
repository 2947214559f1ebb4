// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <cmath>
#include <optional>

#include "app/quadratic/calculadora_segundo_grado.h"

#include "app/quadratic/answer_line.h"
#include "app/quadratic/symbol_controller_segundo_grado.h"
#include "app/shell/exact.h"
#include "app/shell/number_text.h"

namespace app::quadratic {

namespace {

// Negative whole numbers and 0 pass; an infinity or a NaN leaves a NaN remainder and fails.
bool isWhole(double value) { return std::fmod(value, 1.0) == 0.0; }

// The largest n from 1000 down to 2 for which value / n² is whole.
std::optional<int> largestSquareFactor(double value) {
    // Counting down makes the first hit the largest: 72 gives 6, as 72/36 = 2. The square reaches
    // 1,000,000 at most, which fits an int.
    for (int n = 1000; n >= 2; --n)
        if (isWhole(value / static_cast<double>(n * n))) return n;
    return std::nullopt;
}

// The same on a whole number held exactly: below 2^53 it finds what the search above finds.
std::optional<int> largestSquareFactor(shell::Whole value) {
    // The square is formed in the wide type and the remainder is exact, so no rounding can make a
    // division look whole.
    for (int n = 1000; n >= 2; --n)
        if (value % (shell::Whole{n} * n) == 0) return n;
    return std::nullopt;
}

}  // namespace

// The pointer is dereferenced at once, so it must not be null when a step runs.
SymbolControllerSegundoGrado& CalculadoraSegundoGrado::symbols() const {
    return *instance<SymbolControllerSegundoGrado>();
}

// A coroutine that fills in the formula from left to right, suspending at each wait. The
// coefficients and their typed forms are read after waits too, so they must not change until it
// ends, and a must not be 0, since 2a becomes the divisor. Intermediate values live in members
// because writeRadicalRoot picks up d, g, h, hSquare, hExact, j and l from there.
platform::StepRoutine CalculadoraSegundoGrado::EcuacionSegundoGrado() {
    using platform::wait;

    // Clears what an earlier run may have left, so that no old root or message stands beside the
    // new steps. Every path from here either writes the answer line or leaves it empty.
    symbols().DeshabilitarRaices();
    symbols().OneSolution->setShown(false);
    symbols().NoSolution->setShown(false);
    symbols().AEqualNull->setShown(false);
    Slides = false;
    Result1->setShown(false);
    Result2->setShown(false);
    answerLine->setText("");
    co_await wait(0.1f);

    symbols().SegundaParte->setShown(true);
    co_await wait(0.1f);

    aNumber2->setText(twoDecimals(a));
    aNumber3->setText(twoDecimals(a));
    bNumber2->setText("(" + twoDecimals(b) + ")");
    bNumber3->setText(twoDecimals(b));
    cNumber2->setText(twoDecimals(c));
    co_await wait(0.1f);

    symbols().TerceraParte->setShown(true);
    co_await wait(0.1f);

    d = -b;
    dNumber->setText(twoDecimals(d));
    co_await wait(0.1f);

    e = b * b;
    // The exact square is kept beside the floating one; it is empty where no exact value can be
    // given, and the discriminant then falls back to e + f.
    eExact = shell::productOf(bTyped.exact, bTyped.exact);
    eNumber->setText(twoDecimals(e, eExact));
    co_await wait(0.1f);

    // For x² − 5x + 6 this is −24, which with e = 25 makes the discriminant 1.
    f = (a * -4) * c;
    fExact = shell::productOf(shell::productOf(aTyped.exact, cTyped.exact), shell::Rational{-4, 1});
    // A negative f writes its own sign.
    SimboloPosNe->setText(f >= 0 ? "+" : "");
    fNumber->setText(twoDecimals(f, fExact));
    co_await wait(0.1f);

    g = 2 * a;
    gNumber->setText(twoDecimals(g));
    co_await wait(0.1f);

    symbols().CuartaParte->setShown(true);
    co_await wait(0.1f);

    dNumber2->setText(twoDecimals(d));
    h = e + f;
    // The verdict is taken on the exact discriminant of the decimals typed, rounded once.
    hExact = eExact && fExact ? shell::add(*eExact, *fExact) : std::nullopt;
    // This matters most around 0, where a residue of floating-point cancellation would turn a
    // double root into two roots or none.
    if (hExact)
        h = shell::toDouble(*hExact);
    else
        developerLog().write("quadratic: b² − 4ac leaves 128 bits; the verdict is taken in floating point");
    hNumber->setText(twoDecimals(h, hExact));
    gNumber2->setText(twoDecimals(g));
    co_await wait(0.3f);

    // The verdict.
    const bool doubleRoot = h == 0;
    // The three comparisons all fail for a NaN, which therefore reaches the last branch and ends
    // the routine with the answer line still empty.
    if (h > 0) {
        symbols().SimboloBien->setAsset(Bien);
        symbols().QuintaParte->setShown(true);
        symbols().SextaParte->setShown(true);
    } else if (doubleRoot) {
        symbols().QuintaParte->setShown(true);
        symbols().SextaParte->setShown(false);
        symbols().SimboloBien->setAsset(Bien);
    } else if (h < 0) {
        symbols().SimboloBien->setAsset(Mal);
        symbols().NoSolution->setShown(true);
        symbols().QuintaParte->setShown(false);
        symbols().SextaParte->setShown(false);
        // Without real roots the answer line is still written, with the sentence that says so.
        writeAnswer();
        co_return;
    } else {
        co_return;  // not a number
    }
    co_await wait(0.3f);

    if (doubleRoot) {
        // Here h is 0, so i is 0 as well and both signs give −b/2a: for x² − 6x + 9, d = 6 and g =
        // 2 give 3.
        hSquare = shell::parseLocalSingle(plain(h), currentFormat());
        i = static_cast<double>(std::sqrt(hSquare));
        co_await wait(0.1f);

        // Quantities already on screen are copied as text, so each repeat reads exactly like the
        // first.
        dNumber3->setText(dNumber2->text());
        iNumber->setText(twoDecimals(i));
        gNumber3->setText(gNumber2->text());
        co_await wait(0.1f);

        j = d + i;
        jNumber->setText(twoDecimals(j));
        gNumber4->setText(gNumber3->text());
        co_await wait(0.1f);

        k = j / g;
        // The root is written as one finished quotient, so the denominator's element is emptied.
        kNumber2->setText("");
        kNumber->setText(twoDecimals(k));
        symbols().OneSolution->setShown(true);
        R1 = j / g;
        Result1->setText(twoDecimals(R1));
        Controller = false;
        kNumber->setShown(true);
        kNumber2->setShown(true);
        writeAnswer();
        co_return;
    }

    // A discriminant beyond single precision becomes 0 here and is taken as a whole root.
    hSquare = shell::parseLocalSingle(plain(h), currentFormat());
    float r = std::sqrt(hSquare);
    // A whole discriminant is a perfect square only if its integer root squared gives it back.
    std::optional<shell::Whole> wholeRoot;
    // For a whole discriminant the integer test overrules the single-precision root, which could
    // round to a whole number for a large non-square. The 0.5 serves as any value that is not
    // whole and sends such a case to the radical form. With decimals r stays as computed: 2.25
    // gives 1.5 and also goes there.
    if (hExact && hExact->isWhole() && hExact->num > 0) {
        const shell::Whole root = shell::integerSquareRoot(hExact->num);
        if (root * root == hExact->num) wholeRoot = root;
        r = wholeRoot ? static_cast<float>(root) : 0.5f;
    }
    if (isWhole(static_cast<double>(r))) {
        // Single precision would round a root beyond 2^24 (94906264 for 94906261).
        i = wholeRoot ? static_cast<double>(*wholeRoot) : static_cast<double>(r);
        co_await wait(0.1f);

        dNumber3->setText(dNumber2->text());
        iNumber->setText(twoDecimals(i));
        gNumber3->setText(gNumber2->text());
        co_await wait(0.1f);

        j = d + i;
        jNumber->setText(twoDecimals(j));
        gNumber4->setText(gNumber3->text());
        co_await wait(0.1f);

        // For 2x² − 5x + 3 this is 6 over 4. The reduced pair is what the screen shows, and R1
        // below is the quotient of that same pair, 1.5.
        const shell::Fraction first = shell::reduceOnce(j, g);
        k = first.numerator;
        const double k2 = first.denominator;
        kNumber->setText("   " + twoDecimals(k));
        symbols().Slide1->setShown(true);
        kNumber2->setText(twoDecimals(k2));
        co_await wait(0.1f);

        dNumber4->setText(dNumber3->text());
        iNumber2->setText(iNumber->text());
        gNumber5->setText(gNumber4->text());
        co_await wait(0.1f);

        // The second root differs from the first in this subtraction alone: in the same example 5
        // − 1 = 4 over 4 gives 1.
        l = d - i;
        lNumber->setText(twoDecimals(l));
        gNumber6->setText(gNumber5->text());
        const shell::Fraction second = shell::reduceOnce(l, g);
        m = second.numerator;
        const double m2 = second.denominator;
        mNumber->setText("   " + twoDecimals(m));
        symbols().Slide2->setShown(true);
        mNumber2->setText(twoDecimals(m2));
        R1 = k / k2;
        Result1->setText(twoDecimals(R1));
        R2 = m / m2;
        Result2->setText(twoDecimals(R2));
        Controller = false;
        kNumber->setShown(true);
        kNumber2->setShown(true);
        mNumber->setShown(true);
        mNumber2->setShown(true);
        writeAnswer();
        co_return;
    }

    // From here on i holds the discriminant itself, not its root; the root symbols shown beside
    // the numbers complete the expression.
    i = h;
    co_await wait(0.1f);

    dNumber3->setText(dNumber2->text());
    symbols().Raiz1->setShown(true);
    iNumber->setText(twoDecimals(i));
    gNumber3->setText(gNumber2->text());
    co_await wait(0.1f);

    // Nothing is added, because the root stays unevaluated. It must be set before
    // writeRadicalRoot(true), which reads it where no square factor is found; l plays the same
    // part for the second root.
    j = d;
    symbols().Raiz2->setShown(true);
    jNumber->setText(twoDecimals(j) + "+  " + iNumber->text());
    gNumber4->setText(gNumber3->text());
    co_await wait(0.1f);

    writeRadicalRoot(true);
    co_await wait(0.1f);

    dNumber4->setText(dNumber3->text());
    symbols().Raiz4->setShown(true);
    iNumber2->setText(iNumber->text());
    gNumber5->setText(gNumber4->text());
    co_await wait(0.1f);

    l = d;
    symbols().Raiz5->setShown(true);
    lNumber->setText(twoDecimals(l) + "-  " + iNumber2->text());
    gNumber6->setText(gNumber5->text());
    co_await wait(0.1f);

    writeRadicalRoot(false);
    // Set to true on this path alone; the paths with a double root or a whole square root set it
    // to false.
    Controller = true;
    kNumber->setShown(true);
    kNumber2->setShown(true);
    mNumber->setShown(true);
    mNumber2->setShown(true);
    writeAnswer();
}

// Starts again from the coefficients as typed instead of using the roots of the steps, so their
// single-precision rounding does not reach the answer line. The approximate form is used only when
// the exact one comes back empty, and the line is emptied if that fails too.
void CalculadoraSegundoGrado::writeAnswer() {
    const std::string noRealRoot = tr("No real solution: no real number squared gives a negative number.");
    if (const auto line = rootsAnswer(aTyped, bTyped, cTyped, currentFormat(), noRealRoot)) {
        answerLine->setText(*line);
        return;
    }
    developerLog().write(
        "quadratic: the exact values do not fit in 128 bits; the answer line is written from the coefficients in "
        "extended precision");
    // The working's own floating point may have run out of range; the answer line has not.
    answerLine->setText(approximateRootsAnswer(a, b, c, currentFormat(), noRealRoot).value_or(""));
}

// One root in radical form, the square factor taken out of the root where one up to 1000²
// divides the discriminant. The texts leave two spaces where the root sign stands.
void CalculadoraSegundoGrado::writeRadicalRoot(bool first) {
    const std::string sign = first ? "+" : "-";
    const auto& rootSign = first ? symbols().Raiz3 : symbols().Raiz6;
    const auto& bar = first ? symbols().Slide1 : symbols().Slide2;
    const auto& numerator = first ? kNumber : mNumber;
    const auto& denominator = first ? kNumber2 : mNumber2;
    const auto& result = first ? Result1 : Result2;
    // A reference, so the value computed below lands in R1 or R2 directly.
    double& root = first ? R1 : R2;

    rootSign->setShown(true);
    bar->setShown(true);
    // A whole discriminant is searched exactly, not rounded to single precision: beyond 2^24
    // every single is a multiple of a power of 2, which the search would take for a square.
    const bool exactWhole = hExact && hExact->isWhole();
    const double radicand = exactWhole ? shell::toDouble(*hExact) : static_cast<double>(hSquare);
    // The overload follows the argument: the exact integer search for a whole discriminant, the
    // floating one otherwise.
    if (const auto n = exactWhole ? largestSquareFactor(hExact->num) : largestSquareFactor(radicand)) {
        const int square = *n * *n;
        // The integer division leaves no remainder, since the search has just shown that the
        // square divides the discriminant.
        y = exactWhole ? shell::toDouble({hExact->num / square, 1}) : radicand / static_cast<double>(square);
        z = std::sqrt(static_cast<float>(square));
        // The root is taken of y as its two-decimal text reads, not of y itself.
        ySquare = shell::parseLocalSingle(twoDecimals(y), currentFormat());
        // Formed in single precision, then widened.
        const float taken = z * std::sqrt(ySquare);
        root = first ? (d + static_cast<double>(taken)) / g : (d - static_cast<double>(taken)) / g;
        result->setText(twoDecimals(root));
        // The fraction disappears only if 2a divides both terms. For x² − x − 11, d = 1, g = 2 and
        // the discriminant 45 = 9·5 give z = 3 and y = 5, and the root stays (1 + 3√5)/2.
        if (std::fmod(d, g) != 0 || std::fmod(static_cast<double>(z), g) != 0) {
            numerator->setText(twoDecimals(d) + sign + twoDecimals(z) + "  " + twoDecimals(y));
            denominator->setText(twoDecimals(g));
        } else {
            // For x² − 2x − 1 the discriminant 8 gives z = 2 and y = 2; with d = 2 and g = 2 both
            // quotients are 1, and a coefficient of 1 is left out: 1 + √2. No denominator remains,
            // so the bar is hidden again.
            const double t0 = d / g;
            const double t1 = static_cast<double>(z) / g;
            numerator->setText(t1 == 1 ? twoDecimals(t0) + sign + "  " + twoDecimals(y)
                                       : twoDecimals(t0) + sign + twoDecimals(t1) + "  " + twoDecimals(y));
            denominator->setText("");
            bar->setShown(false);
            // The second call works with the same d, z and g and takes the same branch, so one
            // flag covers both roots.
            if (first) Slides = true;
        }
    } else {
        // No square factor to take out, as for x² − x − 1, whose roots are (1 ± √5)/2: the whole
        // discriminant stays under the root.
        const double lead = first ? j : l;
        numerator->setText(" " + twoDecimals(lead) + sign + "  " + twoDecimals(h));
        // Where single precision does not hold the discriminant exactly, the root is taken in
        // double precision; otherwise it is the single-precision root, widened.
        const double r =
            radicand != static_cast<double>(hSquare) ? std::sqrt(radicand) : static_cast<double>(std::sqrt(hSquare));
        root = first ? (lead + r) / g : (lead - r) / g;
        result->setText(twoDecimals(root));
        denominator->setText(twoDecimals(g));
    }
}

}  // namespace app::quadratic
