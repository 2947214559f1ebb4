// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdio>
#include <map>
#include <set>

#include "qt/script_front_end.h"
#include "support.h"

// Every screen, with a worked solution on view, in the corner window sizes: no text whose
// painted extent leaves the window or the reach of its scroll, none over another text, none
// cut short or drawn below the smallest readable size, and the controls a pupil needs to go
// on in sight wherever the page is scrolled. Each run also writes its screenshots to
// layout-shots/ beside the test, to be looked at.
namespace qt_test {
namespace {

constexpr double kSlack = 1.5;
constexpr double kMinimumPixelSize = 12;

bool inherits(const QQuickItem* item, const char* type) { return item->inherits(type); }
bool isText(const QQuickItem* item) { return inherits(item, "QQuickText"); }
bool isFlickable(const QQuickItem* item) { return inherits(item, "QQuickFlickable"); }

bool contains(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

QString describe(const QQuickItem* item) {
    QString name = item->objectName();
    for (const QQuickItem* up = item; name.isEmpty() && up; up = up->parentItem()) name = up->objectName();
    const QString text = item->property("text").toString().left(40);
    return QStringLiteral("'%1' (%2 in %3)")
        .arg(text, QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0),
             name.isEmpty() ? QStringLiteral("?") : name);
}

std::string str(const QRectF& r) {
    return QStringLiteral("[%1,%2 %3x%4]")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .toStdString();
}

double opacityOf(const QQuickItem* item) {
    double o = 1;
    for (; item; item = item->parentItem()) o *= item->opacity();
    return o;
}

bool drawn(const QQuickItem* item) {
    if (!item->isVisible() || opacityOf(item) < 0.02) return false;
    const QColor colour = item->property("color").value<QColor>();
    return !colour.isValid() || colour.alphaF() > 0.02;
}

QRectF contentRect(const QQuickItem* flickable) {
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    const double w = flickable->property("contentWidth").toDouble();
    const double h = flickable->property("contentHeight").toDouble();
    return content->mapRectToItem(flickable,
                                  QRectF(0, 0, std::max(w, flickable->width()), std::max(h, flickable->height())));
}

// The part of a rectangle of the item that is on screen at the current scroll.
QRectF onScreen(QQuickItem* item, const QRectF& local) {
    QRectF scene = item->mapRectToScene(local);
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip() || isFlickable(up)) scene &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    return scene;
}

QQuickItem* scrollOf(QQuickItem* item) {
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (isFlickable(up)) return up;
    return nullptr;
}

double verticalScale(const QQuickItem* item) {
    const QPointF a = item->mapToScene(QPointF(0, 0));
    const QPointF b = item->mapToScene(QPointF(0, 100));
    return std::hypot(b.x() - a.x(), b.y() - a.y()) / 100;
}

// Whether `a` is drawn above `b`: by z, then by order, at the first ancestors that differ.
bool stackedAbove(QQuickItem* a, QQuickItem* b) {
    std::vector<QQuickItem*> pa, pb;
    for (QQuickItem* up = a; up; up = up->parentItem()) pa.insert(pa.begin(), up);
    for (QQuickItem* up = b; up; up = up->parentItem()) pb.insert(pb.begin(), up);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return false;
    if (i == pb.size()) return true;
    if (pa[i]->z() != pb[i]->z()) return pa[i]->z() > pb[i]->z();
    const auto siblings = pa[i - 1]->childItems();
    return siblings.indexOf(pa[i]) > siblings.indexOf(pb[i]);
}

// Opaque panels and the banner strip: what lies under them, drawn before them, is not seen.
// Thin rules and small marks do not count.
struct Cover {
    QQuickItem* item;
    bool large;  // a quarter of the window or more: what it hides is not on view at all
};

bool isBanner(const QQuickItem* item) { return item->objectName() == QLatin1String("banner"); }

// Whether `cover` hides `item` where they overlap: drawn above it, and not what holds it.
bool hides(const Cover& cover, QQuickItem* item) {
    return !cover.item->isAncestorOf(item) && cover.item != item && stackedAbove(cover.item, item);
}

// The banner and every opaque panel drawn on the screen (a rectangle at least a control's
// size, its colour and opacity full).
std::vector<Cover> coverings(QQuickItem* root, QQuickWindow& window) {
    std::vector<Cover> out;
    const double area = window.width() * window.height();
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!inherits(item, "QQuickRectangle") || !drawn(item) || opacityOf(item) < 0.99) return false;
        const QColor colour = item->property("color").value<QColor>();
        const QRectF r = onScreen(item, QRectF(0, 0, item->width(), item->height()));
        const bool panel = colour.alphaF() > 0.99 && r.width() >= 40 && r.height() >= 24;
        if (panel || (isBanner(item) && !r.isEmpty())) out.push_back({item, r.width() * r.height() >= area / 4});
        return false;
    });
    return out;
}

