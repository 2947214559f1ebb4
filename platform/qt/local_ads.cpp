// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/local_ads.h"

namespace platform::qt {

// Puts overlays on the window through OverlayHost and hands out numbers for them. Numbers start at
// 1, so 0 can mean that the item could not be made. The map holds guarded pointers: an item
// destroyed elsewhere counts as no longer shown, though its entry stays until remove() is called.
OverlaySurface::Overlay QtOverlays::show(const std::string& kind, const std::string& unitId,
                                         std::function<void()> closeRequested) {
    QVariantMap properties;
    if (!unitId.empty()) properties.insert(QStringLiteral("unitId"), QString::fromStdString(unitId));
    QQuickItem* made = host_.create(QString::fromStdString(kind), properties);
    if (!made) return 0;
    if (closeRequested) OverlayHost::onCloseRequested(made, std::move(closeRequested));
    items_[++last_] = made;
    return last_;
}

void QtOverlays::remove(Overlay overlay) {
    const auto it = items_.find(overlay);
    if (it == items_.end()) return;
    // The item may already be gone; OverlayHost::remove accepts null, so the entry is still
    // erased.
    OverlayHost::remove(it->second);
    items_.erase(it);
}

bool QtOverlays::isShown(Overlay overlay) const { return item(overlay) != nullptr; }

QQuickItem* QtOverlays::item(Overlay overlay) const {
    const auto it = items_.find(overlay);
    return it == items_.end() ? nullptr : it->second.data();
}

std::vector<QQuickItem*> LocalAdService::bannerStrips() const {
    std::vector<QQuickItem*> out;
    for (const auto overlay : bannerOverlays())
        if (QQuickItem* strip = item(overlay)) out.push_back(strip);
    return out;
}

}  // namespace platform::qt
