// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/overlay_host.h"
#include "platform/qt/timers.h"
#include "platform/services.h"

namespace platform::qt {

class LocalReviewOperation : public ReviewRequest {
public:
    bool isDone() const override { return done_; }
    int errorCode() const override { return error_; }
    std::optional<ReviewToken> result() const override { return token_; }
    void complete(int error, std::optional<ReviewToken> token = std::nullopt);

private:
    bool done_ = false;
    int error_ = 0;
    std::optional<ReviewToken> token_;
};

class LocalReviewService;

class LocalReviewClient : public ReviewClient {
public:
    LocalReviewClient(LocalReviewService& service, int number) : service_(service), number_(number) {}
    std::shared_ptr<ReviewRequest> requestReviewFlow() override;
    std::shared_ptr<PendingOperation> launchReviewFlow(const ReviewToken& token) override;

private:
    LocalReviewService& service_;
    int number_;
};

// The app's own review service: a request completes after a short delay with a token; a
// launch shows a small rating sheet and completes when the user closes it.
class LocalReviewService : public ReviewService {
public:
    LocalReviewService(Timers& timers, OverlayHost& host) : timers_(timers), host_(host) {}
    std::shared_ptr<ReviewClient> createClient() override;

    // Requests from now on end with an error code instead of a token.
    bool failRequests = false;
    double requestDelay = 0.5;

    QQuickItem* sheet() const;
    // Closes the sheet as "Not now" would; false if none is shown.
    bool closeSheet();
    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }

private:
    friend class LocalReviewClient;
    // One sheet at a time: a launch while it is up waits for the same sheet.
    struct Sheet {
        QPointer<QQuickItem> item;
        std::vector<std::weak_ptr<LocalReviewOperation>> operations;
    };
    void closed(QQuickItem* item);
    Timers& timers_;
    OverlayHost& host_;
    int clients_ = 0;
    int requests_ = 0;
    int launches_ = 0;
    std::vector<Sheet> sheets_;
};

}  // namespace platform::qt
