// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlError>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/qt/elements.h"

class QQmlEngine;
class QQmlComponent;
class QQmlIncubator;
class QQmlIncubationController;
class QQuickItem;

namespace platform::qt {

// Collects the QML engine's warnings while a screen loads (they fail the load) and hands
// the others to `report`.
class QmlWarnings : public QObject {
    Q_OBJECT
public:
    QmlWarnings(QQmlEngine& engine, std::function<void(const QString&)> report);
    void beginCapture();
    QStringList endCapture();

private:
    void received(const QList<QQmlError>& warnings);
    std::function<void(const QString&)> report_;
    bool capturing_ = false;
    QStringList captured_;
};

// An instantiated screen file: a ScreenDesign item under the window's content.
class QtScreen : public LoadedScreen {
public:
    // With `retirement`, the root outlives the screen by `retireMs` under that object, so that
    // the next screen's first frame does not wait on its teardown.
    QtScreen(std::string name, QQuickItem* root, QQmlEngine& engine, QmlWarnings& warnings,
             QObject* retirement = nullptr, int retireMs = 0);
    ~QtScreen() override;

    std::string name() const override { return name_; }
    std::vector<std::string> componentClasses() const override;
    std::shared_ptr<Element> element(ElementKind kind, const std::string& name) override;
    Ref<SceneNode> findActive(const std::string& name) override;
    Ref<SceneNode> root() override;

    QQuickItem* rootItem() const { return root_; }

    // One adapter per item and kind, kept while the item lives; nullptr if the item does
    // not fit the kind.
    std::shared_ptr<Element> adapter(QQuickItem* item, ElementKind kind);
    template <class T>
    Ref<T> ref(QQuickItem* item, ElementKind kind) {
        auto e = std::dynamic_pointer_cast<T>(adapter(item, kind));
        return e ? Ref<T>(e) : Ref<T>();
    }
    // Drops the adapters of an item and its subtree now, so references to them die at once.
    void forget(QQuickItem* item);

    std::shared_ptr<QtPictureAsset> asset(const std::string& name) const;
    // The asset a picture item shows: by its `asset` name, else by its source url.
    std::shared_ptr<QtPictureAsset> assetOf(const QQuickItem* item) const;

    // A new item made like `source` (see screens/README.md), under the screen root.
    QQuickItem* makeCopy(QQuickItem* source);

    // What the code has shown or written since the last take, in order: the page follows it.
    void noteShown(QQuickItem* item) { shown_.emplace_back(item); }
    std::vector<QPointer<QQuickItem>> takeShown() { return std::exchange(shown_, {}); }

private:
    std::string name_;
    QPointer<QQuickItem> root_;
    QObject* retirement_ = nullptr;
    int retireMs_ = 0;
    QQmlEngine& engine_;
    QmlWarnings& warnings_;
    // Ordered by item, then kind: ElementKind::Label, the first kind, starts an item's run.
    std::map<std::pair<QQuickItem*, ElementKind>, std::shared_ptr<Element>> adapters_;
    void dropAdapters(QQuickItem* item);
    std::set<QQuickItem*> watched_;
    // Receives the items' destroyed signals; goes first, since the items outlive the screen
    // (their root is deleted later).
    std::unique_ptr<QObject> watcher_ = std::make_unique<QObject>();
    std::map<std::string, std::shared_ptr<QtPictureAsset>> assets_;
    std::map<QString, QQmlComponent*> typeComponents_;
    std::vector<QPointer<QQuickItem>> shown_;

    // Copies of copyTemplate components built ahead: owned by the root, in no item tree; as
    // many as the template's item asks for in `copiesAhead` (none where it asks for none).
    static constexpr int kSparesPerTurn = 12;
    static constexpr int kSpareDelayMs = 150;
    void buildSpares();
    struct Spares {
        std::size_t wanted = 0;
        std::vector<QPointer<QQuickItem>> built;
    };
    std::map<QQmlComponent*, Spares> spares_;
    std::unique_ptr<QTimer> spareTimer_ = std::make_unique<QTimer>();
};

// Screens by name: screens/<Name>.qml, the module PasoAPaso.Screens.
class QtScreenLoader : public ScreenLoader {
public:
    // `host` is the item screens are placed in (the window's content item).
    QtScreenLoader(QQmlEngine& engine, QQuickItem* host, QmlWarnings& warnings);
    ~QtScreenLoader() override;
    std::unique_ptr<LoadedScreen> load(const std::string& name) override;

    static QString urlOf(const QString& name);
    // Every screen compiled into the app, by name.
    static QStringList screenNames();
    // How many screens it has made: tells a reload of the same screen from no change.
    std::uint64_t loads() const { return loads_; }

    // Builds one instance of every other screen ahead, off the window, in slices of a few
    // milliseconds between frames, starting `delayMs` from now; a switch to one then only
    // places it. Built as a load builds it and sized to the window, it differs from a fresh
    // one in nothing but the moment.
    void buildAhead(int delayMs);
    // The same for one screen, starting now, before any other: the one a press is about to open.
    void buildAheadOf(const QString& name);
    // All of them at once, to the end.
    void buildAheadNow();
    // Whether every screen asked for is built ahead and ready (all others after buildAhead).
    bool aheadReady() const;
    // Where memory is short nothing is built ahead: the probe says so, each time it is asked.
    void setMemoryShort(std::function<bool()> probe) { memoryShort_ = std::move(probe); }
    // The device's own answer: less than this much memory still available (Linux' MemAvailable).
    static bool deviceMemoryShort();
    static constexpr long kShortMemoryKiB = 256L * 1024;
    // Whether an instance of `name` is built ahead (ready or not) for the next load of it.
    bool hasAhead(const QString& name) const;
    // A screen left is torn down this long after (0: as soon as the event loop turns).
    void setRetireDelay(int ms) { retireMs_ = ms; }

private:
    QQmlComponent* compiled(const QString& name);
    QQuickItem* takeAhead(const QString& name);
    // One slice: compiles or incubates the next screen; false when nothing is left.
    bool buildAheadSlice(int sliceMs);
    QStringList aheadWanted() const;
    void startAheadTimer(int delayMs);

    QQmlEngine& engine_;
    QPointer<QQuickItem> host_;
    QmlWarnings& warnings_;
    QHash<QString, QQmlComponent*> components_;
    std::uint64_t loads_ = 0;
    QString shown_;
    // Per screen: its instance built ahead, or being built; an empty pointer once a build
    // ahead failed (the load then reports why, as a fresh load).
    std::map<QString, std::unique_ptr<QQmlIncubator>> ahead_;
    // The screens asked for, in order; with `allAhead_` every other screen after them.
    QStringList asked_;
    bool allAhead_ = false;
    std::function<bool()> memoryShort_ = &QtScreenLoader::deviceMemoryShort;
    std::unique_ptr<QQmlIncubationController> controller_;
    std::unique_ptr<QTimer> aheadTimer_ = std::make_unique<QTimer>();
    int retireMs_ = 0;
    // Holds the roots of screens left until they are torn down.
    std::unique_ptr<QObject> retired_ = std::make_unique<QObject>();
};

}  // namespace platform::qt
