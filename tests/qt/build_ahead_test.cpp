// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Screens built ahead of their load (off the window, in slices) must be the screens a load
// builds afresh: the same items with the same properties, the same pixels, the same worked
// examples.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <cstdio>

#include "qt/script_front_end.h"
#include "support.h"

namespace qt_test {
namespace {

using platform::ScreenOrientation;
using platform::qt::SessionOptions;

// Every readable property of plain value type of every item under `root`, hidden ones
// included, one line per item in tree order.
QStringList itemTree(QQuickItem* root) {
    QStringList lines;
    platform::qt::walkItems(root, false, [&](QQuickItem* item) {
        QString line = QString::fromLatin1(item->metaObject()->className());
        const QMetaObject* meta = item->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QMetaType type = property.metaType();
            if (!property.isReadable() || (type.flags() & QMetaType::PointerToQObject)) continue;
            // Where an empty text's baseline would sit: drawn nowhere, and an item anchored to
            // it shows its own position here.
            if (qstrcmp(property.name(), "baselineOffset") == 0) continue;
            const QVariant value = property.read(item);
            if (!value.canConvert<QString>()) continue;
            line += QStringLiteral(" %1=%2").arg(QString::fromLatin1(property.name()), value.toString());
        }
        lines << line;
        return false;
    });
    return lines;
}

struct Shown {
    QStringList tree;
    QImage image;
};

// After a frame drawn: the window lays out (polishes) what changed as it draws.
Shown shown(Session& session) {
    advance(session, 0.5);
    QImage image = session.window().grabWindow();
    return {itemTree(session.screenRoot()), std::move(image)};
}

// Where two grabs of one size differ, as "x,y wxh", for the failure message.
std::string differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
}

struct WindowCase {
    const char* name;
    ScreenOrientation builtIn;
    ScreenOrientation loadedIn;
    QSize window;  // empty: the orientation's own size
};

void place(Session& session, const WindowCase& c, ScreenOrientation orientation) {
    session.display().setOrientation(orientation);
    if (!c.window.isEmpty()) session.window().resize(c.window);
    settle();
}

