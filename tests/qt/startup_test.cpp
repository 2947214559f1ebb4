// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Which renderer the window start picks: the software one only where every OpenGL is software;
// how the window is fitted to a desktop.
#include <gtest/gtest.h>

#include <QScreen>
#include <algorithm>

#include "platform/qt/services.h"
#include "platform/qt/startup.h"
#include "support.h"

namespace {

using platform::qt::GraphicsProbe;
using platform::qt::onlySoftwareOpenGl;

TEST(Renderer, SoftwareOnlyWhereEveryOpenGlIsSoftware) {
    struct Case {
        const char* tag;
        GraphicsProbe probe;
        bool software;
    };
    const Case cases[] = {
        {"X server with a GPU and direct rendering", {"xcb", false, false, true, true}, false},
        {"Wayland with a GPU", {"wayland", false, false, true, true}, false},
        {"no GPU device at all, X", {"xcb", false, false, false, true}, true},
        {"no GPU device at all, Wayland", {"wayland", false, false, false, true}, true},
        {"an X server without direct rendering on a GPU machine (Xvfb, Xvnc)",
         {"xcb", false, false, true, false},
         true},
        {"software forced by LIBGL_ALWAYS_SOFTWARE", {"xcb", false, true, true, true}, true},
        {"the user chose a renderer", {"xcb", true, false, false, false}, false},
        {"offscreen draws in software already", {"offscreen", false, false, false, true}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(onlySoftwareOpenGl(c.probe), c.software) << c.tag;
}

TEST(Renderer, TheProbeSeesThisProcess) {
    const GraphicsProbe probe = platform::qt::probeGraphics();
    EXPECT_EQ(probe.platform, "offscreen");
    EXPECT_TRUE(probe.rendererChosen) << "the tests choose the software renderer through QT_QUICK_BACKEND";
    EXPECT_FALSE(onlySoftwareOpenGl(probe));
}

}  // namespace

// The window fitted to a desktop: never narrower than the pages are laid out for.
namespace window_fit {

using platform::qt::WindowDisplay;

TEST(WindowFit, NeverNarrowerThanThePagesAndThePhoneShapeOnlyWhereItFits) {
    struct Case {
        const char* tag;
        QSize window, room, fitted;
    };
    const Case cases[] = {
        {"1280 x 1024 at scale 2, less a panel", {390, 780}, {640, 488}, {320, 488}},
        {"1280 x 1024 at scale 2, landscape", {780, 390}, {640, 488}, {640, 320}},
        {"a desktop with room for the phone", {390, 780}, {1920, 1040}, {390, 780}},
        {"shrunk but still wide enough: the phone's shape", {390, 780}, {800, 700}, {350, 700}},
        {"a room narrower than the pages: all its width", {390, 780}, {300, 500}, {300, 500}},
        {"a window the user made narrow stays so", {300, 900}, {640, 488}, {300, 488}},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowDisplay::fitted(c.window, c.room), c.fitted) << c.tag;
}

// The real window on this process's screen (at QT_SCALE_FACTOR=2 its free area is too short
// for the phone's shape at 320 logical pixels wide).
TEST(WindowFit, TheWindowFitsTheScreenAtLeastAsWideAsThePages) {
    auto session = qt_test::makeSession(true);
    QQuickWindow& window = session->window();
    window.resize(WindowDisplay::kShortSide, WindowDisplay::kLongSide);
    session->display().fitToScreen();
    qt_test::settle();
    const QSize room = window.screen()->availableSize();
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    EXPECT_GE(window.width(), std::min(WindowDisplay::kMinimumWidth, room.width()))
        << "room " << room.width() << "x" << room.height();
}

}  // namespace window_fit
