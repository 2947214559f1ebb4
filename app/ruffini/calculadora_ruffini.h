// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "app/ruffini/exact_division.h"
#include "app/ruffini/hand_over.h"
#include "app/ruffini/ruffini_working.h"
#include "app/shell/calculator.h"
#include "app/shell/exact.h"

namespace app::ruffini {

// The Ruffini screen's controller: degree choice, captured coefficients and trial roots,
// the divisor lists and the synthetic divisions, one value at a time.
class CalculadoraRuffini : public shell::Calculator {
public:
    PASO_COMPONENT(CalculadoraRuffini)
    void declare(platform::Declaration& d) override;
    // Back from the quadratic screen, the working handed back is restored a frame later, once
    // the symbols' companion has started and put its own symbols away.
    void start() override;

    void GradosActualizar();
    void Actualizar();
    void ConvertirAdouble();
    void HideCanvas();
    void AplicarEcuacion();
    void DividirP();
    void DividirQ();
    // Opens the quadratic screen with a, b and c of the quotient of degree 2 left, the
    // polynomial divided, the roots found and the record of this screen's working.
    void SolveQuotient();

    // The fields the divisions store their products and sums in, the root they confirm and
    // the next trial root's field they open, as the working reaches them.
    void setWorkingField(const platform::FieldSetting& setting) override;
    // A divisor list: its entries are copies of the template TextDp.
    bool writeWorkingValue(const platform::Step& step) override;
    // The root displays, found by name when the screen starts.
    std::shared_ptr<platform::Element> workingElement(std::string_view name) const override;

    // Where each list's start position lives; the lists never share it, so runs of the two
    // lists can overlap without moving each other's entries.
    struct DivisorList {
        const char* nodeName;
        platform::Vec3 start;
        // Where the next entry is placed.
        platform::Vec3 Divisores;
        // Which write of its working the list's run is at: the clearing, the rising entries,
        // the last one.
        int written = 0;
        bool independentTerm = false;
        int group = 0;
    };

    std::int32_t NumeroDeGrado = 6;
    std::int32_t Solucion = 0;

    platform::Ref<platform::ChoiceList> Grados;
    platform::Ref<platform::Panel> QuintoGradoCanvas, CuartoGradoCanvas, TercerGradoCanvas;

    platform::Ref<platform::EntryField> xText, x1Text, x2Text, x3Text;
    std::string xNumberString, x1NumberString, x2NumberString, x3NumberString;
    double x = 0, x1 = 0, x2 = 0, x3 = 0;

    platform::Ref<platform::EntryField> aText, bText, cText, dText, eText, fText, gText;
    std::string aNumberString, bNumberString, cNumberString, dNumberString, eNumberString, fNumberString, gNumberString;
    platform::Ref<platform::Label> aNumber, aNumber2, aNumber3, aNumber4;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    // The first table's top row: each coefficient as the division uses it (0 for a field
    // that holds no number), not as typed.
    platform::Ref<platform::Label> aUsed, bUsed, cUsed, dUsed, eUsed, fUsed, gUsed;
    // Shown while division 1 to 4 has found its trial root a root: the code's verdict on the
    // exact remainder, which the remainder box shows (a residue of rounding prints as 0).
    platform::Ref<platform::Panel> remainderZero, remainderZero2, remainderZero3, remainderZero4;

    // First division: products, then running sums.
    platform::Ref<platform::Label> hNumber, jNumber, lNumber, nNumber, pNumber, rNumber;
    double h = 0, j = 0, l = 0, n = 0, p = 0, r = 0;
    platform::Ref<platform::Label> iNumber, kNumber, mNumber, oNumber, qNumber, sNumber;
    double i = 0, k = 0, m = 0, o = 0, q = 0, s = 0;

    // Second division.
    platform::Ref<platform::Label> tNumber, uNumber, vNumber, wNumber, yNumber;
    double t = 0, u = 0, v = 0, w = 0, y = 0;
    platform::Ref<platform::Label> ax1Number, tx1Number, ux1Number, vx1Number, wx1Number;
    double ax1 = 0, tx1 = 0, ux1 = 0, vx1 = 0, wx1 = 0;

    // Third division.
    platform::Ref<platform::Label> ax2Number, tx2Number, ux2Number, vx2Number, wx2Number;
    double ax2 = 0, tx2 = 0, ux2 = 0, vx2 = 0, wx2 = 0;
    platform::Ref<platform::Label> tx22Number, ux22Number, vx22Number;
    double tx22 = 0, ux22 = 0, vx22 = 0;

    // Fourth division.
    platform::Ref<platform::Label> ax3Number, tx3Number, ux3Number, vx3Number, tx33Number, ux33Number;
    double ax3 = 0, tx3 = 0, ux3 = 0, vx3 = 0, tx33 = 0, ux33 = 0;

    // Looked up by name when the screen starts, not bound by the design.
    platform::Ref<platform::Label> Raiz1, Raiz2, Raiz3, Raiz4;

