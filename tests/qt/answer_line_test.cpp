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
// words: each piece it is drawn in is one line that fits the window, none ends on a sign, and
// read in order they are the line itself.
TEST(QuadraticAnswerLine, NeverBreaksInsideATermAtTheNarrowestWindow) {
    const Equation equations[] = {
        {"3", "2", "-2"},          // x₁ = (-1 + √7) / 3 ≈ 0.55;  x₂ = (-1 − √7) / 3 ≈ -1.22
        {"1", "1", "-4194304"},    // (-1 + √16777217) / 2 ≈ 2047.5
        {"7", "3", "-123456789"},  // a long radicand
        {"1", "1e20", "-4"},       // x₁ ≈ 4E-20;  x₂ ≈ -1E+20
        {"1", "-5", "6"},          // x₁ = 3;  x₂ = 2
        {"0", "2", "1"},           // As a linear equation: x = -1/2
        {"1", "1", "1"},           // a sentence: no real solution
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
            auto* line = find(*session, "answerLine");
            ASSERT_NE(line, nullptr);
            const QString text = line->property("text").toString();
            ASSERT_FALSE(text.isEmpty());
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
                for (const QString& sign : {QStringLiteral("="), QStringLiteral("≈"), QStringLiteral("+"),
                                            QStringLiteral("−"), QStringLiteral("/"), QStringLiteral("(")})
                    EXPECT_FALSE(drawn.trimmed().endsWith(sign)) << "a break after a sign";
                if (!rebuilt.isEmpty()) rebuilt += rebuilt.endsWith(';') ? "  " : " ";
                rebuilt += drawn;
            }
            EXPECT_EQ(rebuilt.toStdString(), text.toStdString());
        }
}

}  // namespace
}  // namespace qt_test
