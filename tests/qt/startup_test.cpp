// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Which renderer the window start picks: the software one only where every OpenGL is software.
#include <gtest/gtest.h>

#include "platform/qt/startup.h"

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
