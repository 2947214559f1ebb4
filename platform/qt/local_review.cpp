// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/local_review.h"

#include <string>

namespace platform::qt {

// Plays the review flow inside the app, with operations the caller polls through isDone(). Clients
// only number themselves; the counters, the delay and the open sheet live in the service, which
// has to outlive them. A request ends by timer, a launch when its sheet is closed, and both
// through complete(), where the first outcome stands and later ones are ignored.
void LocalReviewOperation::complete(int error, std::optional<ReviewToken> token) {
    if (done_) return;
    done_ = true;
    error_ = error;
    token_ = std::move(token);
}

std::shared_ptr<ReviewRequest> LocalReviewClient::requestReviewFlow() {
    auto operation = std::make_shared<LocalReviewOperation>();
    const int request = ++service_.requests_;
    const bool fails = service_.failRequests;
    // The request number counts across all clients of the service: if client 2 makes the third
    // request, the token is "local-review-2-3".
    const std::string token = "local-review-" + std::to_string(number_) + "-" + std::to_string(request);
    std::weak_ptr<LocalReviewOperation> weak = operation;
    // The failure setting is captured when the request is made, so changing it during the delay
    // affects only later requests. The weak pointer lets a caller drop the request without the
    // timer keeping it alive.
    service_.timers_.after(service_.requestDelay, [weak, fails, token] {
        auto op = weak.lock();
        if (!op) return;
        if (fails)
            op->complete(1);
        else
            op->complete(0, ReviewToken{token});
    });
    return operation;
}

std::shared_ptr<PendingOperation> LocalReviewClient::launchReviewFlow(const ReviewToken&) {
    auto operation = std::make_shared<LocalReviewOperation>();
    ++service_.launches_;
    for (auto& shown : service_.sheets_) {
        // An entry whose item was destroyed elsewhere cannot be joined, so a new sheet is made
        // instead.
        if (!shown.item) continue;
        shown.operations.push_back(operation);
        return operation;
    }
    QQuickItem* sheet = service_.host_.create(QStringLiteral("ReviewSheet"), {});
    if (!sheet) {
        operation->complete(1);
        return operation;
    }
    service_.sheets_.push_back({sheet, {operation}});
    LocalReviewService* service = &service_;
    QPointer<QQuickItem> guarded = sheet;
    OverlayHost::onCloseRequested(sheet, [service, guarded] { service->closed(guarded); });
    return operation;
}

std::shared_ptr<ReviewClient> LocalReviewService::createClient() {
    return std::make_shared<LocalReviewClient>(*this, ++clients_);
}

QQuickItem* LocalReviewService::sheet() const {
    for (const auto& s : sheets_)
        if (s.item) return s.item;
    return nullptr;
}

bool LocalReviewService::closeSheet() {
    QQuickItem* shown = sheet();
    if (!shown) return false;
    closed(shown);
    return true;
}

void LocalReviewService::closed(QQuickItem* item) {
    for (auto it = sheets_.begin(); it != sheets_.end(); ++it) {
        if (it->item != item) continue;
        // Every launch that joined this sheet succeeds together; operations already dropped by
        // their callers are skipped.
        for (const auto& weak : it->operations)
            if (auto op = weak.lock()) op->complete(0);
        OverlayHost::remove(it->item);
        sheets_.erase(it);
        return;
    }
}

}  // namespace platform::qt
