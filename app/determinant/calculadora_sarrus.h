// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <string>

#include "app/shell/calculator.h"
#include "app/shell/number_text.h"

namespace app::determinant {

// The 3x3 matrix of the determinant screen: entries a, b, c (first line), d, e, f, g, h, i,
// and the labels of Sarrus' scheme that the step routine fills.
class CalculadoraSarrus : public shell::Calculator {
public:
    PASO_COMPONENT(CalculadoraSarrus)
    void declare(platform::Declaration& d) override;
    void start() override;

    void NumbersUnShow();
    void ActualizarNumeros();
    void Actualizar();
    void Resolver();

private:
    void ConvertirDouble();
    platform::StepRoutine Calcular();
    // Whether every step of that working has been revealed: a step that failed ends the rest.
    bool revealedWhole(const platform::Working& working) const;

    platform::Ref<platform::EntryField> aText;
    double a = 0;
    std::string aNumber;
    platform::Ref<platform::EntryField> bText;
    double b = 0;
    std::string bNumber;
    platform::Ref<platform::EntryField> cText;
    double c = 0;
    std::string cNumber;
    platform::Ref<platform::EntryField> dText;
    double d = 0;
    std::string dNumber;
    platform::Ref<platform::EntryField> eText;
    double e = 0;
    std::string eNumber;
    platform::Ref<platform::EntryField> fText;
    double f = 0;
    std::string fNumber;
    platform::Ref<platform::EntryField> gText;
    double g = 0;
    std::string gNumber;
    platform::Ref<platform::EntryField> hText;
    double h = 0;
    std::string hNumber;
    platform::Ref<platform::EntryField> iText;
    double i = 0;
    std::string iNumber;

    // a to i as read: their doubles beside the digits' exact values.
    std::array<shell::TypedNumber, 9> typed_;

    platform::Ref<platform::Label> a2Number;
    platform::Ref<platform::Label> b2Number;
    platform::Ref<platform::Label> c2Number;
    platform::Ref<platform::Label> d2Number;
    platform::Ref<platform::Label> e2Number;
    platform::Ref<platform::Label> f2Number;
    platform::Ref<platform::Label> TotalABText;
    platform::Ref<platform::Label> TOTALText;
    platform::Ref<platform::Label> aeiNum;
    platform::Ref<platform::Label> dhc2Num;
    platform::Ref<platform::Label> gb2f2Num;
    platform::Ref<platform::Label> cegNum;
    platform::Ref<platform::Label> fha2Num;
    platform::Ref<platform::Label> ib2d2Num;
    platform::Ref<platform::Label> TotalANum;
    platform::Ref<platform::Label> TotalBNum;
    platform::Ref<platform::Label> TotalANum2;
    platform::Ref<platform::Label> TotalBNum2;
    platform::Ref<platform::Label> TotalAB;
};

}  // namespace app::determinant
