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

namespace {
// How far apart the entries of a divisor list stand.
constexpr float kEntryStep = 40;
}  // namespace

// Works a division by Ruffini's rule level by level: the typed polynomial first, then each
// quotient by the next trial root. Actualizar() copies the fields into strings and numbers,
// AplicarEcuacion() picks the level from Solucion, and firstDivision() or laterDivision() gathers
// the inputs of workDivision(). The working it returns is presented, and its steps come back
// through setWorkingField(), which stores results, advances Solucion and confirms roots for the
// next level. The divisor lists take a similar path through writeWorkingValue(). Presses are kept
// in a record, so that a later visit can replay them.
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
        .field(PASO_FIELD(verdictLine))
        .field(PASO_FIELD(candidatesCount))
        .field(PASO_FIELD(candidatesList))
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
    // Matches entry 0 of the list of degrees chosen above.
    NumeroDeGrado = 6;
    Solucion = 0;
    HideCanvas();
    // These four labels are looked up by name instead of being bound in declare(), which is why
    // workingElement() has to resolve them itself.
    Raiz1 = find("Raiz1")->label();
    Raiz2 = find("Raiz2")->label();
    Raiz3 = find("Raiz3")->label();
    Raiz4 = find("Raiz4")->label();
    Raiz1->setShown(false);
    Raiz2->setShown(false);
    Raiz3->setShown(false);
    Raiz4->setShown(false);
    clearAnswer();
    // The replay runs in a group of its own, because the presses it repeats end the routines of
    // kSolutionRoutines.
    if (auto record = decodeRecord(handedOver())) startRoutine(restore(std::move(*record)), kRestoreRoutines);
}

// Takes the record by value so that the coroutine's frame owns it; a reference could dangle once
// start() has returned and the wait is over.
platform::StepRoutine CalculadoraRuffini::restore(RuffiniRecord record) {
    co_await platform::wait(0);
    replay(record);
}

// Rebuilds a working by filling in the fields and calling the same methods the recorded presses
// called, so the levels, quotients and roots come about by the usual path rather than being set
// directly.
void CalculadoraRuffini::replay(const RuffiniRecord& record) {
    const auto& format = currentFormat();
    // The entries run from degree 6 down to degree 3, so degree 4 selects entry 2.
    Grados->setSelectedIndex(6 - record.degree);
    // Has to come before the coefficients are written, since it empties the fields beyond the
    // degree. It also clears the record's key, so the replayed presses build a new record.
    GradosActualizar();
    const std::array<platform::Ref<platform::EntryField>*, 7> coefficients{&aText, &bText, &cText, &dText,
                                                                           &eText, &fText, &gText};
    for (std::size_t index = 0; index < record.coefficients.size() && index < coefficients.size(); ++index) {
        // Written as a decimal where decimalText() gives one, otherwise as a fraction.
        const auto& value = record.coefficients[index];
        (*coefficients[index])->setText(shell::decimalText(value, format).value_or(shell::fractionText(value, format)));
    }
    const std::array<platform::Ref<platform::EntryField>*, 4> trialRoots{&xText, &x1Text, &x2Text, &x3Text};
    // While this is set, steps lose their delays and readSecondRoot() does not wait, so each press
    // is worked with the results of the one before it.
    replaying_ = true;
    for (const auto& press : record.presses) {
        switch (press.kind) {
            case RuffiniRecord::Press::Kind::leadList:
                Actualizar();
                DividirP();
                break;
            case RuffiniRecord::Press::Kind::constantList:
                Actualizar();
                DividirQ();
                break;
            case RuffiniRecord::Press::Kind::division: {
                const auto& root = press.root;
                // Keeps the form the pupil typed: a root entered as a fraction goes back as a
                // fraction even where it has a decimal text.
                const std::string text =
                    press.typedAsFraction
                        ? shell::fractionText(root, format)
                        : shell::decimalText(root, format).value_or(shell::fractionText(root, format));
                (*trialRoots.at(static_cast<std::size_t>(press.level)))->setText(text);
                // Needed after the text is set: the first division works from the strings copied
                // here, not from the fields.
                Actualizar();
                // Sets the level from the record, so that several trial roots tried at one level
                // are each divided at that level.
                Solucion = press.level;
                AplicarEcuacion();
                break;
            }
        }
    }
    replaying_ = false;
}

