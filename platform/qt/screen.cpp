// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/screen.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <algorithm>

#include "platform/errors.h"

namespace platform::qt {

namespace {
// The screens are the QML module PasoAPaso.Screens, one file per screen.
const QString kScreensDir = QStringLiteral(":/qt/qml/PasoAPaso/Screens");

// A QML property can arrive as a QVariant wrapping a QJSValue; this unwraps it to the map, list or
// string inside. The exact type test leaves a value that merely could be converted to a QJSValue
// as it is.
QVariant plain(QVariant v) {
    if (v.canConvert<QJSValue>() && v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant();
    return v;
}

// A screen instance built ahead: sized as a load sizes it, owned by C++ from the start.
class AheadIncubator : public QQmlIncubator {
public:
    // Asynchronous: create() returns before the object is finished, and the rest is done in later
    // slices by the engine's incubation controller, or at once by forceCompletion().
    explicit AheadIncubator(QSizeF size) : QQmlIncubator(Asynchronous), size_(size) {}
    // Set once a slice of this build has raised a QML warning, and kept from then on: an instance
    // that warned early and then finished quietly is still thrown away.
    bool warned = false;

protected:
    // Runs after the object is created but before its bindings are evaluated, so they already see
    // the final size. An empty host size is not applied, which leaves the item the size its QML
    // gives it.
    void setInitialState(QObject* object) override {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        if (auto* item = qobject_cast<QQuickItem*>(object); item && !size_.isEmpty()) item->setSize(size_);
    }

private:
    QSizeF size_;
};

// Built, with its own shown flags recorded: that walk is a slice of its own, taken out of the
// window, where it costs a fraction of what it costs on the shown screen. Nothing to build is done.
bool aheadDone(const std::unique_ptr<QQmlIncubator>& incubator) {
    // An empty pointer marks a build that failed. It counts as done, so the slices move on to the
    // next screen instead of trying this one again and again.
    if (!incubator) return true;
    if (!incubator->isReady()) return false;
    auto* root = qobject_cast<QQuickItem*>(incubator->object());
    return !root || ownVisibilityRecorded(root);
}

// Slices short enough that a tap waits for no more than one of them.
constexpr int kAheadSliceMs = 4;

// Puts the separator between lines only; callers write the newline and indent before the first one
// themselves.
std::string joined(const QStringList& lines) { return lines.join(QStringLiteral("\n  ")).toStdString(); }

QStringList errorTexts(const QList<QQmlError>& errors) {
    QStringList out;
    for (const auto& e : errors) out << e.toString();
    return out;
}
}  // namespace

// ---- QmlWarnings ----

QmlWarnings::QmlWarnings(QQmlEngine& engine, std::function<void(const QString&)> report) : report_(std::move(report)) {
    // With standard error off, a warning leaves the engine through the signal alone, so received()
    // decides whether it is captured or reported.
    engine.setOutputWarningsToStandardError(false);
    connect(&engine, &QQmlEngine::warnings, this, &QmlWarnings::received);
}

// Starts from an empty list, so captures must not nest: an inner begin would discard the outer
// lines, and its end would switch capturing off for both.
void QmlWarnings::beginCapture() {
    capturing_ = true;
    captured_.clear();
}

// Hands over the lines and leaves the list empty. Captured lines are not passed to the report, so
// a caller that ignores the result drops them.
QStringList QmlWarnings::endCapture() {
    capturing_ = false;
    return std::exchange(captured_, {});
}

void QmlWarnings::received(const QList<QQmlError>& warnings) {
    for (const auto& w : warnings) {
        if (capturing_)
            captured_ << w.toString();
        else if (report_)
            report_(w.toString());
    }
}

// ---- QtScreen ----

QtScreen::QtScreen(std::string name, QQuickItem* root, QQmlEngine& engine, QmlWarnings& warnings, QObject* retirement,
                   int retireMs)
    : name_(std::move(name)),
      root_(root),
      retirement_(retirement),
      retireMs_(retireMs),
      engine_(engine),
      warnings_(warnings) {
    // The root's `assets` property maps asset names to urls. The asset objects are made once here
    // and shared, so looking a name up twice gives the same object.
    const QVariantMap assets = plain(root->property("assets")).toMap();
    for (auto it = assets.begin(); it != assets.end(); ++it) {
        const std::string assetName = it.key().toStdString();
        assets_[assetName] = std::make_shared<QtPictureAsset>(assetName, plain(it.value()).toString());
    }
    // Templates copied in bulk (a divisor list makes up to a hundred copies in one step): as
    // many copies as the screen says one step takes are built ahead, a few at a time once the
    // screen has settled, and a step only takes them. Built alike, they differ from a fresh
    // copy in nothing but the moment.
    walkItems(root_, false, [this](QQuickItem* item) {
        if (item->metaObject()->indexOfProperty("copyTemplate") < 0) return false;
        const int wanted = item->property("copiesAhead").toInt();
        if (wanted <= 0) return false;
        if (auto* component = qvariant_cast<QQmlComponent*>(item->property("copyTemplate"))) {
            auto& spares = spares_[component];
            // Several items may share one template component. The largest request wins rather than
            // the sum: 20 and 100 give 100.
            spares.wanted = std::max(spares.wanted, static_cast<std::size_t>(wanted));
        }
        return false;
    });
    spareTimer_->setSingleShot(true);
    QObject::connect(spareTimer_.get(), &QTimer::timeout, [this] { buildSpares(); });
    if (!spares_.empty()) spareTimer_->start(kSpareDelayMs);
}

// Tops up each template's spares, with one limit of kSparesPerTurn across all templates in a turn.
// A single template wanting 30 is filled with 12, 12 and 6 in three turns, the first after
// kSpareDelayMs and the others at once.
void QtScreen::buildSpares() {
    int built = 0;
    bool short_ = false;
    for (auto& [component, entry] : spares_) {
        auto& spares = entry.built;
        // A spare destroyed by other means leaves a null pointer behind; dropping it first lets
        // the count below replace it.
        std::erase_if(spares, [](const QPointer<QQuickItem>& spare) { return spare.isNull(); });
        while (spares.size() < entry.wanted && built < kSparesPerTurn) {
            // The template's bindings refer to ids and properties around the place it was
            // declared, so the copy must be created in that context.
            QQmlContext* context = component->creationContext();
            warnings_.beginCapture();
            QObject* object = component->beginCreate(context ? context : engine_.rootContext());
            auto* copy = qobject_cast<QQuickItem*>(object);
            // A template that can't be built is left for this turn and its errors are dropped
            // here; makeCopy() meets the same failure when a copy is really needed, and throws
            // with the reason.
            if (!copy) {
                delete object;
                warnings_.endCapture();
                break;
            }
            QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
            // Only the QObject parent is set. The spare dies with the root but is not drawn, and
            // makeCopy() gives it a visual parent when it is taken.
            copy->setParent(root_.data());
            component->completeCreate();
            warnings_.endCapture();
            spares.emplace_back(copy);
            ++built;
        }
        if (spares.size() < entry.wanted) short_ = true;
    }
    // The rest on a later turn of the event loop, so that no frame waits on them.
    if (short_ && built > 0) spareTimer_->start(0);
}

// The order matters. The timer goes first so that no more spares are built, then the watcher,
// because items destroyed later would otherwise signal into a screen that is gone.
QtScreen::~QtScreen() {
    spareTimer_.reset();
    watcher_.reset();
    adapters_.clear();
    for (auto& [type, component] : typeComponents_) delete component;
    if (root_) {
        // Hidden and taken out of the scene now, whatever the delay, so that the old screen is not
        // seen or touched while it waits to be deleted.
        root_->setVisible(false);
        root_->setParentItem(nullptr);
        // Later: the screen is often replaced from a handler of one of its own buttons.
        if (retirement_ && retireMs_ > 0) {
            QQuickItem* root = root_;
            root->setParent(retirement_);
            // The root is the timer's context object: if the retirement object goes first and
            // takes the root with it, the call is never made. The lambda holds a copy of the
            // pointer because the member dies with the screen.
            QTimer::singleShot(retireMs_, root, [root] { root->deleteLater(); });
        } else {
            root_->deleteLater();
        }
    }
}

std::vector<std::string> QtScreen::componentClasses() const {
    std::vector<std::string> out;
    if (!root_) return out;
    for (const auto& v : plain(root_->property("components")).toList())
        out.push_back(plain(v).toString().toStdString());
    return out;
}

// An item must match both the name and the kind, so one of the same name that does not fit is
// passed over. Picture assets are not items and come from the map filled in the constructor.
std::shared_ptr<Element> QtScreen::element(ElementKind kind, const std::string& name) {
    if (kind == ElementKind::PictureAsset) return asset(name);
    QQuickItem* found = nullptr;
    const QString wanted = QString::fromStdString(name);
    walkItems(root_, false, [&](QQuickItem* item) {
        if (item->objectName() != wanted || !fitsKind(item, kind)) return false;
        found = item;
        return true;
    });
    return found ? adapter(found, kind) : nullptr;
}

Ref<SceneNode> QtScreen::findActive(const std::string& name) {
    auto* found = findNamed(root_, QString::fromStdString(name), true);
    return found ? ref<SceneNode>(found, ElementKind::SceneNode) : Ref<SceneNode>();
}

Ref<SceneNode> QtScreen::root() { return root_ ? ref<SceneNode>(root_, ElementKind::SceneNode) : Ref<SceneNode>(); }

// Returns the cached adapter if there is one, so repeated lookups of an item and kind share one
// object. Otherwise the kind is checked before anything is made, and a misfit is not cached.
std::shared_ptr<Element> QtScreen::adapter(QQuickItem* item, ElementKind kind) {
    if (!item) return nullptr;
    const auto key = std::make_pair(item, kind);
    if (auto it = adapters_.find(key); it != adapters_.end()) return it->second;
    if (!fitsKind(item, kind)) return nullptr;
    std::shared_ptr<Element> made;
    switch (kind) {
        case ElementKind::Label:
            made = std::make_shared<QtLabel>(*this, item);
            break;
        case ElementKind::EntryField:
            made = std::make_shared<QtEntryField>(*this, item);
            break;
        case ElementKind::ChoiceList:
            made = std::make_shared<QtChoiceList>(*this, item);
            break;
        case ElementKind::Switch:
            made = std::make_shared<QtSwitch>(*this, item);
            break;
        case ElementKind::Picture:
            made = std::make_shared<QtPicture>(*this, item);
            break;
        case ElementKind::Panel:
            made = std::make_shared<QtPanel>(*this, item);
            break;
        case ElementKind::SceneNode:
            made = std::make_shared<QtSceneNode>(*this, item);
            break;
        case ElementKind::PictureAsset:
            return nullptr;
    }
    adapters_[key] = made;
    // One connection per item is enough, since dropAdapters() clears all its kinds: an item first
    // wrapped as a Label and then as a Panel is connected only the first time.
    if (watched_.insert(item).second) {
        // When `destroyed` arrives the item is no longer a whole QQuickItem, so the pointer serves
        // only as a key. Erasing it lets a new item at the same address be watched in its turn.
        QObject::connect(item, &QObject::destroyed, watcher_.get(), [this, item] {
            dropAdapters(item);
            watched_.erase(item);
        });
    }
    return made;
}

// The items stay in watched_, as their connections still stand; an adapter made again after this
// does not connect a second time.
void QtScreen::forget(QQuickItem* item) {
    walkItems(item, false, [this](QQuickItem* i) {
        dropAdapters(i);
        return false;
    });
}

void QtScreen::dropAdapters(QQuickItem* item) {
    // Label must have the lowest value. With a kind before it, the search would start past that
    // kind's adapter and leave it in the map after its item is gone.
    static_assert(ElementKind::Label == ElementKind{}, "an item's adapters are found from its Label");
    // An item's adapters stand together in the map, its first kind first: a list of a hundred
    // entries cleared in one step drops each entry's own, not a search of every adapter.
    auto it = adapters_.lower_bound({item, ElementKind::Label});
    while (it != adapters_.end() && it->first.first == item) it = adapters_.erase(it);
}

std::shared_ptr<QtPictureAsset> QtScreen::asset(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

// An `asset` name that is not in the map falls through to the url. An empty source matches
// nothing, and where two assets share a url the first by name is returned.
std::shared_ptr<QtPictureAsset> QtScreen::assetOf(const QQuickItem* item) const {
    if (item->metaObject()->indexOfProperty("asset") >= 0) {
        if (auto named = asset(item->property("asset").toString().toStdString())) return named;
    }
    if (item->metaObject()->indexOfProperty("source") >= 0) {
        const QString source = item->property("source").toUrl().toString();
        for (const auto& [n, a] : assets_)
            if (!source.isEmpty() && a->url() == source) return a;
    }
    return nullptr;
}

// Two ways to a copy: from the source's copyTemplate, taking a spare if one is ready, or from its
// own QML type by name. Either way only the object name is carried over from the source; other
// properties have the values the template or type gives them.
QQuickItem* QtScreen::makeCopy(QQuickItem* source) {
    std::vector<QPointer<QQuickItem>> noSpares;
    QQmlComponent* component = nullptr;
    QQmlContext* context = nullptr;
    const QVariant templ = source->property("copyTemplate");
    if (templ.isValid()) component = qvariant_cast<QQmlComponent*>(templ);
    if (component) {
        context = component->creationContext();
        auto found = spares_.find(component);
        auto& spares = found != spares_.end() ? found->second.built : noSpares;
        while (!spares.empty()) {
            QPointer<QQuickItem> spare = spares.back();
            spares.pop_back();
            // A spare may have been destroyed since it was built; the next one is tried, and with
            // none left a copy is created below.
            if (!spare) continue;
            spare->setParentItem(root_.data());
            spare->setObjectName(source->objectName());
            // Refilling waits until the step is over. The timer is not restarted while it runs, so
            // a hundred copies in one step plan one refill and do not keep pushing it back.
            if (!spareTimer_->isActive()) spareTimer_->start(kSpareDelayMs);
            return spare;
        }
    } else {
        // A type of this module can be made afresh by its name.
        const QString className = QString::fromLatin1(source->metaObject()->className());
        // The engine names a QML type's class after its file: `Tile_QMLTYPE_12` gives a cut at 4
        // and the type `Tile`. A plain C++ item has no such mark, gives -1 and is refused.
        const qsizetype cut = className.indexOf(QLatin1String("_QMLTYPE_"));
        if (cut <= 0)
            throw NullReferenceError(source->objectName().toStdString() +
                                     " cannot be copied: give it a copyTemplate Component");
        const QString type = className.left(cut);
        auto& cached = typeComponents_[type];
        // Compiled once per type and kept until the screen is destroyed. For `Tile` the source is
        // an import line and `Tile {}`, so a type the module does not offer fails at creation
        // below.
        if (!cached) {
            cached = new QQmlComponent(&engine_);
            cached->setData(QStringLiteral("import PasoAPaso\n%1 {}\n").arg(type).toUtf8(), QUrl());
        }
        component = cached;
        context = engine_.rootContext();
    }
    warnings_.beginCapture();
    QObject* object = component->beginCreate(context ? context : engine_.rootContext());
    auto* copy = qobject_cast<QQuickItem*>(object);
    if (!copy) {
        delete object;
        warnings_.endCapture();
        throw NullReferenceError(source->objectName().toStdString() +
                                 " cannot be copied: " + joined(errorTexts(component->errors())));
    }
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    // Both parents are set between beginCreate and completeCreate, so that the copy is already in
    // the screen when its completion handlers run.
    copy->setParent(root_.data());
    copy->setParentItem(root_.data());
    component->completeCreate();
    warnings_.endCapture();
    copy->setObjectName(source->objectName());
    return copy;
}

// ---- QtScreenLoader ----

QtScreenLoader::QtScreenLoader(QQmlEngine& engine, QQuickItem* host, QmlWarnings& warnings)
    : engine_(engine), host_(host), warnings_(warnings) {
    aheadTimer_->setSingleShot(true);
    // Each slice plans the next with a zero delay instead of looping, so input and frames get
    // their turn between slices. The chain ends when a slice reports nothing left.
    QObject::connect(aheadTimer_.get(), &QTimer::timeout, [this] {
        if (buildAheadSlice(kAheadSliceMs)) aheadTimer_->start(0);
    });
}

QtScreenLoader::~QtScreenLoader() {
    aheadTimer_.reset();
    retired_.reset();
    for (auto& [name, incubator] : ahead_) {
        // A finished incubator does not own its object, so an instance no load has taken must be
        // deleted by hand. One still in progress is cleared away by resetting the incubator.
        if (incubator && incubator->isReady()) delete incubator->object();
        incubator.reset();
    }
    // The engine keeps only a bare pointer to the controller, which is about to be destroyed. A
    // controller set by someone else is left alone.
    if (controller_ && engine_.incubationController() == controller_.get()) engine_.setIncubationController(nullptr);
    qDeleteAll(components_);
}

// The resource directory begins with a colon, so the name `Menu` becomes
// `qrc:/qt/qml/PasoAPaso/Screens/Menu.qml`.
QString QtScreenLoader::urlOf(const QString& name) { return QStringLiteral("qrc%1/%2.qml").arg(kScreensDir, name); }

QStringList QtScreenLoader::screenNames() {
    // Built into the executable, so read once; and matched by hand, because a name filter
    // compiles a regular expression on every listing.
    static const QStringList names = [] {
        QStringList found;
        for (const QString& file : QDir(kScreensDir).entryList(QDir::Files))
            if (file.endsWith(QLatin1String(".qml"))) found << file.chopped(4);
        return found;
    }();
    return names;
}

// A component with errors is cached too. A build ahead can therefore give up on it silently, and
// load() still finds the same errors to report.
QQmlComponent* QtScreenLoader::compiled(const QString& name) {
    QQmlComponent*& component = components_[name];
    if (!component) {
        warnings_.beginCapture();
        component = new QQmlComponent(&engine_, QUrl(urlOf(name)), QQmlComponent::PreferSynchronous);
        warnings_.endCapture();
    }
    return component;
}

// The order is the order of building: screens asked for by name, then the rest if all are wanted.
// With A shown, C asked for and A, B, C in the app, the result is C, B.
QStringList QtScreenLoader::aheadWanted() const {
    QStringList wanted;
    if (!host_) return wanted;
    for (const QString& name : asked_)
        if (name != shown_ && !wanted.contains(name)) wanted << name;
    if (allAhead_)
        for (const QString& name : screenNames())
            if (name != shown_ && !wanted.contains(name)) wanted << name;
    return wanted;
}

bool QtScreenLoader::deviceMemoryShort() {
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly)) return false;
    // A line such as `MemAvailable:  204800 kB` loses its 13-character label and gives 204800,
    // below the limit of 262144, so memory is short. Where the file or the line is absent the
    // answer is no.
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').first().toLong() < kShortMemoryKiB;
    return false;
}

void QtScreenLoader::startAheadTimer(int delayMs) {
    // The memory probe comes last, so it is asked only when there is something to build. Starting
    // a timer that already runs replaces its delay, which lets a press bring a delayed run
    // forward.
    if (aheadTimer_ && !aheadReady() && !(memoryShort_ && memoryShort_())) aheadTimer_->start(std::max(0, delayMs));
}

void QtScreenLoader::buildAhead(int delayMs) {
    // Holds until the next successful load, which clears it; building all the others ahead has to
    // be asked for again on each screen.
    allAhead_ = true;
    startAheadTimer(delayMs);
}

void QtScreenLoader::buildAheadOf(const QString& name) {
    if (!screenNames().contains(name)) return;
    // The latest request goes to the front and stands there once: asking for A and then B gives B,
    // A.
    asked_.removeAll(name);
    asked_.prepend(name);
    startAheadTimer(0);
}

void QtScreenLoader::buildAheadNow() {
    allAhead_ = true;
    // A negative slice means no time limit: each build is forced to its end instead of being given
    // a few milliseconds.
    while (buildAheadSlice(-1)) {
    }
}

bool QtScreenLoader::aheadReady() const {
    for (const QString& name : aheadWanted()) {
        auto it = ahead_.find(name);
        if (it == ahead_.end() || !aheadDone(it->second)) return false;
    }
    return true;
}

bool QtScreenLoader::hasAhead(const QString& name) const {
    auto it = ahead_.find(name);
    return it != ahead_.end() && it->second;
}

// Takes one screen one step further: compile, incubate, then record its visibility flags. True
// means call again, even when the step ended in a failure, since other screens may be waiting.
bool QtScreenLoader::buildAheadSlice(int sliceMs) {
    // The engine incubates through this controller only while screens are built ahead, so
    // that everything else is created as before: synchronously.
    if (!controller_) controller_ = std::make_unique<QQmlIncubationController>();
    if (engine_.incubationController() != controller_.get()) {
        // Another controller is in charge of the engine; it is not replaced, and building ahead
        // stops here.
        if (engine_.incubationController()) return false;
        engine_.setIncubationController(controller_.get());
    }
    // Runs one piece of work with warnings captured and tells whether it was quiet.
    auto slice = [&](const std::function<void()>& work) {
        warnings_.beginCapture();
        work();
        return warnings_.endCapture().isEmpty();
    };
    for (const QString& name : aheadWanted()) {
        auto it = ahead_.find(name);
        if (it != ahead_.end() && aheadDone(it->second)) continue;
        if (it == ahead_.end()) {
            // Compiling is a slice of its own.
            const bool fresh = !components_.contains(name);
            QQmlComponent* component = compiled(name);
            if (component->isError()) {
                // The empty entry records the failure, so the next call goes on to the next
                // screen.
                ahead_[name] = nullptr;
                return true;
            }
            it = ahead_.emplace(name, std::make_unique<AheadIncubator>(host_->size())).first;
            component->create(*it->second, engine_.rootContext());
            // A fresh compile has used up this turn, so incubation waits for the next. A component
            // compiled earlier goes straight on.
            if (fresh && sliceMs >= 0) return true;
        }
        auto* incubator = static_cast<AheadIncubator*>(it->second.get());
        // Ready but not yet done means the visibility flags are still to be recorded. A warning
        // from that walk discards the instance like one from the build.
        if (incubator->isReady()) {
            if (!slice([&] { recordOwnVisibility(qobject_cast<QQuickItem*>(incubator->object())); })) {
                delete incubator->object();
                it->second = nullptr;
            }
            return true;
        }
        const bool quiet = slice([&] {
            if (sliceMs < 0)
                incubator->forceCompletion();
            else
                controller_->incubateFor(sliceMs);
        });
        if (!quiet) incubator->warned = true;
        // The object must be deleted before the incubator that leads to it is dropped. A quiet,
        // finished instance stays, and the next slice records its flags.
        if (incubator->isReady() && incubator->warned) {
            delete incubator->object();
            it->second = nullptr;
        } else if (incubator->isError()) {
            it->second = nullptr;
        }
        return true;
    }
    // Whatever else the engine started meanwhile, to its end, before it is synchronous again.
    if (controller_->incubatingObjectCount() > 0) {
        controller_->incubateFor(sliceMs < 0 ? 1000 : sliceMs);
        return true;
    }
    engine_.setIncubationController(nullptr);
    return false;
}

// Moves the instance out of the map, so it is used once and a later build ahead starts afresh.
// Returns nullptr when there is none or it is unusable; load() then builds the screen itself.
QQuickItem* QtScreenLoader::takeAhead(const QString& name) {
    auto it = ahead_.find(name);
    if (it == ahead_.end() || !it->second) return nullptr;
    std::unique_ptr<QQmlIncubator> incubator = std::move(it->second);
    ahead_.erase(it);
    auto* built = static_cast<AheadIncubator*>(incubator.get());
    // Caught halfway: the build is completed on the spot, keeping the work already done.
    if (built->isLoading()) {
        warnings_.beginCapture();
        built->forceCompletion();
        if (!warnings_.endCapture().isEmpty()) built->warned = true;
    }
    QObject* object = built->isReady() ? built->object() : nullptr;
    auto* root = qobject_cast<QQuickItem*>(object);
    // An instance that warned is not used. The fresh load that follows runs into the problem
    // itself and can report it.
    if (!root || built->warned || root->metaObject()->indexOfProperty("components") < 0) {
        delete object;
        return nullptr;
    }
    return root;
}

std::unique_ptr<LoadedScreen> QtScreenLoader::load(const std::string& name) {
    const QString qname = QString::fromStdString(name);
    // The name must be a single file name; an empty one or one with a slash is refused before it
    // becomes part of a path.
    if (qname.isEmpty() || qname.contains(QLatin1Char('/')) || !QFile::exists(kScreensDir + "/" + qname + ".qml"))
        throw ScreenLoadError("no screen named \"" + name + "\" (screens/" + name + ".qml is not in the app)");
    QQuickItem* root = takeAhead(qname);
    if (root) {
        // Placed in the window as a fresh load would be; what that says fails the load alike.
        warnings_.beginCapture();
        if (host_) {
            root->setParentItem(host_);
            root->setSize(host_->size());
        }
        QStringList warnings = warnings_.endCapture();
        if (!warnings.isEmpty()) {
            root->setParentItem(nullptr);
            root->deleteLater();
            throw ScreenLoadError("screen " + name + " has QML warnings:\n  " + joined(warnings));
        }
    } else {
        QQmlComponent* component = compiled(qname);
        if (component->isError())
            throw ScreenLoadError("screen " + name + ":\n  " + joined(errorTexts(component->errors())));

        warnings_.beginCapture();
        QObject* object = component->beginCreate(engine_.rootContext());
        root = qobject_cast<QQuickItem*>(object);
        // The `components` property is what marks a root as a screen. The object is deleted while
        // warnings are still captured, so they join the reasons given.
        if (!root || root->metaObject()->indexOfProperty("components") < 0) {
            delete object;
            QStringList why = warnings_.endCapture() + errorTexts(component->errors());
            if (why.isEmpty()) why << QStringLiteral("its root item is not a ScreenDesign");
            throw ScreenLoadError("screen " + name + ":\n  " + joined(why));
        }
        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        // Placed and sized before completeCreate(), so completion handlers see the final size, as
        // they do in an instance built ahead.
        if (host_) {
            root->setParentItem(host_);
            root->setSize(host_->size());
        }
        component->completeCreate();
        QStringList warnings = warnings_.endCapture();
        if (!warnings.isEmpty()) {
            root->setParentItem(nullptr);
            root->deleteLater();
            throw ScreenLoadError("screen " + name + " has QML warnings:\n  " + joined(warnings));
        }
    }
    if (host_) {
        QQuickItem* host = host_;
        // The root is the context object, so these connections end with it and a resized window
        // can't reach a deleted screen.
        QObject::connect(host, &QQuickItem::widthChanged, root, [root, host] { root->setWidth(host->width()); });
        QObject::connect(host, &QQuickItem::heightChanged, root, [root, host] { root->setHeight(host->height()); });
    }
    // An instance built ahead normally has its flags already; a fresh one, or one completed in a
    // hurry by takeAhead(), gets them here.
    if (!ownVisibilityRecorded(root)) recordOwnVisibility(root);
    // Reached only when nothing was thrown, so a failed load leaves the count, the shown name and
    // the requests for building ahead as they were.
    ++loads_;
    shown_ = qname;
    // What was asked for ahead was asked for this screen; the next one asks anew.
    asked_.removeAll(qname);
    allAhead_ = false;
    return std::make_unique<QtScreen>(name, root, engine_, warnings_, retired_.get(), retireMs_);
}

}  // namespace platform::qt
