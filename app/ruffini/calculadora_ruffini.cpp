// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include <array>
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
        .field(PASO_FIELD(DivisoresPText));
    decl.operation(PASO_OPERATION(GradosActualizar))
        .operation(PASO_OPERATION(Actualizar))
        .operation(PASO_OPERATION(AplicarEcuacion))
        .operation(PASO_OPERATION(DividirP))
        .operation(PASO_OPERATION(DividirQ));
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

    const std::array<platform::Ref<platform::EntryField>*, 7> fields{&aText, &bText, &cText, &dText,
                                                                     &eText, &fText, &gText};
    for (std::size_t index = 0; index < fields.size(); ++index)
        (*fields[index])->placeholder()->setText(row.placeholders[index]);
    DivisoresPText->setText(tr(row.caption));
    HideCanvas();
    SymbolControllerRuffini::instance->QuitarSimbolos();
    Solucion = 0;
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
}

void CalculadoraRuffini::ConvertirAdouble() {
    const auto& format = currentFormat();
    x = shell::parseLocal(xNumberString, format);
    a = shell::parseLocal(aNumberString, format);
    b = shell::parseLocal(bNumberString, format);
    c = shell::parseLocal(cNumberString, format);
    d = shell::parseLocal(dNumberString, format);
    e = shell::parseLocal(eNumberString, format);
    f = shell::parseLocal(fNumberString, format);
    g = shell::parseLocal(gNumberString, format);
}

void CalculadoraRuffini::HideCanvas() {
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

void CalculadoraRuffini::AplicarEcuacion() {
    auto& symbols = SymbolControllerRuffini::instance;
    auto filled = [](const platform::Ref<platform::EntryField>& field) { return !field->text().empty(); };
    switch (Solucion) {
        case 0:
            if (NumeroDeGrado == 6 && filled(eText) && filled(fText) && filled(gText)) {
                symbols->SimbolosGrado6();
                HideCanvas();
                startDivision(GradoSeis());
            } else if (NumeroDeGrado == 5 && filled(eText) && filled(fText)) {
                symbols->SimbolosGrado5();
                HideCanvas();
                startDivision(GradoCinco());
            } else if (NumeroDeGrado == 4 && filled(eText)) {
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

}  // namespace app::ruffini
