// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The app's font set limited at start, as the window run does it: its own texts need nothing
// else, and a character its font lacks, typed or written, is still drawn.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

#include "platform/qt/fonts.h"
#include "support.h"
#include "tests/private_dirs.h"

namespace {

using namespace qt_test;

// The family fontconfig's full set-up draws `c` with beside the app's family, read apart
// from this process's own set-up; empty where no installed font has it.
QString fullSetUpFamily(char32_t c) {
    QProcess match;
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family[0]}"),
                                             QStringLiteral("DejaVu Sans:charset=%1").arg(c, 0, 16)});
    if (!match.waitForFinished(10000)) return {};
    const QString family = QString::fromUtf8(match.readAllStandardOutput()).trimmed();
    return family.startsWith(QStringLiteral("DejaVu")) ? QString() : family;
}

// Whether every glyph of `text` in the app's family comes from `family`. Only asked once the
// family is in the process's set: before, the runs may have no real font to ask.
bool drawnWith(const QString& text, const QString& family) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
        return run.rawFont().isValid() && run.rawFont().familyName() == family;
    });
}

TEST(Fonts, OnlyTheAppFontIsReadAtStart) {
    ASSERT_TRUE(platform::qt::fontsLimited()) << "the app's font is installed here (fonts-dejavu-core)";
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QStringLiteral("DejaVu Sans")));
    // Beside the app's font, only the generic names Qt itself adds.
    const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString& family : families)
        EXPECT_TRUE(family.startsWith(QStringLiteral("DejaVu")) || generic.contains(family)) << family.toStdString();
}

// Everything the screens write, under en_US, is in the app's own font: limiting the set
// changes nothing the pupil sees.
TEST(Fonts, EveryTextOfEveryScreenIsInTheAppFont) {
    const QRawFont regular = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")));
    QFont boldFont(QStringLiteral("DejaVu Sans"));
    boldFont.setBold(true);
    const QRawFont bold = QRawFont::fromFont(boldFont);
    ASSERT_TRUE(regular.isValid() && bold.isValid());
    auto session = makeSession(true);
    for (const QString& name : platform::qt::QtScreenLoader::screenNames()) {
        ASSERT_TRUE(session->loadScreen(name.toStdString()));
        advance(*session, 0.1);
        platform::qt::walkItems(session->window().contentItem(), false, [&](QQuickItem* item) {
            if (item->metaObject()->indexOfProperty("text") < 0) return false;
            for (const char32_t c : item->property("text").toString().toUcs4()) {
                if (c == '\n' || c == '\t') continue;
                EXPECT_TRUE(regular.supportsCharacter(c) && bold.supportsCharacter(c))
                    << name.toStdString() << " " << item->objectName().toStdString() << ": U+" << std::hex
                    << static_cast<unsigned>(c);
            }
            return false;
        });
    }
}

// A text the code writes into a label, through the element the core holds: Devanagari
// digits, which DejaVu Sans lacks.
TEST(Fonts, ATextWrittenIntoALabelBringsInItsFont) {
    const QString family = fullSetUpFamily(0x0967);
    if (family.isEmpty()) GTEST_SKIP() << "no installed font has Devanagari digits (fonts-noto-core)";
    ASSERT_FALSE(QFontDatabase::families().contains(family)) << "not in the set before it is needed";
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    auto* screen = dynamic_cast<platform::qt::QtScreen*>(session->engine().currentScreen());
    ASSERT_NE(screen, nullptr);
    auto label = std::dynamic_pointer_cast<platform::Label>(screen->element(platform::ElementKind::Label, "hNumber"));
    ASSERT_NE(label, nullptr);
    label->setText("\u0967\u0968");
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    EXPECT_TRUE(drawnWith(QStringLiteral("\u0967\u0968"), family));
}

// Whatever the pupil types: Bengali digits, through real key events.
TEST(Fonts, WhatThePupilTypesIsDrawnWhenItShows) {
    const QString typed = QStringLiteral("\u09E7\u09E8");
    const QString family = fullSetUpFamily(typed.at(0).unicode());
    if (family.isEmpty()) GTEST_SKIP() << "no installed font has Bengali digits (fonts-noto-core)";
    ASSERT_FALSE(QFontDatabase::families().contains(family)) << "not in the set before it is typed";
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    click(*session, find(*session, "aText"));
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, &session->window(), static_cast<Qt::Key>(c.unicode()), QString(c),
                            Qt::NoModifier);
    settle();
    EXPECT_EQ(find(*session, "aText")->property("text").toString(), typed);
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    EXPECT_TRUE(drawnWith(typed, family));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // Qt's and fontconfig's caches go to a folder of the run's own, not the home folder.
    pasoapaso_tests::PrivateDirs dirs("pasoapaso-font-tests");
    platform::qt::limitFontsToAppFont();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