// Adds a press to the record of the current exercise, starting a new record when the degree or a
// coefficient's text has changed. It relies on the strings and typed_ being up to date, so
// Actualizar() must have run after the last edit.
void CalculadoraRuffini::keep(const RuffiniRecord::Press& press) {
    const std::string key = exerciseKey();
    if (key != recordKey_) {
        recordKey_ = key;
        record_ = {};
        record_.degree = NumeroDeGrado;
        // A polynomial of degree n has n + 1 coefficients: degree 4 stores the five from index 0
        // to 4.
        for (std::int32_t index = 0; index <= NumeroDeGrado && index < 7; ++index) {
            const auto& exact = typed_[static_cast<std::size_t>(index)].exact;
            // Without every coefficient exactly there is nothing to restore.
            if (!exact) record_.degree = 0;
            // The 0 only holds the place of an inexact coefficient; degree 0 already marks the
            // record as one that SolveQuotient() must not hand over.
            record_.coefficients.push_back(exact.value_or(shell::Rational{0, 1}));
        }
    }
    record_.presses.push_back(press);
}

// Sets the screen up for the chosen degree and drops all that belonged to the exercise before:
// canvases, answer, tried roots, candidates and the record's key.
void CalculadoraRuffini::GradosActualizar() {
    // One row for each entry of the list of degrees, in the list's order. The placeholders go to
    // fields a to g, with "TI" at the constant term and an empty text past it; fields a to d can
    // be edited at every degree, so they need no flag.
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
    // An entry without a row leaves the screen and its state as they were.
    if (entry < 0 || entry >= static_cast<int>(rows.size())) return;
    const Row& row = rows[static_cast<std::size_t>(entry)];

    NumeroDeGrado = row.degree;
    eText->setEditable(row.eEditable);
    fText->setEditable(row.fEditable);
    gText->setEditable(row.gEditable);
    // A closed field is emptied as well, because its text would still be read by Actualizar() and
    // count in exerciseKey().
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
    // The next press of AplicarEcuacion() starts again with the typed polynomial.
    Solucion = 0;
    clearAnswer();
    // Another degree, another exercise: nothing of the workings before it holds.
    exercise_.reset();
    tried_.clear();
    candidatesShown_ = false;
    shownCandidates_ = {};
    // The next press keeps a record of its own.
    recordKey_.clear();
    present(std::make_shared<const platform::Working>(), shell::kSolutionRoutines, true);
}

// Takes a snapshot of the coefficients and the first trial root. The later trial roots are left
// out: AplicarEcuacion() and readSecondRoot() read each of them when its own division is asked
// for.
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

// Converts the strings that Actualizar() copied, not the fields themselves, so text typed since
// then is not seen.
void CalculadoraRuffini::ConvertirAdouble() {
    const auto& format = currentFormat();
    // A trial root may also be typed as a fraction p/q.
    xRoot_ = readTrialRoot(xNumberString, format);
    x = xRoot_.value;
    const std::string* texts[] = {&aNumberString, &bNumberString, &cNumberString, &dNumberString,
                                  &eNumberString, &fNumberString, &gNumberString};
    // The order must match that of texts and typed_: index i is the coefficient of x to the power
    // degree − i. The doubles feed the floating dividends and divisor lists, while typed_ also
    // keeps the exact values.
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
    closeLaterFields();
}

// Switches off the fields of the second to fourth trial roots and makes their backgrounds fully
// transparent; reveal() undoes this for one field. Their text stays.
void CalculadoraRuffini::closeLaterFields() {
    for (auto* field : {&x1Text, &x2Text, &x3Text}) {
        (*field)->setOn(false);
        (*field)->placeholder()->setShown(false);
        (*field)->setBackgroundTint(Color{0, 0, 0, 0});
    }
}

// Returns the first required field that is empty, or null when none is. The mark goes on that
// field alone and is taken off the others, so a pupil is led through several gaps one press at a
// time.
const platform::Ref<platform::EntryField>* CalculadoraRuffini::markLackingField() {
    // Above degree 3 the fields past the independent term of degree 3 must hold something.
    const std::array<const platform::Ref<platform::EntryField>*, 3> beyondDegree3{&eText, &fText, &gText};
    const platform::Ref<platform::EntryField>* lacking = nullptr;
    // Degree 5 checks e and f, degree 6 also g, and degree 3 none.
    for (std::int32_t k = 0; k < NumeroDeGrado - 3 && k < 3; ++k)
        if (!lacking && (*beyondDegree3[static_cast<std::size_t>(k)])->text().empty())
            lacking = beyondDegree3[static_cast<std::size_t>(k)];
    for (auto* field : {&aText, &bText, &cText, &dText, &eText, &fText, &gText})
        (*field)->setNeedsValue(field == lacking);
    return lacking;
}