// Under a large panel (the shape chooser, an ad) a text is not on view at all.
bool hidden(QQuickItem* text, const QRectF& scene, const std::vector<Cover>& covers) {
    for (const Cover& cover : covers)
        if (cover.large && hides(cover, text) &&
            contains(onScreen(cover.item, QRectF(0, 0, cover.item->width(), cover.item->height())), scene))
            return true;
    return false;
}

// The part of a scroll's viewport (or of the window) that nothing fixed to it covers: each
// cover that lies across the whole of it at one edge cuts a band off that edge. `frame` is
// the scroll's content (the covers inside it move with the page), nullptr for the window.
QRectF clearPart(QQuickItem* viewport, QQuickItem* frame, QQuickItem* item, const std::vector<Cover>& covers,
                 QQuickWindow& window) {
    QRectF clear =
        viewport ? QRectF(0, 0, viewport->width(), viewport->height()) : QRectF(QPointF(0, 0), QSizeF(window.size()));
    const QRectF whole = clear;
    for (const Cover& cover : covers) {
        if (!hides(cover, item) || (frame && frame->isAncestorOf(cover.item))) continue;
        if (viewport && cover.item->isAncestorOf(viewport)) continue;
        QRectF r = onScreen(cover.item, QRectF(0, 0, cover.item->width(), cover.item->height()));
        if (viewport) r = viewport->mapRectFromScene(r);
        r &= whole;
        if (r.isEmpty()) continue;
        if (r.width() >= whole.width() - kSlack) {
            if (r.bottom() >= whole.bottom() - kSlack)
                clear.setBottom(std::min(clear.bottom(), r.top()));
            else if (r.top() <= whole.top() + kSlack)
                clear.setTop(std::max(clear.top(), r.bottom()));
        } else if (r.height() >= whole.height() - kSlack) {
            if (r.right() >= whole.right() - kSlack)
                clear.setRight(std::min(clear.right(), r.left()));
            else if (r.left() <= whole.left() + kSlack)
                clear.setLeft(std::max(clear.left(), r.right()));
        }
    }
    return clear;
}

// Along one axis: whether some scroll in [0, most] brings [a, b] of the content into the
// clear part [from, to] of the viewport.
bool scrollsInto(double a, double b, double from, double to, double most) {
    // Longer than the clear part: each end of it in turn.
    if (b - a > to - from) return a - from >= -kSlack && b - to <= most + kSlack;
    const double lo = std::max(0.0, b - to);
    const double hi = std::min(most, a - from);
    return lo <= hi + kSlack;
}

