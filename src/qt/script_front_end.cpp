// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "qt/script_front_end.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "standard_streams.h"

namespace app_main {

using platform::qt::Session;

namespace {

// Empty when the bytes are in the file, else why not ("No space left on device").
std::string writeFile(const std::string& path, const QByteArray& bytes) {
    // O_TRUNC empties an existing file at once, so a write that fails later leaves a cut-off file,
    // not the old one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    const char* at = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    std::string why;
    // write() may take fewer bytes than asked. If it takes 4096 of 10000, `at` moves on by 4096
    // and the next call offers the 5904 left.
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure, since repeating a call that makes no progress could loop
        // forever.
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing was written";
            break;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close(), so its result counts too, but an
    // earlier reason is kept.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    return why;
}

// Reads mostly go through the item's properties, and a property the item lacks comes back as empty
// text, false or 0. Changes go through the item's own userType, userChoose and userSet functions.
class QtScriptElement : public ScriptElement {
public:
    QtScriptElement(Session& session, QQuickItem* item) : session_(session), item_(item) {}

    std::string kind() const override { return platform::qt::elementKindOf(item_).toStdString(); }
    bool isText() const override { return platform::qt::isTextElement(item_); }
    bool isShown() const override { return item_->isVisible(); }
    std::string text() const override { return platform::qt::writtenText(item_).toStdString(); }
    std::string shownChoice() const override { return item_->property("displayText").toString().toStdString(); }
    bool isChecked() const override { return item_->property("checked").toBool(); }
    // ScriptDriver takes 0, also the result for an item without the property, as no limit.
    int maximumLength() const override { return item_->property("maximumLength").toInt(); }

    std::string assetName() const override {
        // The screen's own record comes first, then the `asset` property, then the file behind
        // `source`: "/pictures/frac.big.png" gives "frac.big", since only the last suffix is cut.
        if (auto* screen = session_.screen()) {
            if (auto asset = screen->assetOf(item_)) return asset->name();
        }
        if (item_->metaObject()->indexOfProperty("asset") >= 0) {
            const QString name = item_->property("asset").toString();
            if (!name.isEmpty()) return name.toStdString();
        }
        if (item_->metaObject()->indexOfProperty("source") >= 0) {
            const QUrl source = item_->property("source").toUrl();
            if (!source.isEmpty()) return QFileInfo(source.path()).completeBaseName().toStdString();
        }
        return {};
    }

    void type(const std::string& text) override {
        // QML functions with untyped parameters take QVariant, so the text is wrapped; a plain
        // QString argument would not match the method.
        QMetaObject::invokeMethod(item_, "userType", Q_ARG(QVariant, QVariant(QString::fromStdString(text))));
    }
    bool choose(int index) override {
        // Stays invalid, and so reads as false, when the call cannot be made; ScriptDriver then
        // reports that the list has no such entry.
        QVariant ok;
        QMetaObject::invokeMethod(item_, "userChoose", Q_RETURN_ARG(QVariant, ok), Q_ARG(QVariant, QVariant(index)));
        return ok.toBool();
    }
    void turn(bool on) override { QMetaObject::invokeMethod(item_, "userSet", Q_ARG(QVariant, QVariant(on))); }

private:
    Session& session_;
    // Becomes null when Qt destroys the item, which settle() can bring about, so use an element
    // before settling and find it anew afterwards.
    QPointer<QQuickItem> item_;
};

}  // namespace

std::string QtScriptFrontEnd::screenNames() {
    // ScriptDriver looks for ",NAME," in this text, so the separator has to stay a bare comma.
    return platform::qt::QtScreenLoader::screenNames().join(QLatin1Char(',')).toStdString();
}

void QtScriptFrontEnd::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Without a running event loop processEvents() leaves deleteLater() requests waiting, so they
    // are sent by type. Otherwise items already given up could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<ScriptElement> QtScriptFrontEnd::find(const std::string& name, bool activeOnly, bool overOverlays) {
    // The window's content item takes in the overlays as well as the screen. With no root to
    // search, the result is null, as for an unknown name.
    QQuickItem* root = overOverlays ? session_.window().contentItem() : session_.screenRoot();
    QQuickItem* item = root ? platform::qt::findNamed(root, QString::fromStdString(name), activeOnly) : nullptr;
    if (!item) return nullptr;
    return std::make_unique<QtScriptElement>(session_, item);
}

