// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_driver.h"

#include "script_parser.h"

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

std::string oneLine(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.toStdString();
}

// The first shown item of that name, else the first of that name at all.
QQuickItem* lookup(QQuickItem* root, const QString& name) {
    if (auto* shown = platform::qt::findNamed(root, name, true)) return shown;
    return platform::qt::findNamed(root, name, false);
}

std::string bracketed(const std::string& name) { return "[" + name + "]"; }

std::string pictureText(Session& session, QQuickItem* item) {
    if (auto* screen = session.screen()) {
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
    const ParsedLine parsed = parseScriptLine(rawLine);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) return error->why;
    const auto* c = std::get_if<ScriptCommand>(&parsed);
    if (!c) return {};
    using Kind = ScriptCommand::Kind;
    auto& engine = session_.engine();
    QQuickItem* root = session_.screenRoot();
    const std::string name = c->names.empty() ? std::string() : c->names.front();

    auto control = [&](const char* kind, const char* what, QQuickItem*& found) -> std::string {
        found = root ? platform::qt::findNamed(root, QString::fromStdString(name), true) : nullptr;
        if (!found) return std::string("no active ") + what + " " + name + " on screen " + engine.currentScreenName();
        if (platform::qt::elementKindOf(found) != QLatin1String(kind)) return name + " is not " + what;
        return {};
    };
    auto holdBack = [&](double s) {
        session_.backKey().press();
        frames(std::max(1LL, std::llround(s / Session::kFrameSeconds)));
        session_.backKey().release();
    };

    switch (c->kind) {
        case Kind::Screen:
            session_.loadScreen(name);
            settle();
            return {};
        case Kind::Type: {
            QQuickItem* field = nullptr;
            if (auto e = control("EntryField", "an entry field", field); !e.empty()) return e;
            QMetaObject::invokeMethod(field, "userType", Q_ARG(QVariant, QVariant(QString::fromStdString(c->text))));
            settle();
            return {};
        }
        case Kind::Call: {
            const std::string className = name.substr(0, name.find('.'));
            if (!engine.component(className) && !session_.hasFinished())
                return "screen " + engine.currentScreenName() + " carries no component " + className;
            if (!session_.callOperation(name) && !session_.hasFinished()) return "no operation " + name;
            settle();
            return {};
        }
        case Kind::Choose: {
            QQuickItem* box = nullptr;
            if (auto e = control("ChoiceList", "a choice list", box); !e.empty()) return e;
            QVariant ok;
            QMetaObject::invokeMethod(box, "userChoose", Q_RETURN_ARG(QVariant, ok),
                                      Q_ARG(QVariant, QVariant(c->index)));
            if (!ok.toBool()) return name + " has no entry " + std::to_string(c->index);
            settle();
            return {};
        }
        case Kind::Switch: {
            QQuickItem* toggle = nullptr;
            if (auto e = control("Switch", "a switch", toggle); !e.empty()) return e;
            QMetaObject::invokeMethod(toggle, "userSet", Q_ARG(QVariant, QVariant(c->on)));
            settle();
            return {};
        }
        case Kind::Back:
            holdBack(0);
            return {};
        case Kind::BackHold:
            holdBack(c->seconds);
            return {};
        case Kind::Wait:
            frames(std::llround(c->seconds / Session::kFrameSeconds));
            return {};
        case Kind::AdClose:
            session_.ads().closeShownAd();
            settle();
            return {};
        case Kind::Ads:
            session_.ads().failLoads = !c->on;
            return {};
        case Kind::Review:
            if (c->word == "close") {
                session_.review().closeSheet();
                settle();
            } else {
                session_.review().failRequests = !c->on;
            }
            return {};
        case Kind::Print:
            for (const auto& printed : c->names) {
                const QString qname = QString::fromStdString(printed);
                QQuickItem* item = root ? lookup(root, qname) : nullptr;
                // Then the services' own items over the screen: fullScreenAd, banner, reviewSheet.
                if (!item) item = lookup(session_.window().contentItem(), qname);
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
                say(printed + ": " + shown);
            }
            return {};
        case Kind::Dump:
            platform::qt::walkItems(root, true, [&](QQuickItem* item) {
                if (!item->objectName().isEmpty() && platform::qt::isTextElement(item))
                    say(item->objectName().toStdString() + ": " + oneLine(item->property("text").toString()));
                return false;
            });
            return {};
        case Kind::Log:
            for (const auto& message : session_.log().takeLines()) say("log: " + message);
            return {};
        case Kind::Shot: {
            settle();
            const QImage image = session_.window().grabWindow();
            if (image.isNull() || !image.save(QString::fromStdString(name), "PNG")) return "cannot write " + name;
            return {};
        }
    }
    return {};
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