// What a text's painted extent must keep within: each clipping ancestor's box, the content
// of each scroll it sits in, and of that the part some scroll brings clear of what covers the
// viewport (the banner strip, a panel pinned over the page), and the window less the banner.
// Empty when it does; otherwise why not.
std::string reachProblem(QQuickItem* item, const QRectF& local, QQuickWindow& window,
                         const std::vector<Cover>& covers) {
    QQuickItem* at = item;
    QRectF rect = local;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        const QRectF inUp = at->mapRectToItem(up, rect);
        if (isFlickable(up)) {
            const QRectF content = contentRect(up);
            if (!contains(content, inUp)) return "leaves the scroll " + str(content) + " with " + str(inUp);
            auto* frame = up->property("contentItem").value<QQuickItem*>();
            const QRectF clear = clearPart(up, frame, item, covers, window);
            const double a = inUp.top() - content.top();
            const double b = inUp.bottom() - content.top();
            const double l = inUp.left() - content.left();
            const double r = inUp.right() - content.left();
            // Under a panel over the whole of it (the shape chooser) nothing is on view.
            if (clear.isEmpty()) return {};
            if (!scrollsInto(a, b, clear.top(), clear.bottom(), content.height() - up->height()))
                return "cannot be scrolled clear of what covers the scroll " + str(clear) + " with " + str(inUp);
            if (!scrollsInto(l, r, clear.left(), clear.right(), content.width() - up->width()))
                return "cannot be scrolled sideways clear of what covers the scroll " + str(clear) + " with " +
                       str(inUp);
            // Whatever it holds can be scrolled into the clear part: that part must be in reach.
            at = up;
            rect = clear;
        } else if (up->clip() && !contains(QRectF(0, 0, up->width(), up->height()), inUp)) {
            return "is clipped by " + describe(up).toStdString() + " at " + str(inUp);
        }
    }
    const QRectF scene = at->mapRectToScene(rect);
    const QRectF clear = clearPart(nullptr, nullptr, item, covers, window);
    if (!contains(clear, scene)) return "leaves the window clear of the banner " + str(clear) + " at " + str(scene);
    // A panel over the page that does not lie across it: nothing it hides may stay under it.
    if (at == item)
        for (const Cover& cover : covers) {
            if (!hides(cover, item) || isBanner(cover.item)) continue;
            const QRectF under = scene & onScreen(cover.item, QRectF(0, 0, cover.item->width(), cover.item->height()));
            if (under.width() > kSlack && under.height() > kSlack)
                return "lies under " + describe(cover.item).toStdString() + " at " + str(under);
        }
    return {};
}

// The size a text's glyphs are drawn at, after any fitting and scaling.
double drawnPixelSize(QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    const int lines = std::max(1, text->property("lineCount").toInt());
    const double natural = QFontMetricsF(font).height();
    const double fitted = font.pixelSize() * (text->boundingRect().height() / lines) / natural;
    return std::min<double>(font.pixelSize(), fitted) * verticalScale(text);
}

// The buttons side by side in one row draw their captions at one size.
std::vector<std::string> checkButtonRows(QQuickItem* root) {
    std::map<std::pair<QQuickItem*, int>, std::vector<QQuickItem*>> rows;
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!inherits(item, "QQuickAbstractButton") || !drawn(item)) return false;
        auto* caption = item->property("contentItem").value<QQuickItem*>();
        if (!caption || !isText(caption) || caption->property("text").toString().isEmpty()) return true;
        rows[{item->parentItem(), static_cast<int>(std::lround(item->y()))}].push_back(caption);
        return true;
    });
    std::vector<std::string> problems;
    for (const auto& [where, captions] : rows) {
        for (QQuickItem* other : captions) {
            const double a = drawnPixelSize(captions.front());
            const double b = drawnPixelSize(other);
            if (std::abs(a - b) > 0.75)
                problems.push_back(describe(captions.front()).toStdString() + " at " + std::to_string(a) +
                                   " px beside " + describe(other).toStdString() + " at " + std::to_string(b) + " px");
        }
    }
    return problems;
}

struct Painted {
    QQuickItem* item;
    QRectF local;
    // In the content of its innermost scroll (or the scene), cut by the clips below it.
    QRectF inScroll;
    QQuickItem* scroll;
};

