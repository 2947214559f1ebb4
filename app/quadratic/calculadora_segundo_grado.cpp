// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/calculadora_segundo_grado.h"

#include <memory>
#include <utility>

#include "app/ads/ad_managers.h"
#include "app/quadratic/factorisation.h"
#include "app/quadratic/formula_working.h"
#include "app/quadratic/symbol_controller_segundo_grado.h"
#include "app/shell/appreview.h"
#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"

namespace app::quadratic {

// Takes the quadratic screen from the text of a, b and c to a working that is presented step by
// step. Actualizar copies the entry fields into strings, and a solve press converts those strings,
// so text not yet captured is not solved. The press then takes one of four branches: review
// request, out-of-range message, formula or linear answer. The working sets flags through
// setWorkingField, and ShowResults reads them when it swaps the roots for their decimals. After a
// division was handed over, a working also blanks two factorisation lines, and fills them only
// while the coefficients equal that quotient.
void CalculadoraSegundoGrado::declare(platform::Declaration& dc) {
    dc.field(PASO_FIELD(aText))
        .field(PASO_FIELD(aNumber2))
        .field(PASO_FIELD(aNumber3))
        .field(PASO_FIELD(bText))
        .field(PASO_FIELD(bNumber2))
        .field(PASO_FIELD(bNumber3))
        .field(PASO_FIELD(cText))
        .field(PASO_FIELD(cNumber2))
        .field(PASO_FIELD(dNumber))
        .field(PASO_FIELD(dNumber2))
        .field(PASO_FIELD(dNumber3))
        .field(PASO_FIELD(dNumber4))
        .field(PASO_FIELD(eNumber))
        .field(PASO_FIELD(fNumber))
        .field(PASO_FIELD(gNumber))
        .field(PASO_FIELD(gNumber2))
        .field(PASO_FIELD(gNumber3))
        .field(PASO_FIELD(gNumber4))
        .field(PASO_FIELD(gNumber5))
        .field(PASO_FIELD(gNumber6))
        .field(PASO_FIELD(hNumber))
        .field(PASO_FIELD(iNumber))
        .field(PASO_FIELD(iNumber2))
        .field(PASO_FIELD(jNumber))
        .field(PASO_FIELD(kNumber))
        .field(PASO_FIELD(kNumber2))
        .field(PASO_FIELD(lNumber))
        .field(PASO_FIELD(mNumber))
        .field(PASO_FIELD(mNumber2))
        .field(PASO_FIELD(Result1))
        .field(PASO_FIELD(Result2))
        .field(PASO_FIELD(SimboloPosNe))
        .field(PASO_FIELD(Bien))
        .field(PASO_FIELD(Mal))
        .field(PASO_FIELD(answerLine))
        .field(PASO_FIELD(checkLine1))
        .field(PASO_FIELD(checkLine2))
        .field(PASO_FIELD(factorisedLine))
        .field(PASO_FIELD(realRootsLine))
        .field(PASO_FIELD(backToDivision));
    dc.operation(PASO_OPERATION(Selecte))
        .operation(PASO_OPERATION(Selecte2))
        .operation(PASO_OPERATION(Actualizar))
        .operation(PASO_OPERATION(ConvertirAdouble))
        .operation(PASO_OPERATION(AplicarEcuacion))
        .operation(PASO_OPERATION(ShowResults))
        .operation(PASO_OPERATION(BackToDivision));
}

void CalculadoraSegundoGrado::frame() {
    if (backKey().held()) quitApp();
}

void CalculadoraSegundoGrado::start() {
    const auto& given = handedOver();
    divided_ = ruffini::decodeHandOver(given);
    backToDivision->setShown(divided_.has_value());
    // This check is separate from the one on the division: three strings are typed in even when no
    // division could be decoded, and then only the button stays hidden.
    if (given.size() < 3) return;
    // The fields are read in the invariant format; each field shows the device's decimal mark.
    aText->setText(shell::typedText(given[0]));
    bText->setText(shell::typedText(given[1]));
    cText->setText(shell::typedText(given[2]));
    // Captures the text just set, since the solve press reads the strings and not the fields.
    Actualizar();
}

void CalculadoraSegundoGrado::Selecte() { bText->focus(); }

void CalculadoraSegundoGrado::Selecte2() { cText->focus(); }

void CalculadoraSegundoGrado::Actualizar() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
}

// Keeps two forms of a coefficient. The typed form carries the exact value and the kind, which the
// range check, the working and the comparison with the quotient need; the double decides between
// the quadratic and the linear branch.
void CalculadoraSegundoGrado::ConvertirAdouble() {
    aTyped = shell::readInvariant(aNumber);
    bTyped = shell::readInvariant(bNumber);
    cTyped = shell::readInvariant(cNumber);
    a = aTyped.value;
    b = bTyped.value;
    c = cTyped.value;
}

