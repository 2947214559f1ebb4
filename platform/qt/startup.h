// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

namespace platform::qt {

// What the graphics of this machine offer Qt Quick.
struct GraphicsProbe {
    // The QPA platform in use ("xcb", "wayland", "offscreen", ...).
    std::string platform;
    // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: the user chose.
    bool rendererChosen = false;
    // LIBGL_ALWAYS_SOFTWARE is set to something other than 0.
    bool softwareForced = false;
    // A GPU device node exists (/dev/dri/renderD*, /dev/nvidiactl).
    bool gpuDevice = false;
    // xcb only: the X server offers direct rendering (DRI2 or DRI3); without it GLX is software.
    bool directRendering = true;
};

// True where every OpenGL the window could get is a software rasteriser, on which Qt Quick's
// own software renderer reaches the first frame sooner and uses less memory.
bool onlySoftwareOpenGl(const GraphicsProbe& probe);

// Probes this machine; needs the QGuiApplication.
GraphicsProbe probeGraphics();

// Before the QGuiApplication of a window run. Qt's accessibility bridge asks for the session
// bus; with none in the environment, D-Bus would start a bus daemon of its own ("autolaunch")
// that outlives the app. A screen reader only ever listens on the desktop session's bus (named
// in DBUS_SESSION_BUS_ADDRESS or at $XDG_RUNTIME_DIR/bus, both left alone) or on the bus that
// AT_SPI_BUS_ADDRESS names, which Qt reaches without the session bus; a bus started for this
// app alone would have nobody on it, so none is started.
void startNoSessionBus();

// Before the QGuiApplication of a window run: a frame that input (or a step) asks for is drawn
// on the next turn of the event loop, not after Qt's update timer of a few milliseconds. A
// value of QT_QPA_UPDATE_IDLE_TIME the user has set stays.
void drawAskedFramesAtOnce();

// Between the QGuiApplication and the first window: picks the software renderer where
// onlySoftwareOpenGl says so and writes one line saying so to standard error.
void chooseRenderer();

}  // namespace platform::qt
