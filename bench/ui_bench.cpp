// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Measures the real Qt front end in real time: each screen loaded by name to its next frame,
// the CPU each idle screen uses, the CPU of a quadratic solution, and how late its steps run
// after they are due. Prints one "name value unit" line per figure, each a median of --runs.
//
//   ui_bench [--runs N] [--idle-seconds S]     (S = 0 measures the loads only)
#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"

namespace {

using platform::qt::Session;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[std::min(i, v.size() - 1)];
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Loads by name and waits for the frame that shows it.
double loadToFrame(Session& session, const std::string& name) {
    QEventLoop loop;
    bool swapped = false;
    auto connection = QObject::connect(&session.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    session.loadScreen(name);
    session.window().requestUpdate();
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    if (!swapped) loop.exec();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    return swapped ? ms : -1;
}

void typeInto(Session& session, const char* field, const char* text) {
    QQuickItem* item = platform::qt::findNamed(session.screenRoot(), QString::fromLatin1(field), true);
    if (item) QMetaObject::invokeMethod(item, "userType", Q_ARG(QVariant, QVariant(QString::fromLatin1(text))));
}

void report(const char* name, double value, const char* unit) { std::printf("%-44s %10.3f %s\n", name, value, unit); }

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--idle-seconds")
            idleSeconds = std::atof(argv[i + 1]);
    }
    QGuiApplication app(argc, argv);
    Session session(app::components(), {.virtualTime = false, .locale = "en_US", .language = "en"});
    session.window().show();
    session.loadScreen("Inicio");
    runFor(0.5);

    const std::vector<std::string> screens{"Inicio",       "ResolverFracciones", "EscenaRufinni", "EscenaSegundoGrado",
                                           "EscenaSarrus", "EscenaArea"};
    for (const auto& name : screens) {
        std::vector<double> ms;
        loadToFrame(session, name);  // warm: the first load compiles the QML
        for (int r = 0; r < runs; ++r) {
            loadToFrame(session, "Inicio");
            ms.push_back(loadToFrame(session, name));
        }
        report(("load to next frame: " + name).c_str(), median(ms), "ms");
    }

    // --idle-seconds 0: the loads only.
    if (idleSeconds <= 0) return 0;
    for (const auto& name : screens) {
        std::vector<double> percent;
        for (int r = 0; r < runs; ++r) {
            session.loadScreen(name);
            // The ad placements' first loads finish, and the caret of the field the screen
            // opens in stops blinking (five seconds after the screen opened).
            runFor(6.0);
            const double before = cpuSeconds();
            runFor(idleSeconds);
            percent.push_back((cpuSeconds() - before) / idleSeconds * 100);
        }
        report(("idle CPU over " + std::to_string(static_cast<int>(idleSeconds)) + " s: " + name).c_str(),
               median(percent), "% of a core");
    }

    std::vector<double> lateness, solutionCpu;
    session.engine().setStepObserver([&](const platform::Engine::StepTiming& t) { lateness.push_back(t.lateness); });
    for (int r = 0; r < std::max(runs, 10); ++r) {
        session.loadScreen("EscenaSegundoGrado");
        runFor(0.2);
        typeInto(session, "aText", "3");
        typeInto(session, "bText", "2");
        typeInto(session, "cText", "-2");
        const double before = cpuSeconds();
        session.callOperation("CalculadoraSegundoGrado.AplicarEcuacion");
        runFor(3.0);
        solutionCpu.push_back((cpuSeconds() - before) / 3.0 * 100);
    }
    session.engine().setStepObserver({});
    report("CPU over 3 s from a quadratic solve press", median(solutionCpu), "% of a core");
    report("quadratic step lateness p50", percentile(lateness, 0.5) * 1000, "ms");
    report("quadratic step lateness p99", percentile(lateness, 0.99) * 1000, "ms");
    report("quadratic steps measured", static_cast<double>(lateness.size()), "steps");
    return 0;
}
