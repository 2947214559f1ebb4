// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The real window as the pupil meets it (run it under Xvfb), started as src/main.cpp starts it:
// each screen switch from a tile of the home screen and back through the home button, from the
// click to the first frame of the new screen, on the first visit and on later ones; then the
// heaviest press or step of each calculator, the divisor lists of 100 entries included.
// Prints one "name value unit" line per figure.
//
//   window_bench [--runs N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/fonts.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "platform/qt/startup.h"

namespace {

using platform::qt::Session;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void report(const std::string& name, double value, const char* unit) {
    std::printf("%-52s %10.3f %s\n", name.c_str(), value, unit);
    std::fflush(stdout);
}

QQuickItem* named(Session& session, const char* name) {
    return platform::qt::findNamed(session.screenRoot(), QString::fromLatin1(name), true);
}

// The home button of the current screen's header: a type of the module, unnamed.
QQuickItem* homeButton(Session& session) {
    QQuickItem* found = nullptr;
    platform::qt::walkItems(session.screenRoot(), true, [&](QQuickItem* item) {
        if (!QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("HomeButton_QMLTYPE")))
            return false;
        found = item;
        return true;
    });
    return found;
}

// A real click in the middle of the item; milliseconds to the next frame, -1 if none came.
double clickToFrame(Session& session, QQuickItem* item) {
    if (!item) return -1;
    QEventLoop loop;
    bool swapped = false;
    auto connection = QObject::connect(&session.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(&session.window(), Qt::LeftButton, Qt::NoModifier, centre);
    if (!swapped) {
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    // Apart from the next click: no double click, and the screen's own start settles.
    runFor(0.45);
    return swapped ? ms : -1;
}

void typeInto(Session& session, const char* field, const char* text) {
    if (QQuickItem* item = named(session, field))
        QMetaObject::invokeMethod(item, "userType", Q_ARG(QVariant, QVariant(QString::fromLatin1(text))));
}

struct Exercise {
    std::string name;
    std::string screen;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::string> operations;
};

// The heaviest press (its first step runs inside it) or later step of one exercise, in ms.
double heaviestStep(Session& session, const Exercise& exercise) {
    double heaviest = 0;
    session.engine().setStepObserver(
        [&](const platform::Engine::StepTiming& t) { heaviest = std::max(heaviest, t.duration * 1000); });
    session.loadScreen(exercise.screen);
    runFor(0.3);
    for (const auto& [field, text] : exercise.typed) typeInto(session, field, text);
    for (const auto& operation : exercise.operations) {
        const auto start = std::chrono::steady_clock::now();
        session.callOperation(operation);
        heaviest = std::max(
            heaviest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        runFor(1.0);
    }
    runFor(2.0);
    session.engine().setStepObserver({});
    return heaviest;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    platform::qt::limitFontsToAppFont();
    QGuiApplication app(argc, argv);
    platform::qt::chooseRenderer();
    Session session(app::components(), {.virtualTime = false, .locale = "en_US", .language = "en"});
    session.errors().quiet = true;
    session.window().show();
    (void)QTest::qWaitForWindowExposed(&session.window());
    session.loadScreen("Inicio");
    runFor(0.5);

    const std::vector<std::pair<const char*, std::string>> tiles{{"buttonFractions", "ResolverFracciones"},
                                                                 {"buttonRuffini", "EscenaRufinni"},
                                                                 {"buttonQuadratic", "EscenaSegundoGrado"},
                                                                 {"buttonDeterminant", "EscenaSarrus"},
                                                                 {"buttonArea", "EscenaArea"}};
    double slowestFirst = 0;
    for (const auto& [tile, screen] : tiles) {
        const double there = clickToFrame(session, named(session, tile));
        const double back = clickToFrame(session, homeButton(session));
        report("switch, first visit: " + screen, there, "ms");
        report("switch home, first time from: " + screen, back, "ms");
        slowestFirst = std::max({slowestFirst, there, back});
    }
    report("switch, slowest first visit", slowestFirst, "ms");
    double slowestLater = 0;
    for (const auto& [tile, screen] : tiles) {
        std::vector<double> there, back;
        for (int r = 0; r < runs; ++r) {
            there.push_back(clickToFrame(session, named(session, tile)));
            back.push_back(clickToFrame(session, homeButton(session)));
        }
        report("switch, later visits: " + screen, median(there), "ms");
        report("switch home, later visits from: " + screen, median(back), "ms");
        slowestLater = std::max({slowestLater, median(there), median(back)});
    }
    report("switch, slowest later visit", slowestLater, "ms");

    const std::vector<Exercise> exercises{
        {"quadratic solution",
         "EscenaSegundoGrado",
         {{"aText", "3"}, {"bText", "2"}, {"cText", "-2"}},
         {"CalculadoraSegundoGrado.AplicarEcuacion"}},
        {"fractions",
         "ResolverFracciones",
         {{"aText", "1"}, {"bText", "2"}, {"cText", "1"}, {"dText", "3"}},
         {"CalculadoraFracciones.Resolver"}},
        {"ruffini divisor lists of 100 entries",
         "EscenaRufinni",
         {{"aText", "45360"}, {"gText", "45360"}},
         {"CalculadoraRuffini.DividirP", "CalculadoraRuffini.DividirQ"}},
        {"ruffini division",
         "EscenaRufinni",
         {{"aText", "1"},
          {"bText", "0"},
          {"cText", "-14"},
          {"dText", "0"},
          {"eText", "49"},
          {"fText", "0"},
          {"gText", "-36"},
          {"xText", "1"}},
         {"CalculadoraRuffini.AplicarEcuacion"}},
        {"determinant",
         "EscenaSarrus",
         {{"aText", "1"},
          {"bText", "2"},
          {"cText", "3"},
          {"dText", "4"},
          {"eText", "5"},
          {"fText", "6"},
          {"gText", "7"},
          {"hText", "8"},
          {"iText", "9"}},
         {"SymbolDet.CanvasActivador", "CalculadoraSarrus.Resolver"}},
        {"area", "EscenaArea", {{"Numberb", "3"}, {"Numberh", "4"}}, {"CalculadoraArea.Calcular"}},
    };
    double heaviest = 0;
    for (const auto& exercise : exercises) {
        std::vector<double> ms;
        for (int r = 0; r < std::max(1, runs / 2); ++r) ms.push_back(heaviestStep(session, exercise));
        report("heaviest press or step in the window: " + exercise.name, median(ms), "ms");
        heaviest = std::max(heaviest, median(ms));
    }
    report("heaviest press or step in the window, of all", heaviest, "ms");
    return 0;
}
