// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_driver.h"

#include "script_parser.h"
#include "standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QUrl>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "platform/working.h"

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

// Empty when the bytes are in the file, else why not ("No space left on device").
std::string writeFile(const std::string& path, const QByteArray& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    const char* at = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    std::string why;
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing was written";
            break;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    return why;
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
    // One error line for the first failed write; the script then stops.
    if (!outputFailed_) outputFailed_ = !writeOut(out_, line + "\n", "error: ");
}

void ScriptDriver::complain(int line, const std::string& why) {
    const std::string text = "error: line " + std::to_string(line) + ": " + why + "\n";
    std::fwrite(text.data(), 1, text.size(), err_);
    std::fflush(err_);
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
    ScriptLineReader reader(ScriptLineReader::fromText(script));
    return run(reader);
}

int ScriptDriver::run(ScriptLineReader& script) {
    settle();
    for (;;) {
        const ScriptLine line = script.next();
        if (line.status == ScriptLine::Status::End) return 0;
        if (line.status == ScriptLine::Status::Error) {
            complain(line.number, line.error);
            return 2;
        }
        const std::string why = execute(line.text);
        if (outputFailed_) return 2;
        if (!why.empty()) {
            complain(line.number, why);
            return 2;
        }
        if (session_.hasFinished()) {
            if (session_.exitCode() != 0) return session_.exitCode();
            say("quit");
            return outputFailed_ ? 2 : 0;
        }
    }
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

    const std::string shownName = visible(name);
    auto control = [&](const char* kind, const char* noun, const char* article, QQuickItem*& found) -> std::string {
        found = root ? platform::qt::findNamed(root, QString::fromStdString(name), true) : nullptr;
        if (!found)
            return std::string("no active ") + noun + " " + shownName + " on screen " + engine.currentScreenName();
        if (platform::qt::elementKindOf(found) != QLatin1String(kind))
            return shownName + " is not " + article + " " + noun;
        return {};
    };
    auto holdBack = [&](double s) {
        session_.backKey().press();
        frames(std::max(1LL, std::llround(s / Session::kFrameSeconds)));
        session_.backKey().release();
    };

    switch (c->kind) {
        case Kind::Screen: {
            const QStringList screens = platform::qt::QtScreenLoader::screenNames();
            if (!screens.contains(QString::fromStdString(name)))
                return "no screen named " + shownName + " (the screens are " +
                       screens.join(QStringLiteral(", ")).toStdString() + ")";
            session_.loadScreen(name);
            settle();
            return {};
        }
        case Kind::Type: {
            QQuickItem* field = nullptr;
            if (auto e = control("EntryField", "entry field", "an", field); !e.empty()) return e;
            const QString text = QString::fromStdString(c->text);
            // A longer text is typed as the keys would type it, its first characters kept, and
            // the line says so: the field would cut it without a word.
            const int most = field->property("maximumLength").toInt();
            const bool tooLong = most > 0 && text.size() > most;
            QMetaObject::invokeMethod(field, "userType", Q_ARG(QVariant, QVariant(tooLong ? text.left(most) : text)));
            settle();
            if (tooLong)
                return "the text is " + std::to_string(text.size()) + " characters long; " + shownName +
                       " takes at most " + std::to_string(most) + " and keeps the first " + std::to_string(most);
            return {};
        }
        case Kind::Call: {
            const auto dot = name.find('.');
            const std::string className = name.substr(0, dot);
            {
                const auto component = engine.component(className);
                if (!component)
                    return "screen " + engine.currentScreenName() + " carries no component " + visible(className);
                if (!component->declaration().findOperation(std::string_view(name).substr(dot + 1)))
                    return "no operation " + shownName + " on screen " + engine.currentScreenName();
            }
            session_.callOperation(name);
            settle();
            return {};
        }
        case Kind::Choose: {
            QQuickItem* box = nullptr;
            if (auto e = control("ChoiceList", "choice list", "a", box); !e.empty()) return e;
            QVariant ok;
            QMetaObject::invokeMethod(box, "userChoose", Q_RETURN_ARG(QVariant, ok),
                                      Q_ARG(QVariant, QVariant(c->index)));
            if (!ok.toBool()) return shownName + " has no entry " + std::to_string(c->index);
            settle();
            return {};
        }
        case Kind::Switch: {
            QQuickItem* toggle = nullptr;
            if (auto e = control("Switch", "switch", "a", toggle); !e.empty()) return e;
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
                        shown = oneLine(platform::qt::writtenText(item));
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
                    say(item->objectName().toStdString() + ": " + oneLine(platform::qt::writtenText(item)));
                return false;
            });
            return {};
        case Kind::Texts:
            // Everything a person reads, the design's words included: screen, then overlays.
            settle();
            platform::qt::walkItems(session_.window().contentItem(), true, [&](QQuickItem* item) {
                if (!item->isVisible() || item->opacity() <= 0) return false;
                if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")) return false;
                // A face a design draws over an element's text is that line again, not a new one.
                if (item->property("drawsElement").toBool()) return false;
                const QString text = platform::qt::writtenText(item);
                if (text.isEmpty()) return false;
                say((item->objectName().isEmpty() ? std::string("·") : item->objectName().toStdString()) + ": " +
                    oneLine(text));
                return false;
            });
            return {};
        case Kind::Working:
            // The whole of each working presented since the last solve, revealed or not yet.
            for (const auto& presented : session_.engine().workings()) {
                std::string lines = platform::toJsonLines(*presented.working);
                for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1)
                    say(lines.substr(at, end - at));
            }
            return {};
        case Kind::Answer:
            if (const auto* answer = session_.engine().answer()) say(platform::toJson(*answer));
            return {};
        case Kind::Spoken:
            // The words a screen reader is told of the answer, as the screen would announce them.
            settle();
            say("spoken: " + (root ? oneLine(root->property("spokenAnswer").toString()) : std::string()));
            return {};
        case Kind::Log:
            for (const auto& message : session_.log().takeLines()) say("log: " + message);
            return {};
        case Kind::Shot: {
            settle();
            const QImage image = session_.window().grabWindow();
            if (image.isNull()) return "cannot write " + shownName + ": the window could not be drawn";
            // Encoded in memory first: the file's own errors are then ours to name, and the
            // encoder never writes a line of its own about them.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG")) return "cannot write " + shownName + ": the picture could not be encoded";
            if (const std::string why = writeFile(name, png); !why.empty())
                return "cannot write " + shownName + ": " + why;
            return {};
        }
    }
    return {};
}