// Works the division at the level in Solucion: 0 is the typed polynomial, 1 to 3 the quotients in
// turn. Solucion is not advanced here but by a step of the working, so pressing again before that
// step tries another root at the same level.
void CalculadoraRuffini::AplicarEcuacion() {
    switch (Solucion) {
        case 0:
            // Stops before anything is cleared, so the working on the screen survives a press with
            // a required field empty.
            if (markLackingField()) break;
            if (NumeroDeGrado >= 3 && NumeroDeGrado <= 6) firstDivision();
            break;
        case 1:
            // Each division lowers the degree by one, so a second one is worked from degree 4 and
            // a third from degree 5; degree 3 is already down to a quadratic after the first.
            if (NumeroDeGrado >= 4 && NumeroDeGrado <= 6) {
                endRoutines(shell::kSolutionRoutines);
                QuintoGradoCanvas->setShown(true);
                // Clear what a higher degree left in the cells this degree does not reach.
                if (NumeroDeGrado == 5) {
                    wx1Number->setText("");
                    yNumber->setText("");
                } else if (NumeroDeGrado == 4) {
                    vx1Number->setText("");
                    wx1Number->setText("");
                    yNumber->setText("");
                    wNumber->setText("");
                }
                startRoutine(readSecondRoot(), shell::kSolutionRoutines);
            }
            break;
        case 2:
            if (NumeroDeGrado == 6 || NumeroDeGrado == 5) {
                endRoutines(shell::kSolutionRoutines);
                CuartoGradoCanvas->setShown(true);
                if (NumeroDeGrado == 5) {
                    vx22Number->setText("");
                    wx2Number->setText("");
                    ux33Number->setText("");
                }
                x2NumberString = x2Text->text();
                laterDivision(2, x2NumberString);
            }
            break;
        case 3:
            endRoutines(shell::kSolutionRoutines);
            TercerGradoCanvas->setShown(true);
            x3NumberString = x3Text->text();
            laterDivision(3, x3NumberString);
            break;
        default:
            break;
    }
}

platform::StepRoutine CalculadoraRuffini::readSecondRoot() {
    // A working replayed reads it at once.
    if (!replaying_) co_await platform::wait(0.2f);
    // Read after the wait, so the text that counts is what the field holds then, not what it held
    // at the press.
    x1NumberString = x1Text->text();
    laterDivision(1, x1NumberString);
}

// Gives the degree + 1 coefficients, highest power first, or nothing as soon as one has no exact
// value. The division then has no exact dividend and is left with the floating one.
std::optional<std::vector<shell::Rational>> CalculadoraRuffini::typedCoefficients(std::int32_t degree) const {
    std::vector<shell::Rational> out;
    for (std::int32_t index = 0; index <= degree; ++index) {
        const auto& coefficient = typed_[static_cast<std::size_t>(index)].exact;
        if (!coefficient) return std::nullopt;
        out.push_back(*coefficient);
    }
    return out;
}

// Names the first coefficient out of range, from the highest power down, and looks at the trial
// root only when the coefficients are all in range.
std::optional<std::string> CalculadoraRuffini::outOfRangeMessage(std::int32_t degree, const TrialRoot& root) const {
    for (std::int32_t index = 0; index <= degree; ++index) {
        const auto& typed = typed_[static_cast<std::size_t>(index)];
        if (!typed.outOfRange()) continue;
        const bool large = typed.kind == shell::TypedNumber::Kind::tooLarge;
        // At degree 5, index 2 is the coefficient of x³, and index 5 gives power 0, the
        // independent term, which has a wording of its own.
        const std::int32_t power = degree - index;
        if (power == 0)
            return large ? tr("The independent term is too large to work with")
                         : tr("The independent term is too small to work with");
        return fillTemplate(large ? tr("The coefficient of %1 is too large to work with")
                                  : tr("The coefficient of %1 is too small to work with"),
                            {std::string("x") + shell::powerSuperscript(power)});
    }
    return outOfRangeMessage(root);
}

