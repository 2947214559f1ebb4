// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "qt/script_front_end.h"
#include "support.h"

namespace qt_test {
namespace {

struct Equation {
    const char *a, *b, *c;
    int checks;  // lines of the check by substitution
};

// The pieces the quadratic answer line is drawn in, in order: the texts drawn over it.
void collectPieces(QQuickItem* item, std::vector<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (child->property("drawsElement").toBool() && child->isVisible()) out.push_back(child);
        collectPieces(child, out);
    }
}
std::vector<QQuickItem*> drawnPieces(QQuickItem* line) {
    std::vector<QQuickItem*> out;
    collectPieces(line, out);
    std::sort(out.begin(), out.end(), [](QQuickItem* x, QQuickItem* y) {
        const QPointF p = x->mapToScene({0, 0}), q = y->mapToScene({0, 0});
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    return out;
}

// At the narrowest window the answer line breaks only between two roots, before "≈" or between
// words, and each check by substitution under it only before a "+", "−" or "=" between two
// terms: each piece a line is drawn in is one line that fits the window, none ends on a sign,
// and read in order they are the line itself, drawn with the minus sign U+2212.
TEST(QuadraticAnswerLine, NeverBreaksInsideATermAtTheNarrowestWindow) {
    const Equation equations[] = {
        {"3", "2", "-2", 0},          // x₁ = (-1 + √7) / 3 ≈ 0.55;  x₂ = (-1 − √7) / 3 ≈ -1.22
        {"1", "1", "-4194304", 0},    // (-1 + √16777217) / 2 ≈ 2047.5
        {"7", "3", "-123456789", 0},  // a long radicand
        {"1", "1e20", "-4", 0},       // x₁ ≈ 4E-20;  x₂ ≈ -1E+20
        {"1", "-5", "6", 2},          // x₁ = 3;  x₂ = 2
        {"2", "-3", "-2", 2},         // Check: 2 × (−1/2)² − 3 × (−1/2) − 2 = 0 ✓
        {"1000", "-1234", "234", 2},  // Check: 1000 × (117/500)² − 1234 × (117/500) + 234 = 0 ✓
        {"0", "2", "1", 1},           // As a linear equation: x = -1/2; Check: 2 × (−1/2) + 1 = 0 ✓
        {"1", "1", "1", 0},           // a sentence: no real solution
        {"9", "-6", "1", 1},          // a double root is checked once
    };
    for (const char* language : {"en", "es"})
        for (const auto& e : equations) {
            SCOPED_TRACE(std::string(language) + ": " + e.a + " " + e.b + " " + e.c);
            auto session = makeSession(true, app::components(), language);
            session->window().resize(320, 480);
            settle();
            std::FILE* sink = std::fopen("/dev/null", "w");
            ASSERT_NE(sink, nullptr);
            app_main::QtScriptDriver driver(*session, sink, stderr);
            const std::string script = std::string("screen EscenaSegundoGrado\ntype aText ") + e.a + "\ntype bText " +
                                       e.b + "\ntype cText " + e.c +
                                       "\ncall CalculadoraSegundoGrado.AplicarEcuacion\nad close\nwait 3\n";
            ASSERT_EQ(driver.run(script), 0);
            std::fclose(sink);
            settle();
            int checks = 0;
            for (const char* name : {"answerLine", "checkLine1", "checkLine2"}) {
                SCOPED_TRACE(name);
                auto* line = find(*session, name);
                ASSERT_NE(line, nullptr);
                const QString text = line->property("text").toString();
                if (std::string(name) == "answerLine")
                    ASSERT_FALSE(text.isEmpty());
                else if (!line->isVisible())
                    continue;
                checks += std::string(name) != "answerLine";
                const auto pieces = drawnPieces(line);
                ASSERT_FALSE(pieces.empty());
                QString rebuilt;
                for (QQuickItem* piece : pieces) {
                    const QString drawn = piece->property("text").toString();
                    SCOPED_TRACE(drawn.toStdString());
                    EXPECT_EQ(piece->property("lineCount").toInt(), 1);
                    EXPECT_LE(piece->property("contentWidth").toReal(), piece->width() + 0.5);
                    const QPointF right = piece->mapToScene(QPointF(piece->width(), 0));
                    EXPECT_LE(right.x(), 320.5) << "beyond the window";
                    for (const QString& sign :
                         {QStringLiteral("="), QStringLiteral("≈"), QStringLiteral("+"), QStringLiteral("−"),
                          QStringLiteral("/"), QStringLiteral("("), QStringLiteral("×"), QStringLiteral("·")})
                        EXPECT_FALSE(drawn.trimmed().endsWith(sign)) << "a break after a sign";
                    if (!rebuilt.isEmpty()) rebuilt += rebuilt.endsWith(';') ? "  " : " ";
                    rebuilt += drawn;
                }
                // Drawn with the one minus sign of the page.
                EXPECT_EQ(rebuilt.toStdString(), QString(text).replace('-', QChar(0x2212)).toStdString());
            }
            EXPECT_EQ(checks, e.checks) << "one check a distinct rational root";
        }
}

}  // namespace
}  // namespace qt_test