std::vector<std::string> checkTexts(QQuickItem* root, QQuickWindow& window) {
    std::vector<std::string> problems;
    std::vector<Painted> painted;
    const auto covers = coverings(root, window);
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!isText(item) || !drawn(item) || item->property("text").toString().trimmed().isEmpty()) return false;
        const QRectF local = item->boundingRect();
        if (local.isEmpty() || hidden(item, item->mapRectToScene(local), covers)) return false;
        const QString what = describe(item);
        if (auto why = reachProblem(item, local, window, covers); !why.empty())
            problems.push_back(what.toStdString() + " " + why);
        if (item->property("truncated").toBool()) problems.push_back(what.toStdString() + " is cut short");
        const double size = drawnPixelSize(item);
        if (size < kMinimumPixelSize - 0.5)
            problems.push_back(what.toStdString() + " is drawn at " + std::to_string(size) + " px");
        QQuickItem* scroll = scrollOf(item);
        QQuickItem* frame = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
        QRectF inScroll = frame ? item->mapRectToItem(frame, local) : item->mapRectToScene(local);
        for (QQuickItem* up = item->parentItem(); up && up != scroll; up = up->parentItem())
            if (up->clip())
                inScroll &= frame ? up->mapRectToItem(frame, QRectF(0, 0, up->width(), up->height()))
                                  : up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        painted.push_back({item, local, inScroll, scroll});
        return false;
    });
    for (std::size_t i = 0; i < painted.size(); ++i) {
        for (std::size_t j = i + 1; j < painted.size(); ++j) {
            const auto& a = painted[i];
            const auto& b = painted[j];
            const QRectF overlap = a.scroll == b.scroll ? (a.inScroll & b.inScroll)
                                                        : (onScreen(a.item, a.local) & onScreen(b.item, b.local));
            if (overlap.width() > kSlack && overlap.height() > kSlack)
                problems.push_back(describe(a.item).toStdString() + " overlaps " + describe(b.item).toStdString() +
                                   " by " + str(overlap));
        }
    }
    return problems;
}

bool isPinnedControl(const QQuickItem* item) {
    const QString type = QString::fromLatin1(item->metaObject()->className());
    if (type.startsWith(QLatin1String("HomeButton_QMLTYPE"))) return true;
    return item->property("pinned").toBool();
}

// Whether the whole of the item's rectangle is on screen now: inside every clip and scroll
// around it and the window, and under none of the covers drawn above it.
std::string outOfSight(QQuickItem* item, const QRectF& local, const std::vector<Cover>& covers) {
    const QRectF scene = item->mapRectToScene(local);
    QRectF view = item->window() ? QRectF(QPointF(0, 0), QSizeF(item->window()->size())) : scene;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip() || isFlickable(up)) view &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    const QRectF seen = scene & view;
    // Longer than the view along an axis: filling it there is all it can do.
    const bool across = seen.width() >= scene.width() - kSlack || seen.width() >= view.width() - kSlack;
    const bool down = seen.height() >= scene.height() - kSlack || seen.height() >= view.height() - kSlack;
    if (seen.isEmpty() || !across || !down) return "is out of sight at " + str(scene) + " of " + str(view);
    for (const Cover& cover : covers) {
        if (!hides(cover, item)) continue;
        const QRectF under = scene & onScreen(cover.item, QRectF(0, 0, cover.item->width(), cover.item->height()));
        if (under.width() > kSlack && under.height() > kSlack)
            return "lies under " + describe(cover.item).toStdString() + " at " + str(under);
    }
    return {};
}

// The controls a pupil needs to go on: fully on screen, wherever the pages are scrolled.
std::vector<std::string> checkPinned(QQuickItem* root, QQuickWindow& window, bool home) {
    std::vector<std::string> problems;
    int found = 0;
    const auto covers = coverings(root, window);
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!isPinnedControl(item)) return false;
        ++found;
        if (auto why = outOfSight(item, QRectF(0, 0, item->width(), item->height()), covers); !why.empty())
            problems.push_back(describe(item).toStdString() + " " + why);
        return true;
    });
    if (found == 0 && !home) problems.emplace_back("no way home found");
    return problems;
}

// Every other control: reachable by scrolling.
std::vector<std::string> checkControls(QQuickItem* root, QQuickWindow& window) {
    std::vector<std::string> problems;
    const auto covers = coverings(root, window);
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        const QString kind = platform::qt::elementKindOf(item);
        // The home tiles are buttons drawn from Qt Quick alone: what Tab reaches counts too.
        const bool control = kind == QLatin1String("EntryField") || kind == QLatin1String("ChoiceList") ||
                             kind == QLatin1String("Switch") || inherits(item, "QQuickAbstractButton") ||
                             item->activeFocusOnTab();
        if (!control || !drawn(item)) return false;
        const QRectF box(0, 0, item->width(), item->height());
        if (hidden(item, item->mapRectToScene(box), covers)) return true;
        if (auto why = reachProblem(item, box, window, covers); !why.empty())
            problems.push_back(describe(item).toStdString() + " " + why);
        return true;
    });
    return problems;
}

