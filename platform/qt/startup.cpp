// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef PASOAPASO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

// Decides, before the first window exists, whether Qt Quick should draw with its software
// renderer, and sets environment variables that steer D-Bus and Qt's frame timing. The probe
// gathers facts from the environment, the device nodes and the X server; a separate function
// judges them without touching the machine, and chooseRenderer joins the two.
bool gpuDeviceNode() {
    if (QFileInfo::exists(QStringLiteral("/dev/nvidiactl"))) return true;
    // Render nodes are device files, which QDir lists only when asked for System entries.
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

bool xServerHasDirectRendering() {
#ifdef PASOAPASO_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // With no X connection to ask, the answer is true, so that this check alone never forces
    // software drawing.
    if (!x11 || !x11->connection()) return true;
    xcb_connection_t* connection = x11->connection();
    for (const char* name : {"DRI3", "DRI2"}) {
        const auto cookie = xcb_query_extension(connection, static_cast<std::uint16_t>(std::strlen(name)), name);
        // xcb allocates the reply with malloc and leaves it to the caller, hence free as the
        // deleter; a failed query gives null and counts as absent.
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
        if (reply && reply->present) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool onlySoftwareOpenGl(const GraphicsProbe& probe) {
    if (probe.rendererChosen) return false;
    // These draw in software already, whatever the machine has.
    if (probe.platform == "offscreen" || probe.platform == "minimal" || probe.platform == "vnc") return false;
    // A forced software OpenGL outweighs a GPU that is present, on whatever platform remains here.
    if (probe.softwareForced || !probe.gpuDevice) return true;
    return probe.platform == "xcb" && !probe.directRendering;
}

GraphicsProbe probeGraphics() {
    GraphicsProbe probe;
    probe.platform = QGuiApplication::platformName().toStdString();
    probe.rendererChosen =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    const QByteArray forced = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" all mean not forced; "1" or any other text means forced.
    probe.softwareForced = !forced.isEmpty() && forced != "0";
    probe.gpuDevice = gpuDeviceNode();
    // The X11 query is made on xcb alone; elsewhere the field keeps its default of true.
    if (probe.platform == "xcb") probe.directRendering = xServerHasDirectRendering();
    return probe;
}

void chooseRenderer() {
    const GraphicsProbe probe = probeGraphics();
    if (!onlySoftwareOpenGl(probe)) return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    std::fprintf(stderr, "pasoapaso: %s: drawing with the software renderer\n",
                 probe.gpuDevice && !probe.softwareForced
                     ? "the X server offers no direct rendering, so its OpenGL is software"
                     : "no GPU here, only a software OpenGL");
}

void drawAskedFramesAtOnce() {
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void startNoSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    // An address D-Bus cannot connect to makes the attempt fail at once, where an empty one would
    // lead to autolaunch.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace platform::qt
