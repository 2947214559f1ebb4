// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The real window as the pupil meets it (run it under Xvfb), started as src/main.cpp starts it:
// each screen switch from a tile of the home screen and back through the home button, from the
// click to the first frame of the new screen, on the first visit and on later ones; then the
// heaviest press or step of each calculator, the divisor lists of 100 entries included.
// Clicks go through the X server as a pupil's do, each timed to the first frame that shows the
// new screen. With --solves it instead solves each calculator N times on the virtual clock in
// the window and reports the heaviest press or step of all, with the QML engine's collections
// that fell inside steps counted. Prints one "name value unit" line per figure.
//
//   window_bench [--runs N] [--solves N [--only NAME]]
// --only solves just the calculators whose name holds NAME (a profile of one of them).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/fonts.h"
#include "platform/qt/overlay_host.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "platform/qt/startup.h"
#include "real_click.h"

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

// A tap in the middle of the item, held as a pupil holds it; milliseconds from its release to
// the first frame that shows another screen, -1 if none came.
double clickToFrame(Session& session, QQuickItem* item) {
    if (!item) return -1;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    bench::pointAt(session.window(), centre);
    const std::string before = session.currentScreenName();
    QEventLoop loop;
    bool swapped = false;
    auto connection = QObject::connect(&session.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (session.currentScreenName() == before) return;
        swapped = true;
        loop.quit();
    });
    bench::press(session.window(), centre);
    bench::runFor(bench::kTapHoldMs);
    QElapsedTimer timer;
    timer.start();
    bench::release(session.window(), centre);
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

// Collections of the QML engine, seen without slowing them (its own log of them lists its
// heap inside each one): an object the JavaScript heap owns and nothing refers to, which only
// a collection deletes. Asked after a piece of work, it says whether one ran inside it.
class CollectionSentinel {
public:
    explicit CollectionSentinel(QJSEngine& engine) : engine_(engine) { renew(); }
    bool collected() {
        QCoreApplication::sendPostedEvents(sentinel_.data(), QEvent::DeferredDelete);
        if (!sentinel_.isNull()) return false;
        ++count;
        renew();
        return true;
    }
    int count = 0;

private:
    void renew() {
        sentinel_ = new QObject;
        (void)engine_.newQObject(sentinel_.data());
    }
    QJSEngine& engine_;
    QPointer<QObject> sentinel_;
};

struct StepTally {
    double heaviest = 0;         // any press or step
    double heaviestWithout = 0;  // of those with no collection inside
    double heaviestWith = 0;     // of those with one
    int steps = 0;
    int over4ms = 0;
    int withCollection = 0;
    int collectionsOutside = 0;
    // Per press, the heaviest of the press and the steps it started: their median says what a
    // typical solve costs where the maximum says what the machine's worst moment did.
    std::vector<double> heaviestPerPress;
};

// Solves one exercise `solves` times on the virtual clock, each press and each frame timed
// on the wall clock; between solves the event loop runs for a moment, as between a pupil's taps.
StepTally solveMany(Session& session, const Exercise& exercise, int solves) {
    StepTally tally;
    CollectionSentinel collections(session.qmlEngine());
    auto timed = [&](const std::function<void()>& work) {
        if (collections.collected()) ++tally.collectionsOutside;
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const bool collected = collections.collected();
        ++tally.steps;
        tally.heaviest = std::max(tally.heaviest, ms);
        tally.heaviestPerPress.back() = std::max(tally.heaviestPerPress.back(), ms);
        (collected ? tally.heaviestWith : tally.heaviestWithout) =
            std::max(collected ? tally.heaviestWith : tally.heaviestWithout, ms);
        if (ms > 4) ++tally.over4ms;
        if (collected) ++tally.withCollection;
    };
    auto idle = [&](double seconds) {
        if (collections.collected()) ++tally.collectionsOutside;
        const int before = collections.count;
        for (int i = 0; i < 3; ++i) {
            session.stepVirtualFrame();
            QCoreApplication::processEvents();
        }
        runFor(seconds);
        (void)collections.collected();
        tally.collectionsOutside += collections.count - before;
    };
    session.loadScreen(exercise.screen);
    idle(0.3);
    for (const auto& [field, text] : exercise.typed) typeInto(session, field, text);
    for (int s = 0; s < solves; ++s) {
        for (const auto& operation : exercise.operations) {
            tally.heaviestPerPress.push_back(0);
            timed([&] { session.callOperation(operation); });
            while (session.engine().hasRunningRoutines()) {
                // An ad that comes with a solution waits for the pupil to close it.
                if (QQuickItem* ad = platform::qt::OverlayHost::holdingKeys(session.window().contentItem()))
                    QMetaObject::invokeMethod(ad, "closeRequested");
                timed([&] { session.stepVirtualFrame(); });
                QCoreApplication::processEvents();
                tally.collectionsOutside += collections.collected() ? 1 : 0;
            }
            if (QQuickItem* ad = platform::qt::OverlayHost::holdingKeys(session.window().contentItem()))
                QMetaObject::invokeMethod(ad, "closeRequested");
            idle(0.25);
        }
    }
    return tally;
}

const std::vector<Exercise>& exercises() {
    static const std::vector<Exercise> all{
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
    return all;
}

int runSolves(QGuiApplication& app, int solves, const std::string& only) {
    (void)app;
    Session session(app::components(), {.virtualTime = true, .locale = "en_US", .language = "en"});
    session.errors().quiet = true;
    session.window().show();
    (void)QTest::qWaitForWindowExposed(&session.window());
    session.loadScreen("Inicio");
    runFor(0.3);
    double heaviest = 0;
    for (const auto& exercise : exercises()) {
        if (exercise.name.find(only) == std::string::npos) continue;
        const StepTally t = solveMany(session, exercise, solves);
        const std::string of = " (" + std::to_string(solves) + " solves): " + exercise.name;
        report("heaviest press or step, max" + of, t.heaviest, "ms");
        report("heaviest press or step, median of the presses" + of, median(t.heaviestPerPress), "ms");
        report("heaviest with no collection inside" + of, t.heaviestWithout, "ms");
        report("heaviest with a collection inside" + of, t.heaviestWith, "ms");
        report("steps with a collection inside" + of, t.withCollection, "steps");
        report("steps over 4 ms" + of, t.over4ms, "steps");
        report("steps in all" + of, t.steps, "steps");
        report("collections between steps" + of, t.collectionsOutside, "count");
        heaviest = std::max(heaviest, t.heaviest);
    }
    report("heaviest press or step, max of all solves", heaviest, "ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int solves = 0;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--solves") solves = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--only") only = argv[i + 1];
    }
    platform::qt::limitFontsToAppFont();
    platform::qt::drawAskedFramesAtOnce();
    QGuiApplication app(argc, argv);
    platform::qt::chooseRenderer();
    if (solves > 0) return runSolves(app, solves, only);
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

    std::fprintf(stderr, "clicks through the X server: %s\n", bench::realInput() ? "yes" : "no");
    return 0;
}
