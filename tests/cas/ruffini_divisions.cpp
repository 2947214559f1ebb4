// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Works Ruffini exercises through the real screen controller on the memory platform, one per
// input line "comma|point DEGREE c0 … cn | t1 t2 …" (coefficients and trial roots as typed, in
// the invariant format; under "comma" every "." is typed as ","), and writes what the screen
// shows after each division, for check_ruffini_with_sympy.py:
//   D <level> <trial> | <products…> | <sums…> | <root label or -> | <answer line>
//   V <the verdict in words>
// after the divisor lists, before the divisions and after the last, the candidate roots:
//   C <caption> | <the list>
// and, when the quadratic quotient is handed over, "Q <aText> <bText> <cText>", then, once the
// quadratic screen has solved it, "F <the factorised line>" and "R <the real roots line>".
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/memory/memory_platform.h"

namespace {

using platform::memory::MemoryLabel;
using platform::memory::MemoryPlatform;
using platform::memory::MemoryScreen;

const std::vector<std::vector<std::string>> kProducts{
    {"hNumber", "jNumber", "lNumber", "nNumber", "pNumber", "rNumber"},
    {"ax1Number", "tx1Number", "ux1Number", "vx1Number", "wx1Number"},
    {"ax2Number", "tx22Number", "ux22Number", "vx22Number"},
    {"ax3Number", "tx33Number", "ux33Number"}};
const std::vector<std::vector<std::string>> kSums{
    {"aNumber", "iNumber", "kNumber", "mNumber", "oNumber", "qNumber", "sNumber"},
    {"aNumber2", "tNumber", "uNumber", "vNumber", "wNumber", "yNumber"},
    {"aNumber3", "tx2Number", "ux2Number", "vx2Number", "wx2Number"},
    {"aNumber4", "tx3Number", "ux3Number", "vx3Number"}};
const char* const kTrialFields[] = {"xText", "x1Text", "x2Text", "x3Text"};
const char* const kRootLabels[] = {"Raiz1", "Raiz2", "Raiz3", "Raiz4"};
const char* const kCoefficientFields[] = {"aText", "bText", "cText", "dText", "eText", "fText", "gText"};

void design(MemoryScreen& screen) {
    auto root = screen.rootNode();
    root->add("TextDp")->carry<MemoryLabel>();
    for (const char* name : kRootLabels) root->add(name)->carry<MemoryLabel>();
    root->add("ContentP");
    root->add("ContentQ");
}

std::string typed(std::string text, bool comma) {
    if (comma) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace

int main() {
    MemoryPlatform p(app::components());
    p.screens.add("EscenaRufinni", {"Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"}, design);
    p.screens.add(
        "EscenaSegundoGrado",
        {"Scenes", "CalculadoraSegundoGrado", "SymbolControllerSegundoGrado", "AdManagerQuindel", "appreview"}, {});
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string mode;
        int degree = 0;
        in >> mode >> degree;
        const bool comma = mode == "comma";
        p.formats.setCurrent(comma ? platform::memory::decimalCommaFormat() : platform::NumberFormat::invariant());
        std::vector<std::string> coefficients, trials;
        std::string word;
        while (in >> word && word != "|") coefficients.push_back(word);
        while (in >> word) trials.push_back(word);

        auto& screen = p.load("EscenaRufinni");
        screen.choiceList("Grados")->setSelectedIndex(6 - degree);
        p.call("CalculadoraRuffini.GradosActualizar");
        for (std::size_t i = 0; i < coefficients.size(); ++i)
            p.type(kCoefficientFields[i], typed(coefficients[i], comma));
        p.call("CalculadoraRuffini.Actualizar");
        p.call("CalculadoraRuffini.DividirP");
        p.call("CalculadoraRuffini.DividirQ");
        p.advance(1.0);
        const auto candidates = [&] {
            return "C " + p.screen().label("candidatesCount")->text() + " | " +
                   p.screen().label("candidatesList")->text() + "\n";
        };
        std::cout << candidates();
        int level = 0;
        for (const auto& trial : trials) {
            p.type(kTrialFields[level], typed(trial, comma));
            p.call("CalculadoraRuffini.Actualizar");
            p.call("CalculadoraRuffini.AplicarEcuacion");
            p.advance(2.0);
            const auto text = [&](const std::string& name) { return p.screen().label(name)->text(); };
            std::cout << "D " << level << ' ' << trial << " |";
            for (int k = 0; k < degree - level; ++k) std::cout << ' ' << text(kProducts[level][k]);
            std::cout << " |";
            for (int k = 0; k <= degree - level; ++k) std::cout << ' ' << text(kSums[level][k]);
            auto* root = p.screen().label(kRootLabels[level]);
            std::cout << " | " << (root->isShown() ? root->text() : "-") << " | " << text("answerLine") << '\n';
            std::cout << "V " << text("verdictLine") << '\n';
            if (root->isShown() && level < degree - 2 && degree - level > 3) ++level;
        }
        std::cout << candidates();
        if (p.screen().panel("solveQuotient")->isShown()) {
            p.call("CalculadoraRuffini.SolveQuotient");
            std::cout << "Q";
            for (const char* field : {"aText", "bText", "cText"})
                std::cout << ' ' << p.screen().entryField(field)->text();
            std::cout << '\n';
            p.call("CalculadoraSegundoGrado.AplicarEcuacion");
            p.advance(2.5);
            std::cout << "F " << p.screen().label("factorisedLine")->text() << '\n';
            std::cout << "R " << p.screen().label("realRootsLine")->text() << '\n';
        }
        std::cout << "END\n";
    }
}