std::optional<std::string> CalculadoraRuffini::outOfRangeMessage(const TrialRoot& root) const {
    if (root.kind == shell::TypedNumber::Kind::tooLarge) return tr("The trial root is too large to work with");
    if (root.kind == shell::TypedNumber::Kind::tooSmall) return tr("The trial root is too small to work with");
    return std::nullopt;
}

// Identifies an exercise by its degree and the coefficients as typed, so "2" and "2.0" count as
// different. The trial root is left out: another root on the same polynomial belongs to the same
// exercise. The line breaks keep "1", "23" apart from "12", "3".
std::string CalculadoraRuffini::exerciseKey() const {
    std::string key = std::to_string(NumeroDeGrado);
    for (const auto* typed : {&aNumberString, &bNumberString, &cNumberString, &dNumberString, &eNumberString,
                              &fNumberString, &gNumberString})
        key += '\n' + *typed;
    return key;
}

// Tells whether the typed polynomial differs from the one last worked, and if so forgets its tried
// roots and candidates. With no exercise stored it answers false. It does not store the new key;
// that is left to the caller.
bool CalculadoraRuffini::beginsExercise() {
    const bool begins = exercise_ && *exercise_ != exerciseKey();
    if (begins) {
        tried_.clear();
        candidatesShown_ = false;
    }
    return begins;
}

CandidateView CalculadoraRuffini::shownView() const {
    CandidateView view = candidateView();
    // Uses the candidates kept when a divisor list was presented, not those of the present
    // coefficients, so the list stays the same until another is asked for.
    view.candidates = candidatesShown_ ? shownCandidates_ : RationalCandidates{};
    return view;
}

CandidateView CalculadoraRuffini::candidateView() const {
    CandidateView view;
    const auto& lead = typed_[0].exact;
    // The index of the constant term equals the degree: degree 4 takes typed_[4]. Clamping keeps
    // the index within the array.
    const auto& constant = typed_[static_cast<std::size_t>(std::clamp(NumeroDeGrado, 3, 6))].exact;
    if (lead && constant)
        if (auto candidates = rationalCandidates(*lead, *constant)) view.candidates = std::move(*candidates);
    view.tried = tried_;
    // The function holds this, so the view must not outlive the component.
    view.caption = [this](std::size_t count, bool listed) {
        // The sign and the fraction are maths, the same in every language.
        const std::string form = "\xC2\xB1p/q";
        const std::string number = std::to_string(count);
        return fillTemplate(listed ? tr("Candidate roots %1: %2") : tr("Candidate roots %1: %2, too many to list"),
                            {form, number});
    };
    return view;
}

// Supplies the division's sentences as functions, since the quotients, roots and verdicts they
// name are known only while the division is worked. They hold this and must not outlive the
// component.
DivisionTexts CalculadoraRuffini::divisionTexts() const {
    DivisionTexts texts;
    texts.quotientLine = [this](const std::string& quotient, const std::string& factorised) {
        return fillTemplate(tr("Quotient left: %1;  %2"), {quotient, factorised});
    };
    texts.dividendName = [this](std::size_t level) {
        // The quotients are numbered with subscripts: Q₁, Q₂, Q₃.
        static constexpr const char* kSubscripts[] = {"", "\xE2\x82\x81", "\xE2\x82\x82", "\xE2\x82\x83"};
        if (level == 0) return tr("P");
        // Level 2 gives Q₂; the cap keeps a higher level inside the four entries.
        return fillTemplate(tr("Q%1"), {kSubscripts[std::min<std::size_t>(level, 3)]});
    };
    texts.verdict = [this](bool isRoot, const std::string& equality, const std::string& root) {
        return fillTemplate(isRoot ? tr("%1: %2 is a root") : tr("%1: %2 is not a root"), {equality, root});
    };
    return texts;
}