// The caret blinks on the window's real-time timer, not on the virtual clock: two loads that a
// busy machine runs at different speeds catch it in different phases (lit in one, dark in the
// other). It is held lit while they are compared; its blinking has a test of its own.
class StillCaret {
public:
    StillCaret() : flashMs_(QGuiApplication::styleHints()->cursorFlashTime()) {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    ~StillCaret() { QGuiApplication::styleHints()->setCursorFlashTime(flashMs_); }
    StillCaret(const StillCaret&) = delete;
    StillCaret& operator=(const StillCaret&) = delete;

private:
    int flashMs_;
};

class BuiltAheadTest : public ::testing::TestWithParam<WindowCase> {};

// Each screen loaded afresh and from its instance built ahead (built in one orientation and
// loaded in the other included): every item's properties and the window's pixels agree.
TEST_P(BuiltAheadTest, EveryScreenEqualsItsFreshLoad) {
    const auto& c = GetParam();
    const StillCaret still;
    for (const QString& qname : platform::qt::QtScreenLoader::screenNames()) {
        const std::string name = qname.toStdString();
        const std::string before = name == "Inicio" ? "EscenaArea" : "Inicio";
        SCOPED_TRACE(name);
        auto owned = makeSession(true);
        Session& session = *owned;

        place(session, c, c.loadedIn);
        ASSERT_TRUE(session.loadScreen(before));
        ASSERT_FALSE(session.loader().hasAhead(qname));
        ASSERT_TRUE(session.loadScreen(name)) << joined(session.errors().lines());
        const Shown fresh = shown(session);

        ASSERT_TRUE(session.loadScreen(before));
        place(session, c, c.builtIn);
        session.loader().buildAheadNow();
        ASSERT_TRUE(session.loader().hasAhead(qname));
        place(session, c, c.loadedIn);
        ASSERT_TRUE(session.loadScreen(name)) << joined(session.errors().lines());
        ASSERT_FALSE(session.loader().hasAhead(qname)) << "the load did not take the instance built ahead";
        const Shown ahead = shown(session);

        ASSERT_EQ(ahead.tree.size(), fresh.tree.size());
        int reported = 0;
        for (qsizetype i = 0; i < fresh.tree.size() && reported < 8; ++i)
            if (ahead.tree[i] != fresh.tree[i]) {
                ++reported;
                const QStringList a = ahead.tree[i].split(QLatin1Char(' '));
                const QStringList f = fresh.tree[i].split(QLatin1Char(' '));
                QStringList differing;
                for (qsizetype k = 0; k < std::min(a.size(), f.size()); ++k)
                    if (a[k] != f[k]) differing << a[k] + QStringLiteral(" (afresh ") + f[k] + QLatin1Char(')');
                ADD_FAILURE() << "item " << i << ", " << a.first().toStdString()
                              << ", built ahead: " << differing.join(QStringLiteral(", ")).toStdString();
            }
        EXPECT_TRUE(ahead.image == fresh.image)
            << "the window's pixels differ at " << differingPixels(ahead.image, fresh.image);
        EXPECT_THAT(session.errors().lines(), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BuiltAheadTest,
    ::testing::Values(WindowCase{"portrait", ScreenOrientation::Portrait, ScreenOrientation::Portrait, {}},
                      WindowCase{"landscape", ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft, {}},
                      WindowCase{"turned", ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, {}},
                      WindowCase{"small", ScreenOrientation::Portrait, ScreenOrientation::Portrait, {320, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

// In real time the screen left is torn down a little after the switch: out of the window at
// once, deleted soon after, and never found by name meanwhile.
TEST(ScreenSwitch, TheScreenLeftLeavesTheWindowAtOnceAndIsDeletedSoonAfter) {
    auto session = makeSession(false);
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    settle();
    QPointer<QQuickItem> left = session->screenRoot();
    ASSERT_TRUE(left);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    settle();
    if (left) {
        EXPECT_EQ(left->parentItem(), nullptr);
        EXPECT_FALSE(left->isVisible());
    }
    EXPECT_EQ(find(*session, "Triangle"), nullptr);
    for (int waited = 0; left && waited < 3000; waited += 20) QTest::qWait(20);
    EXPECT_TRUE(left.isNull()) << "the screen left was never deleted";
}

// The golden worked examples, every screen of them built ahead: the lines they must print.
std::vector<std::string> scenarioNames() {
    std::vector<std::string> out;
    for (const QString& file : QDir(QStringLiteral(PASOAPASO_SCENARIOS_DIR)).entryList({QStringLiteral("*.txt")}))
        if (file != QLatin1String("CMakeLists.txt")) out.push_back(file.chopped(4).toStdString());
    return out;
}

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class BuiltAheadScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltAheadScenarioTest, PrintsTheGoldenLines) {
    const QString dir = QStringLiteral(PASOAPASO_SCENARIOS_DIR "/");
    const QString script = fileText(dir + QString::fromStdString(GetParam()) + ".txt");
    const QString expected = fileText(dir + QString::fromStdString(GetParam()) + ".expected");
    ASSERT_FALSE(script.isEmpty());
    ASSERT_FALSE(expected.isEmpty());
    // As tests/scenarios/run_scenario.cmake runs it.
    auto header = [&](const char* key, const char* otherwise) {
        const auto match =
            QRegularExpression(QStringLiteral("(^|\n)# %1: ([A-Za-z_@=]+)").arg(QLatin1String(key))).match(script);
        return match.hasMatch() ? match.captured(2).toStdString() : std::string(otherwise);
    };
    const std::string language = header("language", "en");
    if (language == "system") GTEST_SKIP() << "its language comes from the environment";

    SessionOptions options{.virtualTime = true, .locale = header("locale", "en_US"), .language = language};
    options.buildAheadAtOnce = true;
    Session session(app::components(), options);
    session.window().show();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    if (session.loadScreen("Inicio")) {
        app_main::QtScriptDriver driver(session, out, err);
        driver.run(script.toStdString());
    }
    std::fflush(out);
    std::rewind(out);
    QByteArray printed;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) printed.append(buffer, qsizetype(n));
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(QString::fromUtf8(printed).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, BuiltAheadScenarioTest, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) { return info.param; });

// ---- In real time only what the pupil is about to need is built ahead ----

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

QStringList builtAhead(Session& session) {
    QStringList out;
    for (const QString& name : platform::qt::QtScreenLoader::screenNames())
        if (session.loader().hasAhead(name)) out << name;
    return out;
}

std::unique_ptr<Session> realTimeSession(int idleMs = 30000) {
    SessionOptions options{.virtualTime = false, .locale = "en_US", .language = "en"};
    options.buildAllAheadAfterIdleMs = idleMs;
    auto session = std::make_unique<Session>(app::components(), options);
    session->errors().quiet = true;
    session->window().show();
    (void)QTest::qWaitForWindowExposed(&session->window());
    return session;
}

struct PressCase {
    const char* name;
    const char* shown;
    const char* control;  // nullptr: the header's home button
    const char* opens;
};

class BuildAheadOnPressTest : public ::testing::TestWithParam<PressCase> {};

// Nothing is built while the screen stands; the press builds the screen its control opens,
// during the hold, and the release shows that very instance.
TEST_P(BuildAheadOnPressTest, APressBuildsWhatItOpensBeforeTheRelease) {
    const auto& c = GetParam();
    auto session = realTimeSession();
    ASSERT_TRUE(session->loadScreen(c.shown));
    QTest::qWait(400);
    EXPECT_THAT(builtAhead(*session), ::testing::IsEmpty()) << "built ahead with no press";

    QQuickItem* control = c.control ? find(*session, c.control) : homeButton(*session);
    ASSERT_NE(control, nullptr);
    const QPoint centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    QTest::mousePress(&session->window(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(150);
    EXPECT_EQ(builtAhead(*session), QStringList{QString::fromLatin1(c.opens)});

    QTest::mouseRelease(&session->window(), Qt::LeftButton, Qt::NoModifier, centre);
    settle();
    EXPECT_EQ(session->currentScreenName(), c.opens);
    EXPECT_FALSE(session->loader().hasAhead(QString::fromLatin1(c.opens)))
        << "the load did not take the instance built on the press";
    EXPECT_THAT(session->errors().lines(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, BuildAheadOnPressTest,
                         ::testing::Values(PressCase{"fractionsTile", "Inicio", "buttonFractions",
                                                     "ResolverFracciones"},
                                           PressCase{"ruffiniTile", "Inicio", "buttonRuffini", "EscenaRufinni"},
                                           PressCase{"determinantTile", "Inicio", "buttonDeterminant", "EscenaSarrus"},
                                           PressCase{"homeFromQuadratic", "EscenaSegundoGrado", nullptr, "Inicio"},
                                           PressCase{"homeFromArea", "EscenaArea", nullptr, "Inicio"}),
                         [](const auto& info) { return std::string(info.param.name); });

void solveArea(Session& session) {
    for (const auto& [field, text] : {std::pair{"Numberb", "3"}, std::pair{"Numberh", "4"}})
        QMetaObject::invokeMethod(find(session, field), "userType",
                                  Q_ARG(QVariant, QVariant(QString::fromLatin1(text))));
    QSignalSpy shown(&session, &Session::solutionShown);
    ASSERT_TRUE(session.callOperation("CalculadoraArea.Calcular"));
    ASSERT_TRUE(shown.count() > 0 || shown.wait(5000)) << "no solution shown";
}

// After a solution the likely next screen is home: it alone is built ahead.
TEST(BuildAheadInRealTime, ASolutionBuildsHomeAhead) {
    auto session = realTimeSession();
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    QTest::qWait(300);
    solveArea(*session);
    QTest::qWait(200);
    EXPECT_EQ(builtAhead(*session), QStringList{QStringLiteral("Inicio")});
}

struct IdleCase {
    const char* name;
    bool memoryShort;
};

class BuildAheadWhenIdleTest : public ::testing::TestWithParam<IdleCase> {};

// A long idle builds every other screen, unless memory is short: then not even a press builds.
TEST_P(BuildAheadWhenIdleTest, ALongIdleBuildsTheRestUnlessMemoryIsShort) {
    const auto& c = GetParam();
    auto session = realTimeSession(500);
    session->loader().setMemoryShort([&] { return c.memoryShort; });
    ASSERT_TRUE(session->loadScreen("Inicio"));
    QTest::qWait(200);
    EXPECT_THAT(builtAhead(*session), ::testing::IsEmpty());
    QStringList others = platform::qt::QtScreenLoader::screenNames();
    others.removeAll(QStringLiteral("Inicio"));
    if (!c.memoryShort) {
        // One screen a slice, in real time: a busy machine takes longer than the 1.5 s an idle
        // one does, so what is waited for is the screens, not a time.
        EXPECT_TRUE(QTest::qWaitFor([&] { return builtAhead(*session) == others; }, 30000))
            << "built ahead: " << builtAhead(*session).join(QLatin1Char(' ')).toStdString();
    } else {
        QTest::qWait(1500);
        EXPECT_THAT(builtAhead(*session), ::testing::IsEmpty());
        QQuickItem* tile = find(*session, "buttonArea");
        ASSERT_NE(tile, nullptr);
        const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
        QTest::mousePress(&session->window(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(150);
        EXPECT_THAT(builtAhead(*session), ::testing::IsEmpty());
        QTest::mouseRelease(&session->window(), Qt::LeftButton, Qt::NoModifier, centre);
        settle();
        EXPECT_EQ(session->currentScreenName(), "EscenaArea") << "the tap must still work, built afresh";
    }
}

INSTANTIATE_TEST_SUITE_P(Memory, BuildAheadWhenIdleTest,
                         ::testing::Values(IdleCase{"enough", false}, IdleCase{"short", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a solution leaves for the QML engine to collect is collected soon after it, between
// routines, not in the middle of the next one's steps.
TEST(CollectionsInRealTime, GarbageIsCollectedSoonAfterASolution) {
    auto session = realTimeSession();
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    QTest::qWait(400);
    // Unreferenced and owned by the JavaScript heap: only a collection deletes it.
    QPointer<QObject> garbage = new QObject;
    (void)session->qmlEngine().newQObject(garbage.data());
    settle();
    ASSERT_FALSE(garbage.isNull());
    solveArea(*session);
    QTest::qWait(Session::kCollectAfterRoutinesMs + 300);
    settle();
    EXPECT_TRUE(garbage.isNull()) << "no collection after the solution";
}

}  // namespace
}  // namespace qt_test