void QtScriptFrontEnd::screenLabels(TextSink& sink) {
    platform::qt::walkItems(session_.screenRoot(), true, [&](QQuickItem* item) {
        // A face a design draws over an element's text is that element's line again.
        if (!item->objectName().isEmpty() && platform::qt::isTextElement(item) &&
            !item->property("drawsElement").toBool())
            sink.text(item->objectName().toStdString(), platform::qt::writtenText(item).toStdString());
        return false;
    });
}

void QtScriptFrontEnd::readableTexts(TextSink& sink) {
    platform::qt::walkItems(session_.window().contentItem(), true, [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) return false;
        // Matching by class name also accepts types derived from these and needs none of Qt's
        // private headers.
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")) return false;
        // A face a design draws over an element's text is that line again, not a new one.
        if (item->property("drawsElement").toBool()) return false;
        const QString text = platform::qt::writtenText(item);
        if (text.isEmpty()) return false;
        sink.text(item->objectName().toStdString(), text.toStdString());
        return false;
    });
}

std::string QtScriptFrontEnd::spokenAnswer() {
    QQuickItem* root = session_.screenRoot();
    return root ? root->property("spokenAnswer").toString().toStdString() : std::string();
}

std::string QtScriptFrontEnd::accessibleNames(TextSink& sink) {
    QQuickItem* root = session_.screenRoot();
    if (!root) return {};
    // The window's accessibility tree as a reader gets it (the screen's root item itself is not
    // in it): ignored items and hidden ones are left out, plain containers hand their children
    // on. The overlays' texts are not the screen's.
    const auto visit = [&](const auto& self, QAccessibleInterface* node, int depth) -> void {
        // Returning here drops the node's children too, so nothing below an invisible node is
        // reported; the depth limit keeps the recursion bounded.
        if (!node || !node->isValid() || node->state().invisible || depth > 200) return;
        // A node with no item behind it gives null and prints nothing, but its children are still
        // visited.
        auto* item = qobject_cast<QQuickItem*>(node->object());
        // A value not yet written is not yet heard either: its element may be laid out empty.
        if (item && root->isAncestorOf(item) && !item->objectName().isEmpty() && platform::qt::isTextElement(item) &&
            !platform::qt::writtenText(item).isEmpty())
            sink.text(item->objectName().toStdString(), node->text(QAccessible::Name).toStdString());
        for (int i = 0, n = node->childCount(); i < n; ++i) self(self, node->child(i), depth + 1);
    };
    visit(visit, QAccessible::queryAccessibleInterface(&session_.window()), 0);
    return {};
}

std::string QtScriptFrontEnd::takePicture(const std::string& file) {
    const QImage image = session_.window().grabWindow();
    if (image.isNull()) return "the window could not be drawn";
    // Encoded in memory first: the file's own errors are then ours to name, and the encoder
    // never writes a line of its own about them.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "the picture could not be encoded";
    return writeFile(file, png);
}

bool StandardScriptOutput::print(const std::string& text) { return writeOut(out_, text, "error: "); }

void StandardScriptOutput::complain(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), err_);
    std::fflush(err_);
}

// The file is opened before Qt starts, so a wrong name fails without building a session. Returns 2
// for a file that cannot be opened, the session's code if the first screen does not load, else the
// driver's status.
int runScript(int& argc, char** argv, const std::string& file, const std::string& locale, const std::string& language) {
    int fd = STDIN_FILENO;
    if (file != "-") {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        std::string why;
        // Opening a directory for reading succeeds, so fstat() is what finds it; otherwise the
        // failure would surface only at the first read.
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
    // Gives the reader a byte count, 0 at the end of input, or -1 with `why` filled in. A read
    // broken off by a signal is repeated.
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
    // Software drawing is a default; a backend already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // Qt keeps a reference to argc, which is why it is handed down from main() by reference.
    QGuiApplication app(argc, argv);
    Session session(app::components(), {.virtualTime = true, .locale = locale, .language = language});
    session.window().show();
    // -1 stands for no status yet, so the script runs only when the screen has loaded.
    int status = session.loadScreen("Inicio") ? -1 : session.exitCode();
    if (status < 0) {
        QtScriptDriver driver(session, stdout, stderr);
        status = driver.run(reader);
    }
    // Closed only after the driver is done, since the reader reads through fd. Standard input was
    // not opened here and stays open.
    if (fd != STDIN_FILENO) ::close(fd);
    return status;
}

}  // namespace app_main