void CalculadoraRuffini::firstDivision() {
    // Ends the earlier working first, so that none of its steps can still store numbers or open a
    // field during this division.
    endRoutines(shell::kSolutionRoutines);
    closeLaterFields();
    ConvertirAdouble();
    // A new exercise: the roots and the factorisation of an earlier one no longer hold.
    handOver_.clear();
    DivisionInputs in;
    in.level = 0;
    in.degree = NumeroDeGrado;
    in.root = xRoot_;
    in.typed = typed_;
    in.outOfRange = outOfRangeMessage(NumeroDeGrado, xRoot_);
    // With a value out of range no dividend is filled in, and the message takes the place of the
    // numbers.
    if (!in.outOfRange) {
        dividends_[0] = typedCoefficients(NumeroDeGrado);
        in.dividend = dividends_[0];
        in.polynomial = dividends_[0];
        for (std::int32_t index = 0; index <= NumeroDeGrado; ++index)
            in.floatingDividend.push_back(typed_[static_cast<std::size_t>(index)].value);
        in.rootsBefore = roots_;
    }
    // Must come before the new key is stored, or the key would be compared with itself and no new
    // exercise would ever be noticed.
    const bool fresh = beginsExercise();
    exercise_ = exerciseKey();
    // Asked after beginsExercise(), which switches the candidates off when the polynomial has
    // changed.
    if (candidatesShown_) in.candidates = shownView();
    // A trial root with no exact value divides nothing that a later visit needs again.
    if (!in.outOfRange && xRoot_.exact)
        keep({RuffiniRecord::Press::Kind::division, 0, *xRoot_.exact, xRoot_.typedAsFraction});
    presentDivision(workDivision(in, currentFormat(), divisionTexts()), fresh);
}

// Divides the quotient left by the level before, for levels 1 to 3. The floating dividend comes
// from the numbers that the earlier working's steps stored, and the exact one from what
// confirmRoot() kept, so both depend on those steps having run.
void CalculadoraRuffini::laterDivision(std::size_t level, const std::string& typedRoot) {
    const TrialRoot root = readTrialRoot(typedRoot, currentFormat());
    std::array<TrialRoot*, 3> kept{&x1Root_, &x2Root_, &x3Root_};
    *kept.at(level - 1) = root;
    DivisionInputs in;
    in.level = level;
    in.degree = NumeroDeGrado;
    in.root = root;
    in.outOfRange = root.outOfRange() ? outOfRangeMessage(root).value_or("") : std::optional<std::string>();
    if (!in.outOfRange) {
        switch (level) {
            case 1:
                x1 = root.value;
                // The lead stays a at every level, because dividing by x − r brings the first
                // coefficient down unchanged.
                in.floatingDividend = {a, i, k, m, o, q};
                break;
            case 2:
                x2 = root.value;
                in.floatingDividend = {a, t, u, v, w};
                break;
            default:
                x3 = root.value;
                in.floatingDividend = {a, tx2, ux2, vx2};
                break;
        }
        // Cuts off the cells this degree does not reach. Degree 4 at level 1 keeps 4 + 1 − 1 = 4
        // numbers, a, i, k and m, the coefficients of a cubic.
        in.floatingDividend.resize(static_cast<std::size_t>(NumeroDeGrado) + 1 - level);
        in.dividend = dividends_[level];
        in.polynomial = dividends_[0];
        in.rootsBefore = roots_;
    }
    if (candidatesShown_) in.candidates = shownView();
    if (!in.outOfRange && root.exact)
        keep({RuffiniRecord::Press::Kind::division, static_cast<int>(level), *root.exact, root.typedAsFraction});
    // Never a fresh exercise: a later division continues the one begun by firstDivision().
    presentDivision(workDivision(in, currentFormat(), divisionTexts()), false);
}

namespace {

// A working the pupil has watched already, revealed at once.
platform::Working atOnce(platform::Working working) {
    for (auto& step : working.steps) step.delay = 0;
    return working;
}

}  // namespace

void CalculadoraRuffini::presentDivision(DivisionWork work, bool fresh) {
    endRoutines(shell::kSolutionRoutines);
    if (replaying_) work.working = atOnce(std::move(work.working));
    auto working = std::make_shared<const platform::Working>(std::move(work.working));
    // Moving from the working leaves its content unspecified, so it is emptied before the rest is
    // kept in pending_.
    work.working = {};
    // Must be set before present(), because the steps "tried" and "confirmRoot" take the root and
    // the quotient from here.
    pending_ = std::move(work);
    present(std::move(working), shell::kSolutionRoutines, fresh);
}

