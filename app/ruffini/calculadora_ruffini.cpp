// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/ruffini/symbol_controller_ruffini.h"
#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"

namespace app::ruffini {

using platform::Color;

void CalculadoraRuffini::declare(platform::Declaration& decl) {
    decl.field(PASO_FIELD(Grados))
        .field(PASO_FIELD(QuintoGradoCanvas))
        .field(PASO_FIELD(CuartoGradoCanvas))
        .field(PASO_FIELD(TercerGradoCanvas))
        .field(PASO_FIELD(xText))
        .field(PASO_FIELD(x1Text))
        .field(PASO_FIELD(x2Text))
        .field(PASO_FIELD(x3Text))
        .field(PASO_FIELD(aText))
        .field(PASO_FIELD(aNumber))
        .field(PASO_FIELD(aNumber2))
        .field(PASO_FIELD(aNumber3))
        .field(PASO_FIELD(aNumber4))
        .field(PASO_FIELD(aUsed))
        .field(PASO_FIELD(bUsed))
        .field(PASO_FIELD(cUsed))
        .field(PASO_FIELD(dUsed))
        .field(PASO_FIELD(eUsed))
        .field(PASO_FIELD(fUsed))
        .field(PASO_FIELD(gUsed))
        .field(PASO_FIELD(remainderZero))
        .field(PASO_FIELD(remainderZero2))
        .field(PASO_FIELD(remainderZero3))
        .field(PASO_FIELD(remainderZero4))
        .field(PASO_FIELD(bText))
        .field(PASO_FIELD(cText))
        .field(PASO_FIELD(dText))
        .field(PASO_FIELD(eText))
        .field(PASO_FIELD(fText))
        .field(PASO_FIELD(gText))
        .field(PASO_FIELD(hNumber))
        .field(PASO_FIELD(jNumber))
        .field(PASO_FIELD(lNumber))
        .field(PASO_FIELD(nNumber))
        .field(PASO_FIELD(pNumber))
        .field(PASO_FIELD(rNumber))
        .field(PASO_FIELD(iNumber))
        .field(PASO_FIELD(kNumber))
        .field(PASO_FIELD(mNumber))
        .field(PASO_FIELD(oNumber))
        .field(PASO_FIELD(qNumber))
        .field(PASO_FIELD(sNumber))
        .field(PASO_FIELD(tNumber))
        .field(PASO_FIELD(uNumber))
        .field(PASO_FIELD(vNumber))
        .field(PASO_FIELD(wNumber))
        .field(PASO_FIELD(yNumber))
        .field(PASO_FIELD(ax1Number))
        .field(PASO_FIELD(tx1Number))
        .field(PASO_FIELD(ux1Number))
        .field(PASO_FIELD(vx1Number))
        .field(PASO_FIELD(wx1Number))
        .field(PASO_FIELD(ax2Number))
        .field(PASO_FIELD(tx2Number))
        .field(PASO_FIELD(ux2Number))
        .field(PASO_FIELD(vx2Number))
        .field(PASO_FIELD(wx2Number))
        .field(PASO_FIELD(ax3Number))
        .field(PASO_FIELD(tx3Number))
        .field(PASO_FIELD(ux3Number))
        .field(PASO_FIELD(tx22Number))
        .field(PASO_FIELD(ux22Number))
        .field(PASO_FIELD(vx22Number))
        .field(PASO_FIELD(vx3Number))
        .field(PASO_FIELD(tx33Number))
        .field(PASO_FIELD(ux33Number))
        .field(PASO_FIELD(TextDp))
        .field(PASO_FIELD(DivisoresPText))
        .field(PASO_FIELD(answerLine))
        .field(PASO_FIELD(solveQuotient));
    decl.operation(PASO_OPERATION(GradosActualizar))
        .operation(PASO_OPERATION(Actualizar))
        .operation(PASO_OPERATION(AplicarEcuacion))
        .operation(PASO_OPERATION(DividirP))
        .operation(PASO_OPERATION(DividirQ))
        .operation(PASO_OPERATION(SolveQuotient));
}

void CalculadoraRuffini::start() {
    Grados->setSelectedIndex(0);
    NumeroDeGrado = 6;
    Solucion = 0;
    HideCanvas();
    Raiz1 = find("Raiz1")->label();
    Raiz2 = find("Raiz2")->label();
    Raiz3 = find("Raiz3")->label();
    Raiz4 = find("Raiz4")->label();
    Raiz1->setShown(false);
    Raiz2->setShown(false);
    Raiz3->setShown(false);
    Raiz4->setShown(false);
    clearAnswer();
}

void CalculadoraRuffini::GradosActualizar() {
    struct Row {
        std::int32_t degree;
        bool eEditable, fEditable, gEditable;
        std::array<const char*, 7> placeholders;
        const char* caption;
    };
    static constexpr std::array<Row, 4> rows{{
        {6,
         true,
         true,
         true,
         {"x6", "x5", "x4", "x3", "x2", "x", "TI"},
         PASO_TEXT("CalculadoraRuffini", "Divisors(x6)=")},
        {5,
         true,
         true,
         false,
         {"x5", "x4", "x3", "x2", "x", "TI", ""},
         PASO_TEXT("CalculadoraRuffini", "Divisors(x5)=")},
        {4,
         true,
         false,
         false,
         {"x4", "x3", "x2", "x", "TI", "", ""},
         PASO_TEXT("CalculadoraRuffini", "Divisors(x4)=")},
        {3, false, false, false, {"x3", "x2", "x", "TI", "", "", ""}, PASO_TEXT("CalculadoraRuffini", "Divisors(x3)=")},
    }};
    const int entry = Grados->selectedIndex();
    if (entry < 0 || entry >= static_cast<int>(rows.size())) return;
    const Row& row = rows[static_cast<std::size_t>(entry)];

    NumeroDeGrado = row.degree;
    eText->setEditable(row.eEditable);
    fText->setEditable(row.fEditable);
    gText->setEditable(row.gEditable);
    if (!row.gEditable) gText->setText("");
    if (!row.fEditable) fText->setText("");
    if (!row.eEditable) eText->setText("");
    for (auto* field : {&aText, &bText, &cText, &dText, &eText, &fText, &gText}) (*field)->setNeedsValue(false);

    const std::array<platform::Ref<platform::EntryField>*, 7> fields{&aText, &bText, &cText, &dText,
                                                                     &eText, &fText, &gText};
    for (std::size_t index = 0; index < fields.size(); ++index)
        (*fields[index])->placeholder()->setText(row.placeholders[index]);
    DivisoresPText->setText(tr(row.caption));
    HideCanvas();
    instance<SymbolControllerRuffini>()->QuitarSimbolos();
    Solucion = 0;
    clearAnswer();
}

void CalculadoraRuffini::Actualizar() {
    aNumberString = aText->text();
    bNumberString = bText->text();
    cNumberString = cText->text();
    dNumberString = dText->text();
    eNumberString = eText->text();
    fNumberString = fText->text();
    gNumberString = gText->text();
    xNumberString = xText->text();
    ConvertirAdouble();
    // A field marked as lacking a value is unmarked once it holds one.
    for (auto* field : {&aText, &bText, &cText, &dText, &eText, &fText, &gText})
        if ((*field)->needsValue() && !(*field)->text().empty()) (*field)->setNeedsValue(false);
}

void CalculadoraRuffini::ConvertirAdouble() {
    const auto& format = currentFormat();
    // A trial root may also be typed as a fraction p/q.
    xRoot_ = readTrialRoot(xNumberString, format);
    x = xRoot_.value;
    const std::string* texts[] = {&aNumberString, &bNumberString, &cNumberString, &dNumberString,
                                  &eNumberString, &fNumberString, &gNumberString};
    double* values[] = {&a, &b, &c, &d, &e, &f, &g};
    for (std::size_t index = 0; index < typed_.size(); ++index) {
        typed_[index] = shell::readLocal(*texts[index], format);
        *values[index] = typed_[index].value;
    }
}

void CalculadoraRuffini::HideCanvas() {
    for (auto* verdict : {&remainderZero, &remainderZero2, &remainderZero3, &remainderZero4})
        (*verdict)->setShown(false);
    QuintoGradoCanvas->setShown(false);
    CuartoGradoCanvas->setShown(false);
    TercerGradoCanvas->setShown(false);
    for (auto* field : {&x1Text, &x2Text, &x3Text}) {
        (*field)->setOn(false);
        (*field)->placeholder()->setShown(false);
        (*field)->setBackgroundTint(Color{0, 0, 0, 0});
    }
}

void CalculadoraRuffini::startDivision(platform::StepRoutine division) {
    endRoutines(shell::kSolutionRoutines);
    startRoutine(std::move(division), shell::kSolutionRoutines);
}

const platform::Ref<platform::EntryField>* CalculadoraRuffini::markLackingField() {
    // Above degree 3 the fields past the independent term of degree 3 must hold something.
    const std::array<const platform::Ref<platform::EntryField>*, 3> beyondDegree3{&eText, &fText, &gText};
    const platform::Ref<platform::EntryField>* lacking = nullptr;
    for (std::int32_t k = 0; k < NumeroDeGrado - 3 && k < 3; ++k)
        if (!lacking && (*beyondDegree3[static_cast<std::size_t>(k)])->text().empty())
            lacking = beyondDegree3[static_cast<std::size_t>(k)];
    for (auto* field : {&aText, &bText, &cText, &dText, &eText, &fText, &gText})
        (*field)->setNeedsValue(field == lacking);
    return lacking;
}

bool CalculadoraRuffini::judgeRemainder(std::size_t level, bool isRoot) {
    const std::array<platform::Ref<platform::Panel>*, 4> verdicts{&remainderZero, &remainderZero2, &remainderZero3,
                                                                  &remainderZero4};
    (*verdicts.at(level))->setShown(isRoot);
    return isRoot;
}

void CalculadoraRuffini::AplicarEcuacion() {
    auto symbols = instance<SymbolControllerRuffini>();
    switch (Solucion) {
        case 0:
            if (markLackingField()) break;
            if (NumeroDeGrado == 6) {
                symbols->SimbolosGrado6();
                HideCanvas();
                startDivision(GradoSeis());
            } else if (NumeroDeGrado == 5) {
                symbols->SimbolosGrado5();
                HideCanvas();
                startDivision(GradoCinco());
            } else if (NumeroDeGrado == 4) {
                symbols->SimbolosGrado4();
                HideCanvas();
                startDivision(GradoCuatro());
            } else if (NumeroDeGrado == 3) {
                symbols->SimbolosGrado3();
                HideCanvas();
                startDivision(GradoTres());
            }
            break;
        case 1:
            if (NumeroDeGrado == 6)
                startDivision(GradoSeis2());
            else if (NumeroDeGrado == 5)
                startDivision(GradoCinco2());
            else if (NumeroDeGrado == 4)
                startDivision(GradoCuatro2());
            break;
        case 2:
            if (NumeroDeGrado == 6)
                startDivision(GradoSeis3());
            else if (NumeroDeGrado == 5)
                startDivision(GradoCinco3());
            break;
        case 3:
            startDivision(GradoSeis4());
            break;
        default:
            break;
    }
}

void CalculadoraRuffini::DividirP() { startRoutine(DivisoresDeP(a)); }

void CalculadoraRuffini::DividirQ() {
    if (NumeroDeGrado < 3 || NumeroDeGrado > 6) return;
    startRoutine(DivisoresDeQ(independentTerm()));
}

double CalculadoraRuffini::independentTerm() const {
    switch (NumeroDeGrado) {
        case 6:
            return g;
        case 5:
            return f;
        case 4:
            return e;
        default:
            return d;
    }
}

void CalculadoraRuffini::reveal(platform::Ref<platform::EntryField>& field) {
    field->setOn(true);
    field->placeholder()->setShown(true);
    field->setBackgroundTint(Color{1, 1, 1, 1});
    // The next trial root goes where the pupil now types.
    field->focus();
}

void CalculadoraRuffini::SolveQuotient() {
    if (handOver_.size() == 3) loadScreen("EscenaSegundoGrado", handOver_);
}

std::optional<ExactDivision> CalculadoraRuffini::divideQuotient(std::size_t level, const TrialRoot& root,
                                                                double remainder) {
    std::optional<ExactDivision> division;
    if (dividends_[level] && root.exact) division = divideExactly(*dividends_[level], *root.exact);
    if (!division && std::isfinite(remainder))
        developerLog().write("ruffini: the exact values leave 128 bits; this division is worked in floating point");
    return division;
}

double CalculadoraRuffini::write(const platform::Ref<platform::Label>& label, double floating,
                                 const shell::Rational* exact, bool asFraction) const {
    if (!exact) {
        show(label, floating);
        return floating;
    }
    label->setText(tableauText(*exact, asFraction, currentFormat()));
    return shell::toDouble(*exact);
}

std::string CalculadoraRuffini::rootText(const TrialRoot& root) const {
    if (root.typedAsFraction && root.exact) return shell::fractionText(*root.exact, currentFormat());
    return twoDecimals(root.value);
}

void CalculadoraRuffini::clearAnswer() {
    answerLine->setText("");
    solveQuotient->setShown(false);
    handOver_.clear();
}

void CalculadoraRuffini::confirmRoot(std::size_t level, const TrialRoot& root,
                                     const std::optional<ExactDivision>& division) {
    roots_.resize(std::min(roots_.size(), level));
    for (std::size_t later = level + 1; later < dividends_.size(); ++later) dividends_[later].reset();
    if (!division || !root.exact || !dividends_[0]) {
        // The factorisation cannot be written exactly: no line rather than a wrong one.
        clearAnswer();
        return;
    }
    roots_.push_back({*root.exact, root.typedAsFraction});
    auto quotient = division->sums;
    quotient.pop_back();
    dividends_[level + 1] = quotient;
    // With a leading coefficient of 0 the polynomial is not of the degree chosen: no
    // factorisation of it is worth a line (everything empty reads "0 = x(0)").
    if (quotient.front().num == 0) {
        clearAnswer();
        return;
    }

    bool fractions = false;
    std::string factors;
    const auto& format = currentFormat();
    for (const auto& found : roots_) {
        fractions = fractions || found.typedAsFraction;
        factors += factorText(found.value, found.typedAsFraction, format);
    }
    const std::string left = polynomialText(quotient, fractions, format);
    const std::string factorised =
        polynomialText(*dividends_[0], fractions, format) + " = " + factors + "(" + left + ")";
    answerLine->setText(fillTemplate(tr("Quotient left: %1;  %2"), {left, factorised}));

    handOver_.clear();
    solveQuotient->setShown(false);
    if (quotient.size() != 3) return;
    if (auto coefficients = quadraticHandOver(quotient)) {
        handOver_ = std::move(*coefficients);
        solveQuotient->setShown(true);
    }
}

std::string CalculadoraRuffini::lastClosing(std::size_t level, double qa, double qb, double qc) const {
    bool rootsRemain = false;
    const auto& quotient = dividends_[level + 1];
    std::optional<shell::Rational> discriminant;
    if (quotient && quotient->size() == 3) {
        const auto& q2 = (*quotient)[0];
        const auto& q1 = (*quotient)[1];
        const auto& q0 = (*quotient)[2];
        const auto square = shell::multiply(q1, q1);
        const auto product = shell::multiply(q2, q0);
        const auto fourTimes = product ? shell::multiply(*product, shell::Rational{4, 1}) : std::nullopt;
        if (square && fourTimes) discriminant = shell::subtract(*square, *fourTimes);
        if (discriminant) rootsRemain = q2.num != 0 && discriminant->num >= 0;
    }
    if (!discriminant) rootsRemain = qa != 0 && qb * qb - 4 * qa * qc >= 0;
    // Closed only when no real root is left to find; the roots of the quadratic quotient are
    // still roots of the polynomial.
    return rootsRemain ? " ; \xE2\x80\xA6" : " }";
}

}  // namespace app::ruffini
