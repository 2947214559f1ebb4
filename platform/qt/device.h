// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <type_traits>

#include "platform/qt/local_ads.h"
#include "platform/qt/number_formats.h"
#include "platform/qt/services.h"

namespace platform::qt {

// The services that differ between a desktop and a phone, one class each, picked at build time.
// The session constructs each from the same arguments on every device:
//   BackKey()                                 a QObject event filter with a changed() signal
//   Display(QQuickWindow&)
//   NumberFormats(const std::string& locale)  empty: the device's own; and a static
//                                             knowsLocale(locale) for the --locale option
//   AdService(Timers&, OverlayHost&, Dispatch)
//   ReviewService(Timers&, OverlayHost&)
// docs/android.md says which classes a phone build adds.
struct DesktopDevice {
    // Escape; Qt also delivers a phone's back button or gesture as Qt::Key_Back.
    using BackKey = QtBackKey;
    // A window of phone proportions, turned by resizing it.
    using Display = WindowDisplay;
    // ICU's data for the system's locale or the one given on the command line.
    using NumberFormats = IcuNumberFormats;
    // Stand-ins drawn over the screen; no network.
    using AdService = LocalAdService;
    using ReviewService = LocalReviewService;
};

using Device = DesktopDevice;

// What the engine is handed: each class implements its interface.
static_assert(std::is_base_of_v<BackKey, Device::BackKey> && std::is_base_of_v<QObject, Device::BackKey>);
static_assert(std::is_base_of_v<Display, Device::Display>);
static_assert(std::is_base_of_v<NumberFormats, Device::NumberFormats>);
static_assert(std::is_base_of_v<AdService, Device::AdService>);
static_assert(std::is_base_of_v<ReviewService, Device::ReviewService>);

}  // namespace platform::qt