void CalculadoraRuffini::presentDivisorList(DivisorList& list, double value) {
    // A new run of a list ends the one still running.
    endRoutines(list.group);
    // Makes the next value written to this list the one that empties it, as writeWorkingValue()
    // goes by this count.
    list.written = 0;
    const bool fresh = beginsExercise();
    // With no exercise stored, the next firstDivision() does not count as a new one. If the old
    // key stayed, that division would see a change and discard the candidates presented here.
    if (fresh) exercise_.reset();
    const CandidateView candidates = candidateView();
    candidatesShown_ = candidates.candidates.count > 0;
    shownCandidates_ = candidates.candidates;
    auto listed = workDivisorList(list.nodeName, list.independentTerm, value, currentFormat(), &candidates);
    if (replaying_) listed = atOnce(std::move(listed));
    keep({list.independentTerm ? RuffiniRecord::Press::Kind::constantList : RuffiniRecord::Press::Kind::leadList});
    present(std::make_shared<const platform::Working>(std::move(listed)), list.group, fresh);
}

std::shared_ptr<platform::Element> CalculadoraRuffini::workingElement(std::string_view name) const {
    const std::pair<const char*, const platform::Ref<platform::Label>*> displays[] = {
        {"Raiz1", &Raiz1}, {"Raiz2", &Raiz2}, {"Raiz3", &Raiz3}, {"Raiz4", &Raiz4}};
    for (const auto& [display, label] : displays)
        if (name == display) return label->lock();
    return Component::workingElement(name);
}

// Writes the values meant for the two divisor lists and returns false for other elements. What a
// value does depends on its place in the run: the first empties the list, the second writes a
// whole list, and later ones add a single entry each.
bool CalculadoraRuffini::writeWorkingValue(const platform::Step& step) {
    DivisorList* list = step.element == listP.nodeName ? &listP : step.element == listQ.nodeName ? &listQ : nullptr;
    if (!list) return false;
    platform::Ref<platform::SceneNode> father = find(list->nodeName);
    const auto& parts = step.value.parts;
    switch (list->written++) {
        case 0:
            list->Divisores = list->start;
            // Goes from the last child to the first, so that removing one does not shift those
            // still to be visited.
            for (std::size_t index = father->childCount(); index > 0; --index) father->child(index - 1)->destroy();
            break;
        case 1: {
            // A copy takes the template's text at the moment it is made.
            const platform::Rotation orientation = node()->rotation();
            for (const auto& part : parts) {
                // Steps down before each copy, so with a spacing of 40 the first entry stands 40
                // below the start and the third 120 below.
                list->Divisores.y -= kEntryStep;
                TextDp->label()->setText(part.text);
                TextDp->copyAt(list->Divisores, orientation)->setParent(father, true);
            }
            list->Divisores = list->start;
            break;
        }
        default: {
            // A value without parts adds no entry, yet it has been counted and still returns true.
            if (parts.empty()) break;
            // The other list may have used the shared template meanwhile; this list's text is its own.
            TextDp->label()->setText(parts.back().text);
            auto copy = TextDp->copyAt(list->Divisores, node()->rotation());
            // Puts the list's own number back into the shared template once the copy has been
            // made.
            TextDp->label()->setText(plain(list->independentTerm ? independentTerm() : a));
            copy->setParent(father, true);
            break;
        }
    }
    return true;
}