// Positioners lay out their children when polished, which a shown window does before it
// draws: do it now, innermost first, so that geometry is as the pupil will see it.
void polishAll(QQuickItem* root) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<QQuickItem*> order;
        platform::qt::walkItems(root, true, [&](QQuickItem* item) {
            order.push_back(item);
            return false;
        });
        for (std::size_t i = order.size(); i-- > 0;) order[i]->ensurePolished();
    }
}

bool inField(const QQuickItem* item) {
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (platform::qt::elementKindOf(up) == QLatin1String("EntryField")) return true;
    return false;
}

// Watches what the screen shows after each turn of the engine: every text that appears or
// changes must be on screen as it does, after the screen has scrolled to it.
class StepWatcher {
public:
    explicit StepWatcher(Session& session) : session_(session) {
        QObject::connect(&session, &Session::engineRan, &context_, [this] { look(); });
    }
    std::vector<std::string> problems;

private:
    void look() {
        QQuickItem* screen = session_.screenRoot();
        if (!screen) return;
        const bool opened = screen != screen_;
        screen_ = screen;
        settle();
        polishAll(session_.window().contentItem());
        const auto covers = coverings(session_.window().contentItem(), session_.window());
        std::map<QQuickItem*, QString> now;
        std::vector<QQuickItem*> appeared;
        platform::qt::walkItems(screen, true, [&](QQuickItem* item) {
            if (!isText(item) || !drawn(item) || inField(item)) return false;
            const QString text = item->property("text").toString();
            if (text.trimmed().isEmpty()) return false;
            now[item] = text;
            const auto before = seen_.find(item);
            if (opened || (before != seen_.end() && before->second == text)) return false;
            const QRectF local = item->boundingRect();
            if (!local.isEmpty() && !hidden(item, item->mapRectToScene(local), covers)) appeared.push_back(item);
            return false;
        });
        seen_ = std::move(now);
        if (appeared.empty()) return;
        // What appears together must all be in view when it fits the view together;
        // otherwise at least one of it must be.
        QRectF together;
        QSizeF room(1e9, 1e9);
        std::vector<std::string> out;
        for (QQuickItem* item : appeared) {
            const QRectF local = item->boundingRect();
            together |= item->mapRectToScene(local);
            const QRectF view = onScreen(item, QRectF(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6)));
            room = room.boundedTo(view.size());
            if (auto why = outOfSight(item, local, covers); !why.empty())
                out.push_back(describe(item).toStdString() + " appears but " + why);
        }
        const bool fits = together.width() <= room.width() + kSlack && together.height() <= room.height() + kSlack;
        if (fits || out.size() == appeared.size()) problems.insert(problems.end(), out.begin(), out.end());
    }
    Session& session_;
    QObject context_;
    QQuickItem* screen_ = nullptr;
    std::map<QQuickItem*, QString> seen_;
};

// In a narrow window a page does not scroll sideways: only a strip of its own (a scheme, a
// long row) that scrolls nothing but sideways may.
std::vector<std::string> checkNoSidewaysPage(QQuickItem* root) {
    std::vector<std::string> problems;
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!isFlickable(item) || item->width() <= 0) return false;
        const bool strip = item->property("flickableDirection").toInt() == 1;  // HorizontalFlick
        const double wide = item->property("contentWidth").toDouble();
        if (!strip && wide > item->width() + kSlack)
            problems.push_back(describe(item).toStdString() + " scrolls sideways: " + std::to_string(wide) +
                               " wide in " + std::to_string(item->width()));
        return false;
    });
    return problems;
}

