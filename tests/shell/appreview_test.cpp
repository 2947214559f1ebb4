// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "app/registry.h"
#include "app/shell/appreview.h"
#include "platform/memory/memory_platform.h"

namespace {

using platform::memory::MemoryPlatform;

// Runs the review flow on simulated time and judges it by the calls recorded by the in-memory
// review service. The second screen exists only to be switched to while a flow is pending.
class ReviewTest : public ::testing::Test {
protected:
    ReviewTest() {
        p.screens.add("Screen", {"appreview"});
        p.screens.add("Elsewhere", {"Fire"});
        p.load("Screen");
    }
    // Compares only the start of each record, because a client number follows the call's name.
    bool requested() const {
        for (const auto& c : p.review.calls)
            if (c.rfind("requestReviewFlow", 0) == 0) return true;
        return false;
    }
    bool launched() const {
        for (const auto& c : p.review.calls)
            if (c.rfind("launchReviewFlow", 0) == 0) return true;
        return false;
    }
    MemoryPlatform p{app::components()};
};

TEST_F(ReviewTest, RequestsAfterOneSecondThenLaunchesAndClearsTheToken) {
    p.call("appreview.MostrarResena");
    // The client is created at once, before the delay starts.
    EXPECT_EQ(p.review.calls, std::vector<std::string>{"createClient 1"});
    p.advance(0.99, 0.001);
    EXPECT_FALSE(requested()) << "nothing is requested before 1 s";
    p.advance(0.02, 0.001);
    EXPECT_TRUE(requested());
    // This brings the clock to 1.52 s. The token must be held while the launch runs and be gone
    // once it is done, at 2.12 s.
    p.advance(0.51, 0.001);  // request done
    EXPECT_TRUE(launched());
    EXPECT_EQ(p.review.calls.back(), "launchReviewFlow 1 token1");
    EXPECT_TRUE(p.engine.instance<app::shell::appreview>()->playReviewInfo().has_value());
    p.advance(0.6);
    EXPECT_FALSE(p.engine.instance<app::shell::appreview>()->playReviewInfo().has_value());
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

// Three seconds cover the delay and the request, so a launch would have shown by then.
TEST_F(ReviewTest, AFailedRequestNeverLaunches) {
    p.review.requestError = 7;
    p.call("appreview.MostrarResena");
    p.advance(3);
    EXPECT_TRUE(requested());
    EXPECT_FALSE(launched());
    EXPECT_FALSE(p.engine.instance<app::shell::appreview>()->playReviewInfo().has_value());
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

// The token is cleared as after a success, and no error is logged.
TEST_F(ReviewTest, AFailedLaunchIsIgnored) {
    p.review.launchError = 3;
    p.call("appreview.MostrarResena");
    p.advance(3);
    EXPECT_TRUE(launched());
    EXPECT_FALSE(p.engine.instance<app::shell::appreview>()->playReviewInfo().has_value());
    EXPECT_TRUE(p.errors.lines.empty());
}

TEST_F(ReviewTest, LeavingTheScreenUnderOneSecondEndsTheFlow) {
    p.call("appreview.MostrarResena");
    p.advance(0.5);
    // The delay is only half over here, so changing the screen must drop the pending request.
    p.load("Elsewhere");
    p.advance(3);
    EXPECT_FALSE(requested());
}

TEST_F(ReviewTest, ASecondCallReplacesTheClientForBothFlows) {
    p.call("appreview.MostrarResena");
    auto first = p.engine.instance<app::shell::appreview>()->reviewManager();
    p.advance(0.3);
    p.call("appreview.MostrarResena");
    EXPECT_NE(p.engine.instance<app::shell::appreview>()->reviewManager(), first);
    p.advance(3);
    std::vector<std::string> requests;
    for (const auto& c : p.review.calls)
        if (c.rfind("requestReviewFlow", 0) == 0) requests.push_back(c);
    // The second call does not cancel the first flow. Both flows reach their request, and each
    // uses the client current at that moment, so client 2 appears twice and client 1 never.
    EXPECT_EQ(requests, (std::vector<std::string>{"requestReviewFlow 2", "requestReviewFlow 2"}));
}

}  // namespace
