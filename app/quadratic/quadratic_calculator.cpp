// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/quadratic_calculator.h"

#include "app/ads/ad_managers.h"
#include "app/quadratic/quadratic_symbols.h"
#include "app/shell/appreview.h"
#include "app/shell/number_text.h"

namespace app {

// Takes the quadratic screen from typed coefficients to a displayed solution. Actualizar copies
// the input texts into strings, ConvertirAdouble parses those into a, b and c, and AplicarEcuacion
// then asks for a review, starts the solving routine or shows the a = 0 message. ShowResults swaps
// the working of the roots for the result fields and back, steered by the flags Results,
// Controller and Slides, which persist between calls.
void CalculadoraSegundoGrado::declare(platform::Declaration& dc) {
    dc.field("aText", aText)
        .field("aNumber2", aNumber2)
        .field("aNumber3", aNumber3)
        .field("bText", bText)
        .field("bNumber2", bNumber2)
        .field("bNumber3", bNumber3)
        .field("cText", cText)
        .field("cNumber2", cNumber2)
        .field("dNumber", dNumber)
        .field("dNumber2", dNumber2)
        .field("dNumber3", dNumber3)
        .field("dNumber4", dNumber4)
        .field("eNumber", eNumber)
        .field("fNumber", fNumber)
        .field("gNumber", gNumber)
        .field("gNumber2", gNumber2)
        .field("gNumber3", gNumber3)
        .field("gNumber4", gNumber4)
        .field("gNumber5", gNumber5)
        .field("gNumber6", gNumber6)
        .field("hNumber", hNumber)
        .field("iNumber", iNumber)
        .field("iNumber2", iNumber2)
        .field("jNumber", jNumber)
        .field("kNumber", kNumber)
        .field("kNumber2", kNumber2)
        .field("lNumber", lNumber)
        .field("mNumber", mNumber)
        .field("mNumber2", mNumber2)
        .field("Result1", Result1)
        .field("Result2", Result2)
        .field("SimboloPosNe", SimboloPosNe)
        .field("Bien", Bien)
        .field("Mal", Mal);
    dc.operation("Selecte", [this] { Selecte(); })
        .operation("Selecte2", [this] { Selecte2(); })
        .operation("Actualizar", [this] { Actualizar(); })
        .operation("ConvertirAdouble", [this] { ConvertirAdouble(); })
        .operation("AplicarEcuacion", [this] { AplicarEcuacion(); })
        .operation("ShowResults", [this] { ShowResults(); });
}

void CalculadoraSegundoGrado::frame() {
    if (backKey().held()) quitApp();
}

void CalculadoraSegundoGrado::Selecte() { bText->focus(); }

void CalculadoraSegundoGrado::Selecte2() { cText->focus(); }

// Changes the strings alone: a, b and c keep their old values until ConvertirAdouble runs.
void CalculadoraSegundoGrado::Actualizar() {
    aNumber = aText->text();
    bNumber = bText->text();
    cNumber = cText->text();
}

void CalculadoraSegundoGrado::ConvertirAdouble() {
    a = parseInvariant(aNumber);
    b = parseInvariant(bNumber);
    c = parseInvariant(cNumber);
}

// Parses the strings again but does not read the input fields, so Actualizar has to run first for
// newly typed numbers to count.
void CalculadoraSegundoGrado::AplicarEcuacion() {
    // Makes the next ShowResults call take its else branch, which reveals the result fields.
    Results = false;
    ConvertirAdouble();
    // The press that finds the counter at 4 hides the working and asks for a review instead of
    // solving.
    if (Reseñador == 4) {
        auto& symbols = *SymbolControllerSegundoGrado::instance;
        symbols.SegundaParte->setShown(false);
        symbols.TerceraParte->setShown(false);
        symbols.CuartaParte->setShown(false);
        symbols.QuintaParte->setShown(false);
        symbols.SextaParte->setShown(false);
        appreview::instance->MostrarResena();
    } else if (a != 0) {
        // The routine starts behind the ad, if one was loaded.
        AdManagerQuindel::instance->ShowPantallaCompleta();
        startRoutine(EcuacionSegundoGrado());
    } else {
        // The formula divides by 2a, so with a = 0 no routine starts and the message takes the
        // place of the working.
        SymbolControllerSegundoGrado::instance->DeshabilitarTODO();
    }
    // Counts every press, whichever branch ran; after the review turn the counter goes from 4 to
    // 5, so the next press solves again.
    Reseñador += 1;
}

void CalculadoraSegundoGrado::ShowResults() {
    auto& symbols = *SymbolControllerSegundoGrado::instance;
    // Results is true while the result fields are on show, so this branch brings the working back.
    if (Results) {
        kNumber->setShown(true);
        kNumber2->setShown(true);
        mNumber->setShown(true);
        mNumber2->setShown(true);
        // Hiding switches these two off unconditionally, so Controller has to tell whether they
        // belong to the current working.
        if (Controller) {
            symbols.Raiz3->setShown(true);
            symbols.Raiz6->setShown(true);
        }
        // Slides is inverted here: the slides return only when it is false.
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

std::string CalculadoraSegundoGrado::text(double value) const { return formatTwoDecimals(value, currentFormat()); }

std::string CalculadoraSegundoGrado::text(float value) const { return formatTwoDecimals(value, currentFormat()); }

}  // namespace app