// Receives what the steps of a working set. A name in the table stores a number in the member of
// that name, where laterDivision() finds it; the other names handled here act as commands, and the
// rest go to the base class.
void CalculadoraRuffini::setWorkingField(const platform::FieldSetting& setting) {
    static const std::pair<const char*, double CalculadoraRuffini::*> kStored[] = {
        {"h", &CalculadoraRuffini::h},       {"i", &CalculadoraRuffini::i},       {"j", &CalculadoraRuffini::j},
        {"k", &CalculadoraRuffini::k},       {"l", &CalculadoraRuffini::l},       {"m", &CalculadoraRuffini::m},
        {"n", &CalculadoraRuffini::n},       {"o", &CalculadoraRuffini::o},       {"p", &CalculadoraRuffini::p},
        {"q", &CalculadoraRuffini::q},       {"r", &CalculadoraRuffini::r},       {"s", &CalculadoraRuffini::s},
        {"ax1", &CalculadoraRuffini::ax1},   {"t", &CalculadoraRuffini::t},       {"tx1", &CalculadoraRuffini::tx1},
        {"u", &CalculadoraRuffini::u},       {"ux1", &CalculadoraRuffini::ux1},   {"v", &CalculadoraRuffini::v},
        {"vx1", &CalculadoraRuffini::vx1},   {"w", &CalculadoraRuffini::w},       {"wx1", &CalculadoraRuffini::wx1},
        {"y", &CalculadoraRuffini::y},       {"ax2", &CalculadoraRuffini::ax2},   {"tx2", &CalculadoraRuffini::tx2},
        {"tx22", &CalculadoraRuffini::tx22}, {"ux2", &CalculadoraRuffini::ux2},   {"ux22", &CalculadoraRuffini::ux22},
        {"vx2", &CalculadoraRuffini::vx2},   {"vx22", &CalculadoraRuffini::vx22}, {"wx2", &CalculadoraRuffini::wx2},
        {"ax3", &CalculadoraRuffini::ax3},   {"tx3", &CalculadoraRuffini::tx3},   {"tx33", &CalculadoraRuffini::tx33},
        {"ux3", &CalculadoraRuffini::ux3},   {"ux33", &CalculadoraRuffini::ux33}, {"vx3", &CalculadoraRuffini::vx3},
    };
    for (const auto& [name, member] : kStored)
        if (setting.field == name) {
            this->*member = setting.value;
            return;
        }
    if (setting.field == "tried") {
        // Noted only where the division has an exact root; any value but 0 counts as true.
        if (pending_.root) tried_.push_back({*pending_.root, setting.value != 0});
    } else if (setting.field == "Solucion") {
        // Moves on to the next level: the following press of AplicarEcuacion() divides the
        // quotient.
        Solucion = static_cast<std::int32_t>(setting.value);
    } else if (setting.field == "confirmRoot") {
        confirmRoot(static_cast<std::size_t>(setting.value));
    } else if (setting.field == "openTrialRoot") {
        const std::array<platform::Ref<platform::EntryField>*, 3> fields{&x1Text, &x2Text, &x3Text};
        // Counts from 1: the value 1 opens x1Text and 3 opens x3Text. Outside that range at()
        // throws, for 0 as well, since 0 − 1 wraps round to a huge index.
        reveal(*fields.at(static_cast<std::size_t>(setting.value) - 1));
    } else {
        Component::setWorkingField(setting);
    }
}

void CalculadoraRuffini::DividirP() { presentDivisorList(listP, a); }

void CalculadoraRuffini::DividirQ() {
    // Needed because independentTerm() answers d for a degree it does not list.
    if (NumeroDeGrado < 3 || NumeroDeGrado > 6) return;
    presentDivisorList(listQ, independentTerm());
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

// Opens the quadratic screen with the quotient, and does nothing unless that has exactly three
// coefficients. When the polynomial is known exactly, its coefficients and the roots found go
// along, with the record if it belongs to that same polynomial; otherwise the three coefficients
// go alone.
void CalculadoraRuffini::SolveQuotient() {
    if (handOver_.size() != 3) return;
    QuotientHandOver out;
    out.quotient = handOver_;
    if (dividends_[0]) {
        out.polynomial = *dividends_[0];
        for (const auto& root : roots_) out.roots.push_back({root.value, root.typedAsFraction});
        // What comes back is restored only where it is the working of the polynomial divided.
        if (record_.degree != 0 && record_.coefficients == out.polynomial) out.record = encodeRecord(record_);
    }
    loadScreen("EscenaSegundoGrado", out.polynomial.empty() ? handOver_ : encodeHandOver(out));
}

// Emptying handOver_ along with the texts also makes SolveQuotient() do nothing until a division
// leaves a quadratic again.
void CalculadoraRuffini::clearAnswer() {
    answerLine->setText("");
    verdictLine->setText("");
    candidatesCount->setText("");
    candidatesList->setText("");
    solveQuotient->setShown(false);
    handOver_.clear();
}

// Takes over the results of the division just presented, when its working reaches this step. Until
// then a division that is cut short leaves the earlier roots and quotients in force.
void CalculadoraRuffini::confirmRoot(std::size_t level) {
    roots_ = pending_.roots;
    // Quotients further down came from the root now replaced. Confirming at level 0 clears levels
    // 1 and up, and only then is the new quotient stored at level 1; in the other order it would
    // be wiped.
    for (std::size_t later = level + 1; later < dividends_.size(); ++later) dividends_[later].reset();
    if (pending_.quotient && level + 1 < dividends_.size()) dividends_[level + 1] = pending_.quotient;
    handOver_ = pending_.handOver;
}

}  // namespace app::ruffini
