// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The local ad and review stand-ins (platform/local_services.h) over the window: their overlays
// are items of the QML module, made by the OverlayHost.

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <vector>

#include "platform/local_services.h"
#include "platform/qt/overlay_host.h"
#include "platform/qt/timers.h"

namespace platform::qt {

class QtOverlays : public OverlaySurface {
public:
    explicit QtOverlays(OverlayHost& host) : host_(host) {}
    Overlay show(const std::string& kind, const std::string& unitId, std::function<void()> closeRequested) override;
    void remove(Overlay overlay) override;
    bool isShown(Overlay overlay) const override;
    // The item of an overlay still up, else nullptr.
    QQuickItem* item(Overlay overlay) const;

private:
    OverlayHost& host_;
    std::map<Overlay, QPointer<QQuickItem>> items_;
    Overlay last_ = 0;
};

// Each service draws through overlays of its own, made before it and gone after it.
class LocalAdService : private QtOverlays, public platform::LocalAdService {
public:
    LocalAdService(Timers& timers, OverlayHost& host, ServiceDispatch dispatch)
        : QtOverlays(host), platform::LocalAdService(timers, *this, std::move(dispatch)) {}
    // Banner strips on screen.
    std::vector<QQuickItem*> bannerStrips() const;
};

class LocalReviewService : private QtOverlays, public platform::LocalReviewService {
public:
    LocalReviewService(Timers& timers, OverlayHost& host)
        : QtOverlays(host), platform::LocalReviewService(timers, *this) {}
};

}  // namespace platform::qt