void CalculadoraSegundoGrado::AplicarEcuacion() {
    // A new working shows the roots first, so the next ShowResults must take its branch for the
    // decimals.
    Results = false;
    ConvertirAdouble();
    // The new working is presented in this same group, so the earlier one has to end first or its
    // remaining steps could mix with the new ones.
    endRoutines(shell::kSolutionRoutines);
    // The counter starts at 0 and grows at the end of a press, so the fifth counted press finds 4
    // and asks for a review without solving. The sixth finds 5 and solves again.
    if (Reseñador == 4) {
        // Nothing of the earlier equation stays beside the new coefficients.
        presentCleared(clearedWorking(""));
        instance<shell::appreview>()->MostrarResena();
    } else if (const auto message = outOfRangeMessage()) {
        // Such a number is no 0: the message says what it is, in place of the working.
        presentCleared(clearedWorking(*message));
    } else if (a != 0) {
        // The routine starts behind the ad, if one was loaded.
        instance<ads::AdManagerQuindel>()->ShowPantallaCompleta();
        const FormulaTexts texts{tr("No real solution: no real number squared gives a negative number."), checkTexts()};
        auto working =
            std::make_shared<platform::Working>(workFormula({aTyped, bTyped, cTyped}, currentFormat(), texts));
        // Must follow workFormula, whose finished answer it inspects, and precede present, which
        // takes the working away.
        addFactorisation(*working);
        present(std::move(working), shell::kSolutionRoutines);
    } else {
        // The equation is linear: the message says so, and the answer line solves it as such.
        const LinearTexts texts{tr("As a linear equation: %1"), tr("no solution"), tr("every x")};
        presentCleared(linearWorking(bTyped, cTyped, currentFormat(), texts, checkTexts()));
    }
    Reseñador += 1;
}

void CalculadoraSegundoGrado::presentCleared(platform::Working working) {
    // What is cleared is the companion's: without it the press ends here, before it is counted.
    instance<SymbolControllerSegundoGrado>().get();
    // A working that only shows a message needs this too, or the factorisation of an earlier
    // equation would stay on the screen.
    addFactorisation(working);
    present(std::make_shared<platform::Working>(std::move(working)), shell::kSolutionRoutines);
}

void CalculadoraSegundoGrado::addFactorisation(platform::Working& working) const {
    if (!divided_) return;
    // Cleared with the press, before anything else of the working.
    std::vector<platform::Step> steps(2);
    steps[0].element = "factorisedLine";
    steps[1].element = "realRootsLine";
    steps[0].value = steps[1].value = platform::Value::textValue("");
    // The working's own steps keep their order behind the two that blank the lines.
    for (auto& step : working.steps) steps.push_back(std::move(step));
    working.steps = std::move(steps);
    // Only the quotient as handed over belongs to the polynomial divided.
    const bool asHandedOver = aTyped.exact == divided_->quotient[0] && bTyped.exact == divided_->quotient[1] &&
                              cTyped.exact == divided_->quotient[2];
    // The comparison is between exact values, not text or doubles. Once a coefficient is changed,
    // or when the answer holds no roots, the two lines simply stay blank.
    if (!asHandedOver || !working.answer || working.answer->kind != "roots") return;
    std::vector<shell::Rational> roots;
    bool fractions = false;
    for (const auto& root : divided_->roots) {
        roots.push_back(root.value);
        // One root typed as a fraction sets the flag for the whole list: 1/2 and 3 together give
        // true.
        fractions = fractions || root.typedAsFraction;
    }
    const FactorisationTexts texts{tr("Factorised: %1"), tr("Real roots: %1")};
    writeFactorisation(working, divided_->polynomial, roots, fractions, currentFormat(), texts);
}

CheckTexts CalculadoraSegundoGrado::checkTexts() const { return {tr("Check: %1"), tr("×")}; }

void CalculadoraSegundoGrado::BackToDivision() {
    // Does nothing when no division was handed over.
    if (divided_) loadScreen("EscenaRufinni", divided_->record);
}

// Takes the values a working sets by field name. A flag arrives as a number, with anything but 0
// meaning true, and a name not handled here goes on to the base class.
void CalculadoraSegundoGrado::setWorkingField(const platform::FieldSetting& setting) {
    if (setting.field == "Controller")
        Controller = setting.value != 0;
    else if (setting.field == "Slides")
        Slides = setting.value != 0;
    else if (setting.field == "R1")
        R1 = setting.value;
    else if (setting.field == "R2")
        R2 = setting.value;
    else
        Calculator::setWorkingField(setting);
}

// Relies on ConvertirAdouble having run in the same press, as it judges the typed forms. If both b
// and c are out of range, only b is named.
std::optional<std::string> CalculadoraSegundoGrado::outOfRangeMessage() const {
    const auto entry = shell::firstOutOfRange({{"a", &aTyped}, {"b", &bTyped}, {"c", &cTyped}});
    if (!entry) return std::nullopt;
    return fillTemplate(entry->typed->kind == shell::TypedNumber::Kind::tooLarge ? tr("%1 is too large to work with")
                                                                                 : tr("%1 is too small to work with"),
                        {entry->name});
}

void CalculadoraSegundoGrado::ShowResults() {
    auto& symbols = *instance<SymbolControllerSegundoGrado>();
    // Results is true while the decimals are on screen, so this branch brings the worked roots
    // back.
    if (Results) {
        kNumber->setShown(true);
        kNumber2->setShown(true);
        mNumber->setShown(true);
        mNumber2->setShown(true);
        // These two signs return only if the working asked for them, while the other branch hides
        // them unconditionally.
        if (Controller) {
            symbols.Raiz3->setShown(true);
            symbols.Raiz6->setShown(true);
        }
        // The flag works in reverse: Slides set to true keeps both bars hidden when the roots come
        // back.
        symbols.Slide1->setShown(!Slides);
        symbols.Slide2->setShown(!Slides);
        Result1->setShown(false);
        Result2->setShown(false);
        Results = false;
    } else {
        kNumber->setShown(false);
        kNumber2->setShown(false);
        mNumber->setShown(false);
        mNumber2->setShown(false);
        symbols.Slide1->setShown(false);
        symbols.Slide2->setShown(false);
        symbols.Raiz3->setShown(false);
        symbols.Raiz6->setShown(false);
        Result1->setShown(true);
        Result2->setShown(true);
        Results = true;
    }
}

}  // namespace app::quadratic
