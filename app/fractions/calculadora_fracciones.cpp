// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/calculadora_fracciones.h"

#include <array>
#include <memory>
#include <utility>

#include "app/ads/ad_managers.h"
#include "app/fractions/operation_steps.h"
#include "app/fractions/symbol_controller.h"
#include "app/shell/appreview.h"
#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"

namespace app::fractions {

namespace {

// Runs a solve of a/b (operation) c/d in two stages. Resolver reads the terms and, if all are in
// range, presents a short working that hides the old signs and then sets kConvertField. That
// setting comes back through setWorkingField, which reads the terms again and presents the
// operation's own working; its steps return the same way to fill e to m. Choosing another
// operation empties the page and changes the operation the next solve uses.
struct OperationRow {
    const char* sign;
    platform::Color color;
    float rotation;
};

// Indexed by the operation list's entry: multiplication, addition, subtraction, division.
// The division sign is "%" turned until its slash lies like the bar of a division sign.
constexpr std::array<OperationRow, 4> kOperations{{
    {"x", platform::Color::fromBytes(63, 18, 191), 0.0f},
    {"+", platform::Color::fromBytes(55, 191, 18), 0.0f},
    {"-", platform::Color::fromBytes(191, 18, 18), 0.0f},
    {"%", platform::Color::fromBytes(191, 18, 128), -66.302f},
}};

}  // namespace

void CalculadoraFracciones::declare(platform::Declaration& dc) {
    dc.field(PASO_FIELD(SimboloPrincipal))
        .field(PASO_FIELD(Operacion))
        .field(PASO_FIELD(aText))
        .field(PASO_FIELD(bText))
        .field(PASO_FIELD(cText))
        .field(PASO_FIELD(dText))
        .field(PASO_FIELD(eNumber))
        .field(PASO_FIELD(fNumber))
        .field(PASO_FIELD(gNumber))
        .field(PASO_FIELD(hNumber))
        .field(PASO_FIELD(iNumber))
        .field(PASO_FIELD(jNumber))
        .field(PASO_FIELD(kNumber))
        .field(PASO_FIELD(lNumber))
        .field(PASO_FIELD(mNumber))
        .field(PASO_FIELD(answerLine));
    dc.operation(PASO_OPERATION(Operaciones))
        .operation(PASO_OPERATION(ActualizarNumeros))
        .operation(PASO_OPERATION(ConvertirAint))
        .operation(PASO_OPERATION(Resolver));
}

void CalculadoraFracciones::start() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
    dNumber = dText->text();
    Operacion->setSelectedIndex(0);
    // Only the colour of multiplication: the sign's text and angle stay as the design has them.
    Operacion->setBackgroundTint(kOperations[0].color);
    SimboloPrincipal->setColor(kOperations[0].color);
    Resenador = 0;
}

void CalculadoraFracciones::DisableSymbol() {
    instance<SymbolController>()->DesactivarSimbolos();
    clearValues();
}

// Only the labels are emptied: the doubles e to m keep their last numbers until a working sets
// them again.
void CalculadoraFracciones::clearValues() {
    for (auto* label : {&eNumber, &fNumber, &gNumber, &hNumber, &iNumber, &jNumber, &kNumber, &lNumber, &mNumber})
        (*label)->setText("");
    answerLine->setText("");
}

void CalculadoraFracciones::Operaciones() {
    const int n = Operacion->selectedIndex();
    // No selection, or an entry beyond the table, leaves the page and TipoOperacion as they were
    // and keeps the index below within kOperations.
    if (n < 0 || n >= static_cast<int>(kOperations.size())) return;
    const auto& row = kOperations[static_cast<std::size_t>(n)];
    DisableSymbol();
    // The page is empty again: no working of the last solve stays on it.
    present(std::make_shared<const platform::Working>(), shell::kSolutionRoutines);
    // Resolver reads this index, not the list, and casts it to Operation. The list's entries,
    // kOperations and the enum must therefore keep one order: entry 2 is "-" and
    // Operation::Subtract.
    TipoOperacion = n;
    SimboloPrincipal->setText(row.sign);
    SimboloPrincipal->setColor(row.color);
    SimboloPrincipal->setRotation(row.rotation);
    Operacion->setBackgroundTint(row.color);
}

