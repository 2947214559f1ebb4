// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <functional>

#include "determinant_fixture.h"

namespace {

using determinant_test::kBars;
using determinant_test::kCopies;
using determinant_test::kProducts;
using determinant_test::SarrusScreen;
using platform::ScreenOrientation;

std::vector<std::string> callsSince(const SarrusScreen& s, std::size_t from) {
    return {s.p.ads.calls.begin() + static_cast<std::ptrdiff_t>(from), s.p.ads.calls.end()};
}

const std::string kBanner = app::ads::AdUnitSettings::defaults().sarrusBanner;
const std::vector<std::string> kHide = {"hideBanner " + kBanner, "destroyBanner " + kBanner};
const std::vector<std::string> kHideThenRequest = {"hideBanner " + kBanner, "destroyBanner " + kBanner,
                                                   "createBanner " + kBanner, "buildRequest", "loadBanner " + kBanner};

TEST(SymbolDetStart, HidesTheWorkedSolutionAndLeavesPanelOrientationAndBannerAlone) {
    SarrusScreen s;
    s.p.display.setOrientation(ScreenOrientation::LandscapeLeft);
    s.load();
    ASSERT_TRUE(s.p.engine.unboundFields().empty());
    EXPECT_TRUE(s.panelShown("CanvasInicio"));
    EXPECT_FALSE(s.panelShown("StepCanvas"));
    EXPECT_FALSE(s.nodeActive("Steps"));
    EXPECT_FALSE(s.nodeActive("ScrollTotal"));
    for (const auto& name : kBars) EXPECT_FALSE(s.p.screen().picture(name)->isShown()) << name;
    for (const auto& name : kCopies) EXPECT_FALSE(s.label(name).isShown()) << name;
    EXPECT_FALSE(s.label("TotalABText").isShown());
    EXPECT_FALSE(s.label("TOTALText").isShown());
    // Only the copies and the two total labels are hidden by the controller.
    for (const auto& name : kProducts) EXPECT_TRUE(s.label(name).isShown()) << name;
    for (const auto& name : {"TotalANum", "TotalBNum", "TotalANum2", "TotalBNum2", "TotalAB"})
        EXPECT_TRUE(s.label(name).isShown()) << name;
    EXPECT_EQ(s.p.display.orientation(), ScreenOrientation::LandscapeLeft);
    ASSERT_EQ(s.p.ads.banners.size(), 1u);
    EXPECT_FALSE(s.p.ads.banners[0]->isHidden());
}

struct SwitchCase {
    const char* tag;
    std::function<void(SarrusScreen&)> act;
    bool quits;
    bool startPanel;
    ScreenOrientation orientation;
    std::vector<std::string> adCalls;
};

void activate(SarrusScreen& s) { s.p.call("SymbolDet.CanvasActivador"); }
void tapBack(SarrusScreen& s) {
    s.p.backKey.tap();
    s.p.step();
}

const SwitchCase kSwitchCases[] = {
    {"solve control opens the step panel", [](SarrusScreen& s) { activate(s); }, false, false,
     ScreenOrientation::LandscapeLeft, kHide},
    {"CanvasActivador twice comes back",
     [](SarrusScreen& s) {
         activate(s);
         activate(s);
     },
     false, true, ScreenOrientation::Portrait, kHideThenRequest},
    {"back on the start panel quits", [](SarrusScreen& s) { tapBack(s); }, true, true, ScreenOrientation::Portrait, {}},
    {"back on the step panel returns",
     [](SarrusScreen& s) {
         activate(s);
         tapBack(s);
         s.p.advance(0.5);
     },
     false, true, ScreenOrientation::Portrait, kHideThenRequest},
    {"second back quits",
     [](SarrusScreen& s) {
         activate(s);
         tapBack(s);
         tapBack(s);
     },
     true, true, ScreenOrientation::Portrait, kHideThenRequest},
    {"holding back on the step panel returns once",
     [](SarrusScreen& s) {
         activate(s);
         s.p.backKey.hold();
         s.p.advance(1.0);
         s.p.backKey.release();
     },
     false, true, ScreenOrientation::Portrait, kHideThenRequest},
};

TEST(SymbolDetSwitch, PanelsOrientationBannerAndBackKey) {
    for (const auto& c : kSwitchCases) {
        SCOPED_TRACE(c.tag);
        SarrusScreen s;
        s.load();
        const auto from = s.p.ads.calls.size();
        c.act(s);
        EXPECT_EQ(s.p.engine.hasQuit(), c.quits);
        EXPECT_EQ(s.panelShown("CanvasInicio"), c.startPanel);
        EXPECT_EQ(s.panelShown("StepCanvas"), !c.startPanel);
        EXPECT_EQ(s.p.display.orientation(), c.orientation);
        EXPECT_EQ(callsSince(s, from), c.adCalls);
        EXPECT_TRUE(s.p.errors.lines.empty());
    }
}

TEST(SymbolDetSwitch, EveryReturnMakesANewBannerAndEveryDepartureDestroysTheCurrentOne) {
    SarrusScreen s;
    s.load();
    for (int round = 0; round < 3; ++round) {
        activate(s);
        ASSERT_EQ(s.p.ads.banners.size(), 1u + round);
        EXPECT_TRUE(s.p.ads.banners.back()->isDestroyed());
        tapBack(s);
        ASSERT_EQ(s.p.ads.banners.size(), 2u + round);
        EXPECT_FALSE(s.p.ads.banners.back()->isHidden());
    }
    s.p.advance(1.1);
    EXPECT_TRUE(s.p.ads.banners.back()->isVisible());
    EXPECT_FALSE(s.p.engine.hasQuit());
}

TEST(SymbolDetBackKey, AKeyAlreadyHeldWhenTheScreenStartsDoesNotQuit) {
    SarrusScreen s;
    s.p.load("Inicio");
    s.p.backKey.hold();
    s.p.step();
    s.load();
    s.p.advance(1.0);
    EXPECT_FALSE(s.p.engine.hasQuit());
    s.p.backKey.release();
    s.p.step();
    tapBack(s);
    EXPECT_TRUE(s.p.engine.hasQuit());
}

TEST(SymbolDetBackKey, ReturningKeepsTheWorkedSolutionForTheNextSolveToOverwrite) {
    SarrusScreen s;
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.solve();
    s.p.advance(2.0);
    tapBack(s);
    EXPECT_EQ(s.label("aeiNum").text(), "(1)X(5)X(9)= 45");
    EXPECT_EQ(s.label("TOTALText").text(), "|A|= 0");
    EXPECT_FALSE(s.label("aeiNum").visible());
    EXPECT_TRUE(s.nodeActive("Steps"));

    s.enter({"2", "-1", "3", "1", "4", "2", "5", "0", "1"});
    s.solve();
    // Shown again with the previous texts until the new ones are written.
    EXPECT_TRUE(s.label("a2Number").visible());
    EXPECT_EQ(s.label("a2Number").text(), "1");
    s.p.advance(2.0);
    EXPECT_EQ(s.label("a2Number").text(), "2");
    EXPECT_EQ(s.label("TOTALText").text(), "|A|= -61");
}

TEST(SymbolDetFailures, WithoutThePlacementThePanelsDoNotSwitch) {
    SarrusScreen s({"CalculadoraSarrus", "SymbolDet"});
    s.load();
    activate(s);
    EXPECT_EQ(s.p.errors.lines.size(), 1u);
    EXPECT_TRUE(s.panelShown("CanvasInicio"));
    EXPECT_FALSE(s.panelShown("StepCanvas"));
    EXPECT_EQ(s.p.display.orientation(), ScreenOrientation::Portrait);
}

TEST(SymbolDetInstance, ASecondCopyRemovesItselfSoBackRunsOnce) {
    SarrusScreen s({"CalculadoraSarrus", "SymbolDet", "SymbolDet", "AdManagerSarrus"});
    s.load();
    activate(s);
    tapBack(s);
    EXPECT_TRUE(s.panelShown("CanvasInicio"));
    EXPECT_EQ(s.p.ads.banners.size(), 2u);
}

TEST(SymbolDetInstance, ANewVisitRegistersItsOwnComponents) {
    SarrusScreen s;
    s.load();
    s.p.load("Inicio");
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.solve();
    s.p.advance(2.0);
    EXPECT_TRUE(s.p.errors.lines.empty());
    EXPECT_TRUE(s.p.screen().picture("Bar6")->visible());
    EXPECT_EQ(s.label("TotalAB").text(), "|A|= 0");
}

}  // namespace
