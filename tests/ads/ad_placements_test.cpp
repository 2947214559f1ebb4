// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/ads/ad_managers.h"
#include "app/registry.h"
#include "platform/memory/memory_platform.h"

namespace {

using platform::memory::MemoryPlatform;

// Checks when the ad managers create, load, show and reload their ads, against an in-memory
// platform. The fixture registers four screens, each carrying one manager; a test loads a screen,
// calls the manager through the engine and then reads the recorded calls, log lines and ad
// objects. Loads complete only as the test moves the clock, so advance(1.1) separates "requested"
// from "ready", and leaving it out tests the time before.
class AdPlacementTest : public ::testing::Test {
protected:
    AdPlacementTest() {
        p.screens.add("Quindel", {"AdManagerQuindel"});
        p.screens.add("Sarrus", {"AdManagerSarrus"});
        p.screens.add("Area", {"AdManagerArea"});
        p.screens.add("Fractions", {"AdManagerFractions"});
    }
    MemoryPlatform p{app::components()};
};

TEST_F(AdPlacementTest, StartOrderIsInitialiseCreateLoadThenBanner) {
    const auto& ids = app::ads::AdUnitSettings::defaults();
    p.load("Sarrus");
    // The whole list is compared, so an extra, missing or reordered call fails. Each ad gets a
    // request of its own, and the full screen ad's load is asked for before the banner is created.
    std::vector<std::string> expected{"initialize",
                                      "createFullScreenAd " + ids.sarrusFullScreen,
                                      "buildRequest",
                                      "load " + ids.sarrusFullScreen,
                                      "createBanner " + ids.sarrusBanner,
                                      "buildRequest",
                                      "loadBanner " + ids.sarrusBanner};
    EXPECT_EQ(p.ads.calls, expected);
    ASSERT_EQ(p.ads.fullScreenAds.size(), 1u);
    // A second handler would make one closing log and reload twice.
    EXPECT_EQ(p.ads.fullScreenAds[0]->closedHandlerCount(), 1u);
}

TEST_F(AdPlacementTest, OnlyTheQuadraticPlacementHasNoBanner) {
    struct Case {
        const char* screen;
        std::size_t banners;
    } cases[] = {{"Quindel", 0}, {"Sarrus", 1}, {"Area", 1}, {"Fractions", 1}};
    for (const auto& c : cases) {
        // A fresh platform for each case keeps banners of earlier screens out of the count.
        MemoryPlatform q{app::components()};
        q.screens.add(c.screen,
                      {std::string("AdManager") + (std::string(c.screen) == "Quindel" ? "Quindel" : c.screen)});
        q.load(c.screen);
        // Counted before the clock moves: the banner exists as soon as the screen is loaded, and
        // is expected to be visible only after the advance.
        EXPECT_EQ(q.ads.banners.size(), c.banners) << c.screen;
        q.advance(1.1);
        // Quindel has no banner, so there is no element 0 to look at.
        if (c.banners) {
            EXPECT_TRUE(q.ads.banners[0]->isVisible()) << c.screen;
        }
    }
}

TEST_F(AdPlacementTest, ShowBeforeLoadLogsAndShowsNothing) {
    p.load("Quindel");
    // The clock has not moved since the screen was loaded, so the ad is still loading.
    p.engine.instance<app::ads::AdManagerQuindel>()->ShowPantallaCompleta();
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"full screen ad not loaded"});
    EXPECT_EQ(p.ads.shownAd(), nullptr);
}