int runScript(int& argc, char** argv, const std::string& file, const std::string& locale, const std::string& language) {
    int fd = STDIN_FILENO;
    if (file != "-") {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        std::string why;
        if (fd < 0)
            why = errno == ENOENT   ? "there is no such file"
                  : errno == EACCES ? "permission denied"
                                    : std::strerror(errno);
        else if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
            why = "it is a directory";
        if (!why.empty()) {
            if (fd >= 0) ::close(fd);
            std::fprintf(stderr, "error: cannot read script %s: %s\n", visible(file).c_str(), why.c_str());
            return 2;
        }
    }
    ScriptLineReader reader([fd](char* buffer, std::size_t size, std::string& why) -> long {
        for (;;) {
            const ssize_t n = ::read(fd, buffer, size);
            if (n >= 0) return static_cast<long>(n);
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            return -1;
        }
    });
    // The script runs without a display, whatever the environment has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    Session session(app::components(), {.virtualTime = true, .locale = locale, .language = language});
    session.window().show();
    int status = session.loadScreen("Inicio") ? -1 : session.exitCode();
    if (status < 0) {
        ScriptDriver driver(session, stdout, stderr);
        status = driver.run(reader);
    }
    if (fd != STDIN_FILENO) ::close(fd);
    return status;
}

}  // namespace app_main
