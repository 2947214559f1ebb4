// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_driver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"

namespace app_main {

using platform::qt::Session;

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A '#' at the start or after white space starts a comment.
std::string_view withoutComment(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::optional<double> seconds(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::string oneLine(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.toStdString();
}

QQuickItem* screenRoot(Session& session) {
    auto* screen = dynamic_cast<platform::qt::QtScreen*>(session.engine().currentScreen());
    return screen ? screen->rootItem() : nullptr;
}

// The first shown item of that name, else the first of that name at all.
QQuickItem* lookup(QQuickItem* root, const QString& name) {
    if (auto* shown = platform::qt::findNamed(root, name, true)) return shown;
    return platform::qt::findNamed(root, name, false);
}

// Built in place: GCC 12 warns wrongly (-Wrestrict) about "[" + name + "]".
std::string bracketed(std::string name) {
    name.insert(name.begin(), '[');
    name.push_back(']');
    return name;
}

std::string pictureText(Session& session, QQuickItem* item) {
    auto* screen = dynamic_cast<platform::qt::QtScreen*>(session.engine().currentScreen());
    if (screen) {
        if (auto asset = screen->assetOf(item)) return bracketed(asset->name());
    }
    if (item->metaObject()->indexOfProperty("asset") >= 0) {
        const QString name = item->property("asset").toString();
        if (!name.isEmpty()) return bracketed(name.toStdString());
    }
    if (item->metaObject()->indexOfProperty("source") >= 0) {
        const QUrl source = item->property("source").toUrl();
        if (!source.isEmpty()) return bracketed(QFileInfo(source.path()).completeBaseName().toStdString());
    }
    return "[]";
}

}  // namespace

ScriptDriver::ScriptDriver(Session& session, std::FILE* out, std::FILE* err)
    : session_(session), out_(out), err_(err) {}

void ScriptDriver::say(const std::string& line) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

void ScriptDriver::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScriptDriver::frames(long long count) {
    for (long long i = 0; i < count && !session_.hasFinished(); ++i) {
        session_.stepVirtualFrame();
        settle();
    }
}

int ScriptDriver::run(std::string_view script) {
    int number = 0;
    settle();
    while (!script.empty()) {
        ++number;
        const auto newline = script.find('\n');
        const std::string_view line = script.substr(0, newline);
        script = newline == std::string_view::npos ? std::string_view() : script.substr(newline + 1);

        const std::string why = execute(line);
        if (!why.empty()) {
            std::fprintf(err_, "error: line %d: %s\n", number, why.c_str());
            return 2;
        }
        if (session_.hasFinished()) {
            if (session_.exitCode() != 0) return session_.exitCode();
            say("quit");
            return 0;
        }
    }
    return 0;
}

std::string ScriptDriver::execute(std::string_view rawLine) {
    const std::string_view line = trim(rawLine);
    if (line.empty() || line.front() == '#') return {};

    // `type` keeps the rest of its line as it stands, comments included.
    const auto args = words(line.substr(0, 5) == "type " || line == "type" ? line : withoutComment(line));
    if (args.empty()) return {};
    const std::string& command = args[0];
    auto& engine = session_.engine();
    QQuickItem* root = screenRoot(session_);

    auto control = [&](const std::string& name, const char* kind, const char* what, QQuickItem*& found) -> std::string {
        found = root ? platform::qt::findNamed(root, QString::fromStdString(name), true) : nullptr;
        if (!found) return std::string("no active ") + what + " " + name + " on screen " + engine.currentScreenName();
        if (platform::qt::elementKindOf(found) != QLatin1String(kind)) return name + " is not " + what;
        return {};
    };

    if (command == "screen") {
        if (args.size() != 2) return "usage: screen NAME";
        session_.loadScreen(args[1]);
        settle();
        return {};
    }
    if (command == "type") {
        if (args.size() < 2) return "usage: type NAME TEXT";
        std::string_view rest = trim(line.substr(4));
        const auto space = rest.find_first_of(" \t");
        const std::string text = space == std::string_view::npos ? std::string() : std::string(rest.substr(space + 1));
        QQuickItem* field = nullptr;
        if (auto e = control(args[1], "EntryField", "an entry field", field); !e.empty()) return e;
        QMetaObject::invokeMethod(field, "userType", Q_ARG(QVariant, QVariant(QString::fromStdString(text))));
        settle();
        return {};
    }
    if (command == "call") {
        if (args.size() != 2 || args[1].find('.') == std::string::npos || args[1].front() == '.' ||
            args[1].back() == '.')
            return "usage: call CLASS.OPERATION";
        if (!engine.component(args[1].substr(0, args[1].find('.'))) && !session_.hasFinished())
            return "screen " + engine.currentScreenName() + " carries no component " +
                   args[1].substr(0, args[1].find('.'));
        if (!session_.callOperation(args[1]) && !session_.hasFinished()) return "no operation " + args[1];
        settle();
        return {};
    }
    if (command == "choose") {
        int index = -1;
        if (args.size() != 3) return "usage: choose NAME INDEX";
        const auto [end, ec] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), index);
        if (ec != std::errc() || end != args[2].data() + args[2].size() || index < 0)
            return "INDEX must be a whole number from 0";
        QQuickItem* box = nullptr;
        if (auto e = control(args[1], "ChoiceList", "a choice list", box); !e.empty()) return e;
        QVariant ok;
        QMetaObject::invokeMethod(box, "userChoose", Q_RETURN_ARG(QVariant, ok), Q_ARG(QVariant, QVariant(index)));
        if (!ok.toBool()) return args[1] + " has no entry " + args[2];
        settle();
        return {};
    }
    if (command == "switch") {
        if (args.size() != 3 || (args[2] != "on" && args[2] != "off")) return "usage: switch NAME on|off";
        QQuickItem* toggle = nullptr;
        if (auto e = control(args[1], "Switch", "a switch", toggle); !e.empty()) return e;
        QMetaObject::invokeMethod(toggle, "userSet", Q_ARG(QVariant, QVariant(args[2] == "on")));
        settle();
        return {};
    }
    if (command == "back") {
        if (args.size() == 1) {
            session_.backKey().press();
            frames(1);
            session_.backKey().release();
            return {};
        }
        if (args.size() == 3 && args[1] == "hold") {
            const auto s = seconds(args[2]);
            if (!s) return "SECONDS must be a number of seconds, 0 or more";
            session_.backKey().press();
            frames(std::max(1LL, std::llround(*s / Session::kFrameSeconds)));
            session_.backKey().release();
            return {};
        }
        return "usage: back | back hold SECONDS";
    }
    if (command == "wait") {
        if (args.size() != 2) return "usage: wait SECONDS";
        const auto s = seconds(args[1]);
        if (!s) return "SECONDS must be a number of seconds, 0 or more";
        frames(std::llround(*s / Session::kFrameSeconds));
        return {};
    }
    if (command == "ad") {
        if (args.size() != 2 || args[1] != "close") return "usage: ad close";
        session_.ads().closeShownAd();
        settle();
        return {};
    }
    if (command == "ads") {
        if (args.size() != 2 || (args[1] != "fail" && args[1] != "ok")) return "usage: ads fail|ok";
        session_.ads().failLoads = args[1] == "fail";
        return {};
    }
    if (command == "review") {
        if (args.size() == 2 && args[1] == "close") {
            session_.review().closeSheet();
            settle();
            return {};
        }
        if (args.size() == 2 && (args[1] == "fail" || args[1] == "ok")) {
            session_.review().failRequests = args[1] == "fail";
            return {};
        }
        return "usage: review close|fail|ok";
    }
    if (command == "print") {
        if (args.size() < 2) return "usage: print NAME...";
        for (std::size_t i = 1; i < args.size(); ++i) {
            const QString name = QString::fromStdString(args[i]);
            QQuickItem* item = root ? lookup(root, name) : nullptr;
            // Then the services' own items over the screen: fullScreenAd, banner, reviewSheet.
            if (!item) item = lookup(session_.window().contentItem(), name);
            std::string shown;
            if (!item) {
                shown = "<missing>";
            } else if (!item->isVisible()) {
                shown = "<hidden>";
            } else {
                const QString kind = platform::qt::elementKindOf(item);
                if (kind == QLatin1String("EntryField") || platform::qt::isTextElement(item))
                    shown = oneLine(item->property("text").toString());
                else if (kind == QLatin1String("Picture"))
                    shown = pictureText(session_, item);
                else if (kind == QLatin1String("ChoiceList"))
                    shown = oneLine(item->property("displayText").toString());
                else if (kind == QLatin1String("Switch"))
                    shown = item->property("checked").toBool() ? "on" : "off";
                else
                    shown = "<shown>";
            }
            say(args[i] + ": " + shown);
        }
        return {};
    }
    if (command == "dump") {
        if (args.size() != 1) return "usage: dump";
        platform::qt::walkItems(root, true, [&](QQuickItem* item) {
            if (!item->objectName().isEmpty() && platform::qt::isTextElement(item))
                say(item->objectName().toStdString() + ": " + oneLine(item->property("text").toString()));
            return false;
        });
        return {};
    }
    if (command == "log") {
        if (args.size() != 1) return "usage: log";
        for (const auto& message : session_.log().takeLines()) say("log: " + message);
        return {};
    }
    if (command == "shot") {
        if (args.size() != 2) return "usage: shot FILE";
        settle();
        const QImage image = session_.window().grabWindow();
        if (image.isNull() || !image.save(QString::fromStdString(args[1]), "PNG")) return "cannot write " + args[1];
        return {};
    }
    return "unknown command " + command;
}

int runScript(int& argc, char** argv, const std::string& file, const std::string& locale) {
    std::string script;
    if (file == "-") {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "pasoapaso: cannot read script %s\n", file.c_str());
            return 2;
        }
        script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The script runs without a display, whatever the environment has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    Session session(app::components(), {.virtualTime = true, .locale = locale});
    session.window().show();
    if (!session.loadScreen("Inicio")) return session.exitCode();
    ScriptDriver driver(session, stdout, stderr);
    return driver.run(script);
}

}  // namespace app_main
