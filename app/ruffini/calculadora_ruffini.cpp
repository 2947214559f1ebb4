// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include <array>

#include "app/ruffini/symbol_controller_ruffini.h"
#include "app/shell/number_text.h"

namespace app::ruffini {

using platform::Color;

void CalculadoraRuffini::declare(platform::Declaration& decl) {
    decl.field("Grados", Grados)
        .field("QuintoGradoCanvas", QuintoGradoCanvas)
        .field("CuartoGradoCanvas", CuartoGradoCanvas)
        .field("TercerGradoCanvas", TercerGradoCanvas)
        .field("xText", xText)
        .field("x1Text", x1Text)
        .field("x2Text", x2Text)
        .field("x3Text", x3Text)
        .field("aText", aText)
        .field("aNumber", aNumber)
        .field("aNumber2", aNumber2)
        .field("aNumber3", aNumber3)
        .field("aNumber4", aNumber4)
        .field("bText", bText)
        .field("cText", cText)
        .field("dText", dText)
        .field("eText", eText)
        .field("fText", fText)
        .field("gText", gText)
        .field("hNumber", hNumber)
        .field("jNumber", jNumber)
        .field("lNumber", lNumber)
        .field("nNumber", nNumber)
        .field("pNumber", pNumber)
        .field("rNumber", rNumber)
        .field("iNumber", iNumber)
        .field("kNumber", kNumber)
        .field("mNumber", mNumber)
        .field("oNumber", oNumber)
        .field("qNumber", qNumber)
        .field("sNumber", sNumber)
        .field("tNumber", tNumber)
        .field("uNumber", uNumber)
        .field("vNumber", vNumber)
        .field("wNumber", wNumber)
        .field("yNumber", yNumber)
        .field("ax1Number", ax1Number)
        .field("tx1Number", tx1Number)
        .field("ux1Number", ux1Number)
        .field("vx1Number", vx1Number)
        .field("wx1Number", wx1Number)
        .field("ax2Number", ax2Number)
        .field("tx2Number", tx2Number)
        .field("ux2Number", ux2Number)
        .field("vx2Number", vx2Number)
        .field("wx2Number", wx2Number)
        .field("ax3Number", ax3Number)
        .field("tx3Number", tx3Number)
        .field("ux3Number", ux3Number)
        .field("tx22Number", tx22Number)
        .field("ux22Number", ux22Number)
        .field("vx22Number", vx22Number)
        .field("vx3Number", vx3Number)
        .field("tx33Number", tx33Number)
        .field("ux33Number", ux33Number)
        .field("TextDp", TextDp)
        .field("DivisoresPText", DivisoresPText);
    decl.operation("GradosActualizar", [this] { GradosActualizar(); })
        .operation("Actualizar", [this] { Actualizar(); })
        .operation("AplicarEcuacion", [this] { AplicarEcuacion(); })
        .operation("DividirP", [this] { DividirP(); })
        .operation("DividirQ", [this] { DividirQ(); });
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
        {6, true, true, true, {"x6", "x5", "x4", "x3", "x2", "x", "TI"}, "Divisors(x6)="},
        {5, true, true, false, {"x5", "x4", "x3", "x2", "x", "TI", ""}, "Divisors(x5)="},
        {4, true, false, false, {"x4", "x3", "x2", "x", "TI", "", ""}, "Divisors(x4)="},
        {3, false, false, false, {"x3", "x2", "x", "TI", "", "", ""}, "Divisors(x3)="},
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
    DivisoresPText->setText(row.caption);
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
    x = parseLocal(xNumberString, format);
    a = parseLocal(aNumberString, format);
    b = parseLocal(bNumberString, format);
    c = parseLocal(cNumberString, format);
    d = parseLocal(dNumberString, format);
    e = parseLocal(eNumberString, format);
    f = parseLocal(fNumberString, format);
    g = parseLocal(gNumberString, format);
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

void CalculadoraRuffini::AplicarEcuacion() {
    auto& symbols = SymbolControllerRuffini::instance;
    auto filled = [](const platform::Ref<platform::EntryField>& field) { return !field->text().empty(); };
    switch (Solucion) {
        case 0:
            if (NumeroDeGrado == 6 && filled(eText) && filled(fText) && filled(gText)) {
                symbols->SimbolosGrado6();
                HideCanvas();
                startRoutine(GradoSeis());
            } else if (NumeroDeGrado == 5 && filled(eText) && filled(fText)) {
                symbols->SimbolosGrado5();
                HideCanvas();
                startRoutine(GradoCinco());
            } else if (NumeroDeGrado == 4 && filled(eText)) {
                symbols->SimbolosGrado4();
                HideCanvas();
                startRoutine(GradoCuatro());
            } else if (NumeroDeGrado == 3) {
                symbols->SimbolosGrado3();
                HideCanvas();
                startRoutine(GradoTres());
            }
            break;
        case 1:
            if (NumeroDeGrado == 6)
                startRoutine(GradoSeis2());
            else if (NumeroDeGrado == 5)
                startRoutine(GradoCinco2());
            else if (NumeroDeGrado == 4)
                startRoutine(GradoCuatro2());
            break;
        case 2:
            if (NumeroDeGrado == 6)
                startRoutine(GradoSeis3());
            else if (NumeroDeGrado == 5)
                startRoutine(GradoCinco3());
            break;
        case 3:
            startRoutine(GradoSeis4());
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

std::string CalculadoraRuffini::twoDecimals(double value) const { return formatTwoDecimals(value, currentFormat()); }

std::string CalculadoraRuffini::plain(double value) const { return formatPlain(value, currentFormat()); }

void CalculadoraRuffini::show(platform::Ref<platform::Label>& label, double value) {
    label->setText(twoDecimals(value));
}

void CalculadoraRuffini::reveal(platform::Ref<platform::EntryField>& field) {
    field->setOn(true);
    field->placeholder()->setShown(true);
    field->setBackgroundTint(Color{1, 1, 1, 1});
}

}  // namespace app::ruffini