void CalculadoraFracciones::ActualizarNumeros() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
    dNumber = dText->text();
}

// Parses the strings last copied from the entry fields, not the fields themselves, so newly typed
// text counts only once ActualizarNumeros has run. The doubles a to d repeat the typed values and
// have to be set together with them.
void CalculadoraFracciones::ConvertirAint() {
    aTyped = shell::readInvariant(aNumber);
    bTyped = shell::readInvariant(bNumber);
    cTyped = shell::readInvariant(cNumber);
    dTyped = shell::readInvariant(dNumber);
    a = aTyped.value;
    b = bTyped.value;
    c = cTyped.value;
    d = dTyped.value;
}

std::optional<std::string> CalculadoraFracciones::outOfRangeMessage() const {
    const auto entry = shell::firstOutOfRange({{"a", &aTyped}, {"b", &bTyped}, {"c", &cTyped}, {"d", &dTyped}});
    if (!entry) return std::nullopt;
    // Any kind other than tooLarge is worded as too small, which relies on firstOutOfRange handing
    // back only terms that are out of range.
    return fillTemplate(entry->typed->kind == shell::TypedNumber::Kind::tooLarge ? tr("%1 is too large to work with")
                                                                                 : tr("%1 is too small to work with"),
                        {entry->name});
}

void CalculadoraFracciones::setWorkingField(const platform::FieldSetting& setting) {
    if (setting.field == kConvertField) {
        // The terms as they are now: the pupil may have typed on since the press.
        ConvertirAint();
        // The operation travels as the number of the field, put there by clearingWorking: 1
        // becomes Operation::Add. TipoOperacion is not read again for this working.
        const auto operation = static_cast<Operation>(static_cast<int>(setting.value));
        const AnswerTexts texts{
            [this](const std::string& result) { return fillTemplate(tr("In lowest terms: %1"), {result}); },
            tr("A fraction cannot have 0 as its denominator, so this result has no value."),
            tr("Dividing by a fraction equal to 0 is not possible, so this result has no value.")};
        present(std::make_shared<const platform::Working>(
                    operationWorking(operation, {aTyped, bTyped, cTyped, dTyped}, currentFormat(), texts)),
                shell::kSolutionRoutines, false);
        return;
    }
    // Pointers to the members, so that a matching name writes straight into the field. The terms a
    // to d are absent because ConvertirAint sets them.
    const std::array<std::pair<const char*, double*>, 9> values{
        {{"e", &e}, {"f", &f}, {"g", &g}, {"h", &h}, {"i", &i}, {"j", &j}, {"k", &k}, {"l", &l}, {"m", &m}}};
    for (const auto& [name, value] : values)
        if (setting.field == name) {
            *value = setting.value;
            return;
        }
    // Names that belong to neither stage are left to the base class.
    Calculator::setWorkingField(setting);
}

void CalculadoraFracciones::Resolver() {
    instance<ads::AdManagerFractions>()->ShowPantallaCompleta();
    if (TipoOperacion >= 0 && TipoOperacion < static_cast<int>(kOperations.size())) {
        // The new solution appears on a clean page, never beside values of the last one.
        endRoutines(shell::kSolutionRoutines);
        clearValues();
        // This reading decides only whether the terms are in range; the working takes its numbers
        // from the second reading, made when kConvertField is set.
        ConvertirAint();
        if (const auto message = outOfRangeMessage()) {
            // Such a number is no 0: no working with one, and the line says why.
            instance<SymbolController>()->DesactivarSimbolos();
            platform::Working working;
            working.name = "out of range";
            working.write("answerLine", *message);
            working.answer = platform::Answer{"fraction", {{"line", {platform::Value::textValue(*message)}}}};
            present(std::make_shared<const platform::Working>(std::move(working)), shell::kSolutionRoutines);
        } else {
            present(std::make_shared<const platform::Working>(clearingWorking(static_cast<Operation>(TipoOperacion))),
                    shell::kSolutionRoutines);
        }
    }
    // Compared before it is raised: counting from 0, the fourth press finds 3 and asks for the
    // review. Later presses are past 3, so the request comes once until start() sets the count
    // back.
    if (Resenador == 3) instance<shell::appreview>()->MostrarResena();
    ++Resenador;
}

}  // namespace app::fractions