    platform::Ref<platform::SceneNode> TextDp;
    platform::Ref<platform::Label> DivisoresPText;

    // The last line of the working: the quotient left and the factorisation so far; and the
    // button that solves a quotient of degree 2 on the quadratic screen.
    platform::Ref<platform::Label> answerLine;
    // The newest division's verdict in words.
    platform::Ref<platform::Label> verdictLine;
    // Beside the divisor lists: the candidate rational roots ±p/q, how many, and the list.
    platform::Ref<platform::Label> candidatesCount, candidatesList;
    platform::Ref<platform::Panel> solveQuotient;

    DivisorList listP{"ContentP", {424.17f, 275, 0}, {}, 0, false, kListPRoutines};
    DivisorList listQ{"ContentQ", {932, 275, 0}, {}, 0, true, kListQRoutines};

private:
    // A list's new run ends the one still running, so each list has its own group.
    static constexpr int kListPRoutines = 2;
    static constexpr int kListQRoutines = 3;
    // The restoring of a working handed back; the divisions it replays end none of it.
    static constexpr int kRestoreRoutines = 4;

    // The first division of the polynomial typed, at the press.
    void firstDivision();
    // Division `level` (1 to 3) of the quotient left, by the trial root as typed.
    void laterDivision(std::size_t level, const std::string& typedRoot);
    // The second division reads its trial root a moment after the press.
    platform::StepRoutine readSecondRoot();
    // Ends a division still running, then presents this one.
    void presentDivision(DivisionWork work, bool fresh);
    void presentDivisorList(DivisorList& list, double value);
    // Whether a working of the polynomial as typed now begins the screen's workings anew: it
    // does when the divisions so far were of another polynomial.
    bool beginsExercise();
    std::string exerciseKey() const;
    DivisionTexts divisionTexts() const;
    // The candidates of the polynomial as typed, the tried ones so far marked.
    CandidateView candidateView() const;
    // The candidates shown for the divisions (none once another polynomial is divided).
    CandidateView shownView() const;
    // The trial root fields after the first: closed and blank.
    void closeLaterFields();
    // The first coefficient field the chosen degree needs and that is empty, marked as such
    // (every other field unmarked); nothing when the first division can start.
    const platform::Ref<platform::EntryField>* markLackingField();
    // The coefficients typed for `degree`, exactly; nothing where one does not fit.
    std::optional<std::vector<shell::Rational>> typedCoefficients(std::int32_t degree) const;
    // A root found: the roots so far, the quotient it leaves and, for a quotient of degree 2,
    // the hand-over to the quadratic screen, as the division being revealed worked them.
    void confirmRoot(std::size_t level);
    void clearAnswer();
    // "The coefficient of x³ is too large to work with" for the first coefficient of `degree`
    // beyond the double range, else the same of the trial root.
    std::optional<std::string> outOfRangeMessage(std::int32_t degree, const TrialRoot& root) const;
    std::optional<std::string> outOfRangeMessage(const TrialRoot& root) const;
    // Writes a value that is already stored in its field, in two decimals.
    void reveal(platform::Ref<platform::EntryField>& field);
    // The independent term of the chosen degree.
    double independentTerm() const;
    // A division press: the tables it opens, then the division of the trial root typed.
    void divide();
    // Keeps a press in the record of the working, which starts anew with another polynomial.
    void keep(const RuffiniRecord::Press& press);
    // Types the record's polynomial and trial roots in and presses as the pupil did, each
    // working revealed at once.
    platform::StepRoutine restore(RuffiniRecord record);
    void replay(const RuffiniRecord& record);

    TrialRoot xRoot_, x1Root_, x2Root_, x3Root_;
    // The coefficients as read, a to g: their doubles beside the digits' exact values.
    std::array<shell::TypedNumber, 7> typed_;
    // What each division divides, exactly: the polynomial typed, then the quotient each root
    // left; nothing once the exact values stopped fitting.
    std::array<std::optional<std::vector<shell::Rational>>, 5> dividends_;
    std::vector<FoundRoot> roots_;
    std::vector<shell::Rational> handOver_;
    // The division being revealed: what its root, once confirmed, leaves for the next.
    DivisionWork pending_;
    // The coefficients (and degree) of the polynomial the divisions so far were of.
    std::optional<std::string> exercise_;
    // The trial roots the divisions of this polynomial have judged, and whether the candidates
    // are shown for it.
    std::vector<TriedRoot> tried_;
    bool candidatesShown_ = false;
    // The candidates shown, of the polynomial as it was when its divisor list was made.
    RationalCandidates shownCandidates_;
    // The presses on the polynomial last worked on, and that polynomial (its exercise key).
    RuffiniRecord record_;
    std::string recordKey_;
    // While the record is replayed: every working revealed at once.
    bool replaying_ = false;
};

}  // namespace app::ruffini