void scrollAll(QQuickItem* root, bool toEnd) {
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (isFlickable(item)) {
            const double w = item->property("contentWidth").toDouble();
            const double h = item->property("contentHeight").toDouble();
            item->setProperty("contentX", toEnd ? std::max(0.0, w - item->width()) : 0.0);
            item->setProperty("contentY", toEnd ? std::max(0.0, h - item->height()) : 0.0);
        }
        return false;
    });
}

struct Recipe {
    const char* name;
    // Script lines that leave a worked solution on view.
    const char* script;
};

const Recipe kRecipes[] = {
    {"home", "screen Inicio\n"},
    {"fractions",
     "screen ResolverFracciones\ntype aText -1234.56\ntype bText 7\ntype cText 25\ntype dText -48\n"
     "choose Operacion 1\ncall CalculadoraFracciones.Resolver\nwait 2\nad close\nreview close\n"},
    {"area-chooser", "screen EscenaArea\ncall ControladorArea.CanvasShape\n"},
    {"area",
     "screen EscenaArea\ncall ControladorArea.CanvasShape\ncall ControladorArea.PressTrap\n"
     "type NumberB 12345.67\ntype Numberb 9876.5\ntype Numberh 4321\ncall CalculadoraArea.Calcular\nwait 2\n"
     "ad close\n"},
    {"ruffini",
     "screen EscenaRufinni\ntype aText 1\ntype bText 0\ntype cText -14\ntype dText 0\ntype eText 49\n"
     "type fText 0\ntype gText -36\ncall CalculadoraRuffini.DividirP\ncall CalculadoraRuffini.DividirQ\n"
     "wait 1\ntype xText 1\ncall CalculadoraRuffini.AplicarEcuacion\nwait 2\ntype x1Text 2\n"
     "call CalculadoraRuffini.AplicarEcuacion\nwait 2\ntype x2Text 3\ncall CalculadoraRuffini.AplicarEcuacion\n"
     "wait 2\ntype x3Text -1\ncall CalculadoraRuffini.AplicarEcuacion\nwait 2\n"},
    {"ruffini-large",
     "screen EscenaRufinni\ntype aText 1234567\ntype bText -98765432\ntype cText 5555555\ntype dText 1\n"
     "type eText 2\ntype fText 3\ntype gText 720720\ncall CalculadoraRuffini.DividirP\n"
     "call CalculadoraRuffini.DividirQ\nwait 1\ntype xText 123.45\ncall CalculadoraRuffini.AplicarEcuacion\n"
     "wait 2\n"},
    {"quadratic",
     "screen EscenaSegundoGrado\ntype aText 3\ntype bText 123456789012\ntype cText -2\n"
     "call CalculadoraSegundoGrado.AplicarEcuacion\nwait 3\nad close\n"},
    {"quadratic-radical",
     "screen EscenaSegundoGrado\ntype aText 3\ntype bText 2\ntype cText -2\n"
     "call CalculadoraSegundoGrado.AplicarEcuacion\nwait 3\nad close\n"},
    {"determinant-start", "screen EscenaSarrus\ntype aText -1234.56\ntype eText 987654\n"},
    {"determinant",
     "screen EscenaSarrus\ntype aText -1234.56\ntype bText 2\ntype cText 3\ntype dText 4\ntype eText 987654\n"
     "type fText -6\ntype gText 7\ntype hText 8\ntype iText 12345678\ncall SymbolDet.CanvasActivador\n"
     "call CalculadoraSarrus.Resolver\nwait 4\nad close\n"},
};

struct Case {
    Recipe recipe;
    const char* language;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.recipe.name << " in " << c.language; }

struct Size {
    std::string tag;
    int width, height;
};