TEST_F(AdPlacementTest, ClosingLogsAndReloadsAndAShowBeforeThatReloadLogsAgain) {
    p.load("Quindel");
    p.advance(1.1);
    p.engine.instance<app::ads::AdManagerQuindel>()->ShowPantallaCompleta();
    auto* shown = p.ads.shownAd();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(p.log.lines.empty());
    EXPECT_FALSE(shown->isLoaded()) << "showing clears the loaded state";

    shown->close();
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"HandleAdClosed event received"});
    // One load from the start of the screen and one from the closing.
    EXPECT_EQ(shown->loadCount(), 2);

    // The reload has only been requested here, so this show is refused just like one before the
    // first load.
    p.engine.instance<app::ads::AdManagerQuindel>()->ShowPantallaCompleta();
    EXPECT_EQ(p.log.lines.back(), "full screen ad not loaded");
    p.advance(1.1);
    p.engine.instance<app::ads::AdManagerQuindel>()->ShowPantallaCompleta();
    // Three shows were asked for and the middle one was refused. The same ad object serves both
    // successful ones.
    EXPECT_EQ(shown->showCount(), 2);
}

TEST_F(AdPlacementTest, AFailedLoadIsNotRetried) {
    // Set before the screen is loaded, because that is when the first load is requested.
    p.ads.failLoads = true;
    p.load("Fractions");
    p.advance(5);
    p.engine.instance<app::ads::AdManagerFractions>()->ShowPantallaCompleta();
    // The single line comes from the show, so the failed load itself logs nothing.
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"full screen ad not loaded"});
    // Still 1 after advance(5), far longer than the 1.1 that suffices for a load elsewhere, so no
    // retry was made.
    EXPECT_EQ(p.ads.fullScreenAds[0]->loadCount(), 1);
}

TEST_F(AdPlacementTest, HideBannerHidesAndDestroysAndRequestBannerMakesANewOne) {
    p.load("Sarrus");
    p.advance(1.1);
    // A copy of the pointer, not a reference into the list, which grows when the second banner is
    // made.
    auto first = p.ads.banners.at(0);
    p.engine.instance<app::ads::AdManagerSarrus>()->HideBanner();
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(first->isVisible());
    p.engine.instance<app::ads::AdManagerSarrus>()->RequestBanner();
    ASSERT_EQ(p.ads.banners.size(), 2u);
    EXPECT_NE(p.ads.banners[1], first);
    p.advance(1.1);
    EXPECT_TRUE(p.ads.banners[1]->isVisible());
    // The manager must have let go of the destroyed banner and point to the new one.
    EXPECT_EQ(p.engine.instance<app::ads::AdManagerSarrus>()->banner(), p.ads.banners[1]);
}

TEST_F(AdPlacementTest, AClosedEventAfterTheScreenIsGoneIsDropped) {
    p.load("Quindel");
    p.advance(1.1);
    p.engine.instance<app::ads::AdManagerQuindel>()->ShowPantallaCompleta();
    // Taken before the screen changes, so that the old screen's ad can still be closed afterwards.
    auto ad = p.ads.fullScreenAds.at(0);
    p.load("Area");
    // Cleared so that only what the late closing logs is checked.
    p.log.lines.clear();
    ad->close();
    EXPECT_TRUE(p.log.lines.empty());
}

TEST(AdUnitSettings, SevenDistinctIdsOfOnePlaceholderPublisher) {
    const auto& s = app::ads::AdUnitSettings::defaults();
    std::vector<std::string> ids{s.areaFullScreen,      s.areaBanner,       s.fractionsFullScreen, s.fractionsBanner,
                                 s.quadraticFullScreen, s.sarrusFullScreen, s.sarrusBanner};
    std::set<std::string> distinct(ids.begin(), ids.end()), publishers;
    // A set drops duplicates, so equal sizes mean that no two placements share an id.
    EXPECT_EQ(distinct.size(), ids.size());
    // The whole id must match: a publisher part without a slash, one slash, then exactly ten
    // digits.
    const std::regex form(R"(([^/]+)/(\d{10}))");
    for (const auto& id : ids) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(id, m, form)) << id;
        publishers.insert(m[1]);
    }
    // Seven ids leaving one entry in the set means that they all share the same publisher part.
    EXPECT_EQ(publishers.size(), 1u);
    EXPECT_NE(publishers.begin()->find("placeholder"), std::string::npos);
}

}  // namespace
