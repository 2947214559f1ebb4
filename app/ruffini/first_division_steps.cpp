// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include <cmath>
#include <optional>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"

namespace app::ruffini {

using platform::wait;

namespace {
constexpr float kStep = 0.1f;
}  // namespace

std::optional<std::vector<shell::Rational>> CalculadoraRuffini::typedCoefficients(std::int32_t degree) const {
    std::vector<shell::Rational> out;
    for (std::int32_t index = 0; index <= degree; ++index) {
        const auto& coefficient = typed_[static_cast<std::size_t>(index)].exact;
        if (!coefficient) return std::nullopt;
        out.push_back(*coefficient);
    }
    return out;
}

std::optional<std::string> CalculadoraRuffini::outOfRangeMessage(std::int32_t degree, const TrialRoot& root) const {
    static constexpr const char* kPowers[] = {
        "", "x", "x\xC2\xB2", "x\xC2\xB3", "x\xE2\x81\xB4", "x\xE2\x81\xB5", "x\xE2\x81\xB6"};
    for (std::int32_t index = 0; index <= degree; ++index) {
        const auto& typed = typed_[static_cast<std::size_t>(index)];
        if (!typed.outOfRange()) continue;
        const bool large = typed.kind == shell::TypedNumber::Kind::tooLarge;
        const std::int32_t power = degree - index;
        if (power == 0)
            return large ? tr("The independent term is too large to work with")
                         : tr("The independent term is too small to work with");
        return fillTemplate(large ? tr("The coefficient of %1 is too large to work with")
                                  : tr("The coefficient of %1 is too small to work with"),
                            {kPowers[power]});
    }
    return outOfRangeMessage(root);
}

std::optional<std::string> CalculadoraRuffini::outOfRangeMessage(const TrialRoot& root) const {
    if (root.kind == shell::TypedNumber::Kind::tooLarge) return tr("The trial root is too large to work with");
    if (root.kind == shell::TypedNumber::Kind::tooSmall) return tr("The trial root is too small to work with");
    return std::nullopt;
}

platform::StepRoutine CalculadoraRuffini::GradoSeis() { return FirstDivision(6); }
platform::StepRoutine CalculadoraRuffini::GradoCinco() { return FirstDivision(5); }
platform::StepRoutine CalculadoraRuffini::GradoCuatro() { return FirstDivision(4); }
platform::StepRoutine CalculadoraRuffini::GradoTres() { return FirstDivision(3); }

platform::StepRoutine CalculadoraRuffini::FirstDivision(std::int32_t degree) {
    ConvertirAdouble();
    // A new exercise: the roots and the factorisation of an earlier one no longer hold.
    clearAnswer();
    {
        // The top row shows what the division works with: the exact value of the digits typed,
        // 0 for a field that holds no number, the double where no exact value is held.
        const double used[] = {a, b, c, d, e, f, g};
        const platform::Ref<platform::Label>* top[] = {&aUsed, &bUsed, &cUsed, &dUsed, &eUsed, &fUsed, &gUsed};
        const auto& format = currentFormat();
        for (std::size_t index = 0; index < std::size(top); ++index) {
            const auto& exact = typed_[index].exact;
            const auto digits = exact ? shell::decimalText(*exact, format) : std::nullopt;
            (*top[index])->setText(digits ? *digits : shell::formatPlain(used[index], format));
        }
    }
    if (const auto message = outOfRangeMessage(degree, xRoot_)) {
        // Such a number is no 0: the line says what it is, and nothing is divided.
        answerLine->setText(*message);
        co_return;
    }
    dividends_[0] = typedCoefficients(degree);
    // The tableau is worked on the exact values typed; a residue of rounding, such as 7 × 10^-15
    // for 0.7 in 10x³ − 7x² − 90x + 63, is no remainder. The floating-point remainder only says
    // whether a fall-back is worth a word in the log.
    const double floatingRemainder = [&] {
        const double coefficients[] = {a, b, c, d, e, f, g};
        double sum = 0;
        for (std::int32_t index = 0; index <= degree; ++index) sum = sum * x + coefficients[index];
        return sum;
    }();
    const auto exact = divideQuotient(0, xRoot_, floatingRemainder);
    const bool fractions = xRoot_.typedAsFraction;
    auto product = [&](std::size_t k) { return exact ? &exact->products[k] : nullptr; };
    auto sum = [&](std::size_t k) { return exact ? &exact->sums[k] : nullptr; };

    // Below degree 6 the leading coefficient comes down one step later.
    if (degree != 6) co_await wait(kStep);
    write(aNumber, a, sum(0), fractions);
    co_await wait(kStep);

    h = write(hNumber, a * x, product(1), fractions);
    co_await wait(kStep);
    i = write(iNumber, b + h, sum(1), fractions);
    co_await wait(kStep);
    j = write(jNumber, i * x, product(2), fractions);
    co_await wait(kStep);
    k = write(kNumber, j + c, sum(2), fractions);
    co_await wait(kStep);
    l = write(lNumber, k * x, product(3), fractions);
    co_await wait(kStep);
    m = write(mNumber, d + l, sum(3), fractions);
    co_await wait(kStep);
    double remainder = m;
    if (degree >= 4) {
        n = write(nNumber, m * x, product(4), fractions);
        co_await wait(kStep);
        o = write(oNumber, e + n, sum(4), fractions);
        co_await wait(kStep);
        remainder = o;
    }
    if (degree >= 5) {
        p = write(pNumber, o * x, product(5), fractions);
        co_await wait(kStep);
        q = write(qNumber, f + p, sum(5), fractions);
        co_await wait(kStep);
        remainder = q;
    }
    if (degree >= 6) {
        r = write(rNumber, q * x, product(6), fractions);
        co_await wait(kStep);
        s = write(sNumber, g + r, sum(6), fractions);
        co_await wait(kStep);
        remainder = s;
    }

    if (!judgeRemainder(0, exact ? exact->sums.back().num == 0 : remainder == 0)) co_return;
    confirmRoot(0, xRoot_, exact);
    if (degree == 3) {
        // The quotient is of degree 2: the last division of this degree.
        Raiz1->setText("{" + rootText(xRoot_) + lastClosing(0, a, i, k));
        Raiz1->setShown(true);
        co_return;
    }
    if (degree == 5) developerLog().write("Igual a cero");
    Raiz1->setText("{ " + rootText(xRoot_) + " ;");
    Raiz1->setShown(true);
    reveal(x1Text);
    Solucion = 1;
}

}  // namespace app::ruffini
