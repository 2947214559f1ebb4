// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/calculadora_sarrus.h"

#include "app/shell/number_text.h"

namespace app {

void CalculadoraSarrus::declare(platform::Declaration& d) {
    d.field("aText", aText)
        .field("bText", bText)
        .field("cText", cText)
        .field("dText", dText)
        .field("eText", eText)
        .field("fText", fText)
        .field("gText", gText)
        .field("hText", hText)
        .field("iText", iText)
        .field("a2Number", a2Number)
        .field("b2Number", b2Number)
        .field("c2Number", c2Number)
        .field("d2Number", d2Number)
        .field("e2Number", e2Number)
        .field("f2Number", f2Number)
        .field("TotalABText", TotalABText)
        .field("TOTALText", TOTALText)
        .field("aeiNum", aeiNum)
        .field("dhc2Num", dhc2Num)
        .field("gb2f2Num", gb2f2Num)
        .field("cegNum", cegNum)
        .field("fha2Num", fha2Num)
        .field("ib2d2Num", ib2d2Num)
        .field("TotalANum", TotalANum)
        .field("TotalBNum", TotalBNum)
        .field("TotalANum2", TotalANum2)
        .field("TotalBNum2", TotalBNum2)
        .field("TotalAB", TotalAB);
    d.operation("NumbersUnShow", [this] { NumbersUnShow(); })
        .operation("ActualizarNumeros", [this] { ActualizarNumeros(); })
        .operation("Actualizar", [this] { Actualizar(); })
        .operation("Resolver", [this] { Resolver(); });
}

void CalculadoraSarrus::start() { NumbersUnShow(); }

void CalculadoraSarrus::NumbersUnShow() {
    a2Number->setShown(false);
    b2Number->setShown(false);
    c2Number->setShown(false);
    d2Number->setShown(false);
    e2Number->setShown(false);
    f2Number->setShown(false);
    TotalABText->setShown(false);
    TOTALText->setShown(false);
}

void CalculadoraSarrus::ActualizarNumeros() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
    dNumber = dText->text();
    eNumber = eText->text();
    fNumber = fText->text();
    gNumber = gText->text();
    hNumber = hText->text();
    iNumber = iText->text();
}

void CalculadoraSarrus::ConvertirDouble() {
    a = parseInvariant(aNumber);
    b = parseInvariant(bNumber);
    c = parseInvariant(cNumber);
    d = parseInvariant(dNumber);
    e = parseInvariant(eNumber);
    f = parseInvariant(fNumber);
    g = parseInvariant(gNumber);
    h = parseInvariant(hNumber);
    i = parseInvariant(iNumber);
}

void CalculadoraSarrus::Actualizar() {
    ActualizarNumeros();
    ConvertirDouble();
    a2Number->setText(text(a));
    b2Number->setText(text(b));
    c2Number->setText(text(c));
    d2Number->setText(text(d));
    e2Number->setText(text(e));
    f2Number->setText(text(f));
}

void CalculadoraSarrus::Resolver() { startRoutine(Calcular()); }

std::string CalculadoraSarrus::text(double value) const { return formatTwoDecimals(value, currentFormat()); }

}  // namespace app