// Scale 1: the smallest and the largest window, the phone the screens were drawn for, and
// common phones both ways up. Larger scales: the window filling a 720 x 1280 phone and a 4K
// screen, in logical pixels.
std::vector<Size> sizesFor(double scale) {
    if (scale <= 1.01) {
        std::vector<Size> out;
        for (auto [w, h] : {std::pair{320, 480},
                            {480, 320},
                            {390, 780},
                            {780, 390},
                            {360, 640},
                            {360, 740},
                            {412, 915},
                            {740, 360},
                            {915, 412},
                            {3840, 2160},
                            {2160, 3840}})
            out.push_back({std::to_string(w) + "x" + std::to_string(h), w, h});
        return out;
    }
    auto logical = [&](int physical) { return static_cast<int>(std::floor(physical / scale)); };
    return {{"phone-portrait", logical(720), logical(1280)},
            {"phone-landscape", logical(1280), logical(720)},
            {"4k-landscape", logical(3840), logical(2160)}};
}

QString shotDir() {
    QString dir = QDir::current().absoluteFilePath(QStringLiteral("layout-shots"));
    QDir().mkpath(dir);
    return dir;
}

class ScreenFitTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenFitTest, EveryTextAndControlFitsEveryWindow) {
    const Recipe& recipe = GetParam().recipe;
    const std::string language = GetParam().language;
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Each step as it appears, in a phone held both ways up; the sizes below are then tried on
    // the last of them.
    std::unique_ptr<Session> session;
    // Whether the screen turned the window (set landscape): then it is seen at turned sizes only.
    bool wide = false;
    for (auto [w, h] : {std::pair{360, 640}, {740, 360}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " as the steps appeared");
        session.reset();
        session = makeSession(true, app::components(), language);
        session->window().resize(w, h);
        settle();
        StepWatcher steps(*session);
        std::FILE* sink = std::fopen("/dev/null", "w");
        ASSERT_NE(sink, nullptr);
        app_main::QtScriptDriver driver(*session, sink, stderr);
        const int status = driver.run(recipe.script);
        std::fclose(sink);
        ASSERT_EQ(status, 0) << joined(session->errors().lines());
        EXPECT_THAT(steps.problems, ::testing::IsEmpty());
        if (w < h) wide = session->window().width() > session->window().height();
    }
    auto* screen = dynamic_cast<platform::qt::QtScreen*>(session->engine().currentScreen());
    ASSERT_NE(screen, nullptr);
    QQuickItem* root = session->window().contentItem();

    std::set<std::pair<int, int>> done;
    for (Size size : sizesFor(scale)) {
        if (wide && size.width < size.height) {
            std::swap(size.width, size.height);
            size.tag += "-turned";
        }
        if (!done.insert({size.width, size.height}).second) continue;
        SCOPED_TRACE(size.tag);
        session->window().resize(size.width, size.height);
        settle();
        const QImage shot = session->window().grabWindow();
        ASSERT_FALSE(shot.isNull());
        const QString file = QStringLiteral("%1/%2-%3-%4-scale%5.png")
                                 .arg(shotDir(), QString::fromLatin1(recipe.name), QString::fromStdString(size.tag),
                                      QString::fromStdString(language))
                                 .arg(scale);
        EXPECT_TRUE(shot.save(file));
        scrollAll(root, false);
        settle();
        EXPECT_THAT(checkTexts(root, session->window()), ::testing::IsEmpty()) << file.toStdString();
        EXPECT_THAT(checkControls(root, session->window()), ::testing::IsEmpty()) << file.toStdString();
        EXPECT_THAT(checkButtonRows(root), ::testing::IsEmpty()) << file.toStdString();
        if (scale <= 1.01 && std::min(size.width, size.height) <= 360 && std::max(size.width, size.height) <= 740) {
            EXPECT_THAT(checkNoSidewaysPage(root), ::testing::IsEmpty()) << file.toStdString();
        }
        for (bool toEnd : {false, true}) {
            scrollAll(root, toEnd);
            settle();
            EXPECT_THAT(checkPinned(root, session->window(), std::string(recipe.name) == "home"), ::testing::IsEmpty())
                << (toEnd ? "scrolled to the end" : "at the top");
        }
        scrollAll(root, false);
    }
    EXPECT_THAT(session->errors().lines(), ::testing::IsEmpty());
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* language : {"en", "es"})
        for (const Recipe& recipe : kRecipes) out.push_back({recipe, language});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFitTest, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = std::string(info.param.recipe.name) + "_" + info.param.language;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace qt_test
