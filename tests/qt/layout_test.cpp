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

#include "script_driver.h"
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

// What a text's painted extent must keep within: each clipping ancestor's box, the content
// of each scroll it sits in (any part of it can be scrolled into view), and the window.
// Empty when it does; otherwise why not.
std::string reachProblem(QQuickItem* item, const QRectF& local, QQuickWindow& window) {
    QQuickItem* at = item;
    QRectF rect = local;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        const QRectF inUp = at->mapRectToItem(up, rect);
        if (isFlickable(up)) {
            if (!contains(contentRect(up), inUp))
                return "leaves the scroll " + str(contentRect(up)) + " with " + str(inUp);
            // Whatever it holds can be scrolled into the viewport: the viewport must be in reach.
            at = up;
            rect = QRectF(0, 0, up->width(), up->height());
        } else if (up->clip() && !contains(QRectF(0, 0, up->width(), up->height()), inUp)) {
            return "is clipped by " + describe(up).toStdString() + " at " + str(inUp);
        }
    }
    const QRectF scene = at->mapRectToScene(rect);
    if (!contains(QRectF(QPointF(0, 0), QSizeF(window.size())), scene)) return "leaves the window at " + str(scene);
    return {};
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

// Large opaque panels (the shape chooser, an ad): what lies under them is not drawn.
std::vector<QQuickItem*> coverings(QQuickItem* root, QQuickWindow& window) {
    std::vector<QQuickItem*> out;
    const double area = window.width() * window.height();
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!inherits(item, "QQuickRectangle") || !drawn(item) || opacityOf(item) < 0.99) return false;
        const QColor colour = item->property("color").value<QColor>();
        const QRectF r = onScreen(item, QRectF(0, 0, item->width(), item->height()));
        if (colour.alphaF() > 0.99 && r.width() * r.height() >= area / 4) out.push_back(item);
        return false;
    });
    return out;
}

bool hidden(QQuickItem* text, const QRectF& scene, const std::vector<QQuickItem*>& covers) {
    for (QQuickItem* cover : covers)
        if (stackedAbove(cover, text) &&
            contains(onScreen(cover, QRectF(0, 0, cover->width(), cover->height())), scene))
            return true;
    return false;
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
        if (auto why = reachProblem(item, local, window); !why.empty())
            problems.push_back(what.toStdString() + " " + why);
        if (item->property("truncated").toBool()) problems.push_back(what.toStdString() + " is cut short");
        // The size the glyphs are drawn at, after any fitting and scaling.
        const QFont font = item->property("font").value<QFont>();
        const int lines = std::max(1, item->property("lineCount").toInt());
        const double natural = QFontMetricsF(font).height();
        const double fitted = font.pixelSize() * (local.height() / lines) / natural;
        const double size = std::min<double>(font.pixelSize(), fitted) * verticalScale(item);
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

// The controls a pupil needs to go on: fully on screen, wherever the pages are scrolled.
std::vector<std::string> checkPinned(QQuickItem* root, bool home) {
    std::vector<std::string> problems;
    int found = 0;
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        if (!isPinnedControl(item)) return false;
        ++found;
        const QRectF box(0, 0, item->width(), item->height());
        if (!contains(onScreen(item, box), item->mapRectToScene(box)))
            problems.push_back(describe(item).toStdString() + " is out of sight at " + str(item->mapRectToScene(box)));
        return true;
    });
    if (found == 0 && !home) problems.emplace_back("no way home found");
    return problems;
}

// Every other control: reachable by scrolling.
std::vector<std::string> checkControls(QQuickItem* root, QQuickWindow& window) {
    std::vector<std::string> problems;
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        const QString kind = platform::qt::elementKindOf(item);
        // The home tiles are buttons drawn from Qt Quick alone: what Tab reaches counts too.
        const bool control = kind == QLatin1String("EntryField") || kind == QLatin1String("ChoiceList") ||
                             kind == QLatin1String("Switch") || inherits(item, "QQuickAbstractButton") ||
                             item->activeFocusOnTab();
        if (!control || !drawn(item)) return false;
        if (auto why = reachProblem(item, QRectF(0, 0, item->width(), item->height()), window); !why.empty())
            problems.push_back(describe(item).toStdString() + " " + why);
        return true;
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

void PrintTo(const Recipe& recipe, std::ostream* out) { *out << recipe.name; }

struct Size {
    const char* tag;
    int width, height;
};

// Scale 1: the smallest and the largest window, and the phone the screens were drawn for.
// Larger scales: the window filling a 720 x 1280 phone and a 4K screen, in logical pixels.
std::vector<Size> sizesFor(double scale) {
    if (scale <= 1.01)
        return {{"320x480", 320, 480}, {"480x320", 480, 320},     {"390x780", 390, 780},
                {"780x390", 780, 390}, {"3840x2160", 3840, 2160}, {"2160x3840", 2160, 3840}};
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

class ScreenFitTest : public ::testing::TestWithParam<Recipe> {};

TEST_P(ScreenFitTest, EveryTextAndControlFitsEveryWindow) {
    const Recipe& recipe = GetParam();
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    auto session = makeSession(true);
    std::FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_NE(sink, nullptr);
    app_main::ScriptDriver driver(*session, sink, stderr);
    const int status = driver.run(recipe.script);
    std::fclose(sink);
    ASSERT_EQ(status, 0) << joined(session->errors().lines());
    auto* screen = dynamic_cast<platform::qt::QtScreen*>(session->engine().currentScreen());
    ASSERT_NE(screen, nullptr);
    QQuickItem* root = session->window().contentItem();

    for (const Size& size : sizesFor(scale)) {
        SCOPED_TRACE(size.tag);
        session->window().resize(size.width, size.height);
        settle();
        const QImage shot = session->window().grabWindow();
        ASSERT_FALSE(shot.isNull());
        const QString file = QStringLiteral("%1/%2-%3-scale%4.png")
                                 .arg(shotDir(), QString::fromLatin1(recipe.name), QString::fromLatin1(size.tag))
                                 .arg(scale);
        EXPECT_TRUE(shot.save(file));
        scrollAll(root, false);
        settle();
        EXPECT_THAT(checkTexts(root, session->window()), ::testing::IsEmpty()) << file.toStdString();
        EXPECT_THAT(checkControls(root, session->window()), ::testing::IsEmpty()) << file.toStdString();
        for (bool toEnd : {false, true}) {
            scrollAll(root, toEnd);
            settle();
            EXPECT_THAT(checkPinned(root, std::string(recipe.name) == "home"), ::testing::IsEmpty())
                << (toEnd ? "scrolled to the end" : "at the top");
        }
        scrollAll(root, false);
    }
    EXPECT_THAT(session->errors().lines(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFitTest, ::testing::ValuesIn(kRecipes), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace qt_test
