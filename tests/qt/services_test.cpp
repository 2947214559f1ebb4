// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QTranslator>

#include "support.h"

namespace qt_test {
namespace {

using platform::ScreenOrientation;

// Drives the session's local ad and review services, and the path of a translated text to the
// screen. Loads and review requests finish only as the test advances time, so the tests check the
// state before and after the delay: an ad is not loaded at 0.9 seconds and is loaded at 1.1. What
// a service shows is looked up in the window by object name, and it is closed by a click, by a
// call or by destroying its owner. The unit id is the one the ads are created with, and the
// overlay must carry it.
const std::string kUnit = "ca-app-pub-0000000000000000/1234567890";

// A catalogue of one entry, installed as a translator is: the core's words reach the window
// through Qt's translation functions, under their component's name.
class OneEntryTranslator : public QTranslator {
public:
    // Both the context and the source text must match. For anything else the null string tells Qt
    // that there is no translation here, and the source text is used.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("ControladorArea") &&
            QLatin1String(source) == QLatin1String("Triangle Area"))
            return QString::fromUtf8("Área del triángulo");
        return {};
    }
    // A QTranslator with no catalogue loaded reports itself empty, and installTranslator then
    // returns false and sends no language change event.
    bool isEmpty() const override { return false; }
};

TEST(CoreTexts, AnInstalledCatalogueReachesTheScreen) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    advance(*session, 0.1);
    auto* name = find(*session, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString().toStdString(), "Triangle Area") << "English without a catalogue";

    OneEntryTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The screen is loaded again under the catalogue, and the item is looked up again, since the
    // earlier pointer belongs to the previous load.
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    advance(*session, 0.1);
    name = find(*session, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString().toStdString(), "Área del triángulo");
    // Translators apply to the whole application, so this one must go before other tests read
    // English texts.
    QCoreApplication::removeTranslator(&translator);
}

TEST(LocalAds, FullScreenOverlayAppearsOnlyAfterItsLoadAndClosesWithAClick) {
    auto session = makeSession(true);
    auto ad = session->ads().createFullScreenAd(kUnit);
    int closed = 0;
    ad->subscribeClosed([&] { ++closed; });
    ad->load({});

    // Showing before the load has finished does nothing, and is not remembered either: no overlay
    // appears when the load completes, only at the next show.
    ad->show();
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    advance(*session, 0.9);
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);

    // 0.9 and 0.2 seconds make 1.1, just past the loading delay.
    advance(*session, 0.2);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    // Showing uses up the load; the ad needs another load before it can be shown again.
    EXPECT_FALSE(ad->isLoaded());
    QQuickItem* overlay = find(*session, "fullScreenAd");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->size(), session->window().contentItem()->size());
    EXPECT_EQ(overlay->property("unitId").toString().toStdString(), kUnit);
    EXPECT_EQ(closed, 0);

    QQuickItem* close = find(*session, "adCloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_GE(close->width(), 48);
    click(*session, close);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    EXPECT_EQ(session->ads().shownAd(), nullptr);
}

TEST(LocalAds, ALoadRequestedWhileFailingNeverShows) {
    auto session = makeSession(true);
    auto ad = session->ads().createFullScreenAd(kUnit);
    session->ads().failLoads = true;
    ad->load({});
    // The flag counts at the moment of the request: cleared before any time passes, it still
    // leaves this load failed.
    session->ads().failLoads = false;
    advance(*session, 2);
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    // A failed load does not spoil the ad object, which loads normally on the next request.
    ad->load({});
    advance(*session, 1.1);
    EXPECT_TRUE(ad->isLoaded());
}

TEST(LocalAds, BannerIsAFullWidthStripAtTheBottomThatFollowsTheWindow) {
    auto session = makeSession(true);
    auto banner =
        session->ads().createBanner(kUnit, platform::BannerSize::FullWidthAdaptive, platform::BannerPosition::Bottom);
    banner->load({});
    // The strip appears when the load finishes, not when it is requested.
    EXPECT_TRUE(session->ads().bannerStrips().empty());
    advance(*session, 1.1);
    ASSERT_EQ(session->ads().bannerStrips().size(), 1u);

    struct Case {
        const char* tag;
        ScreenOrientation orientation;
        int width, height;
    };
    // The strip takes the window's width in each orientation, 390 and then 780, and is lower in
    // landscape: 32 against 50.
    for (const Case& c : {Case{"portrait", ScreenOrientation::Portrait, 390, 50},
                          Case{"landscape", ScreenOrientation::LandscapeLeft, 780, 32}}) {
        SCOPED_TRACE(c.tag);
        session->display().setOrientation(c.orientation);
        settle();
        // Fetched anew in each orientation, so the check holds whether the strip was resized or
        // replaced.
        QQuickItem* strip = session->ads().bannerStrips().front();
        const QRectF r = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
        EXPECT_EQ(r.left(), 0);
        EXPECT_EQ(r.width(), c.width);
        EXPECT_EQ(r.height(), c.height);
        EXPECT_EQ(r.bottom(), session->window().height());
    }
    banner->hide();
    settle();
    EXPECT_TRUE(session->ads().bannerStrips().empty());
    EXPECT_EQ(find(*session, "banner"), nullptr);
}

TEST(LocalAds, ABannerDiesWithItsOwner) {
    auto session = makeSession(true);
    {
        // The inner block ends the banner's life without a call to hide, so its destruction alone
        // has to take the strip away.
        auto banner = session->ads().createBanner(kUnit, platform::BannerSize::FullWidthAdaptive,
                                                  platform::BannerPosition::Bottom);
        banner->load({});
        advance(*session, 1.1);
        ASSERT_NE(find(*session, "banner"), nullptr);
    }
    settle();
    EXPECT_EQ(find(*session, "banner"), nullptr);
}

// The tag names the test; the button is the object name of the control that closes the sheet.
struct CloseCase {
    const char* tag;
    const char* button;
};

class ReviewSheetTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ReviewSheetTest, RequestGivesATokenAndTheSheetCompletesTheLaunchWhenClosed) {
    auto session = makeSession(true);
    auto client = session->review().createClient();
    auto request = client->requestReviewFlow();
    EXPECT_FALSE(request->isDone());
    advance(*session, 0.6);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->errorCode(), 0);
    // The optional is dereferenced below, both for its token and for the launch.
    ASSERT_TRUE(request->result().has_value());
    EXPECT_FALSE(request->result()->value.empty());

    EXPECT_EQ(find(*session, "reviewSheet"), nullptr);
    auto launch = client->launchReviewFlow(*request->result());
    QQuickItem* sheet = find(*session, "reviewSheet");
    ASSERT_NE(sheet, nullptr);
    // Time alone does not complete a launch, unlike a request; it stays open until the sheet is
    // closed.
    advance(*session, 3);
    EXPECT_FALSE(launch->isDone());

    QQuickItem* button = find(*session, GetParam().button);
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->height(), 48);
    click(*session, button);
    EXPECT_TRUE(launch->isDone());
    // The code is 0 for both buttons, so the launch does not tell a rating from a refusal.
    EXPECT_EQ(launch->errorCode(), 0);
    EXPECT_EQ(find(*session, "reviewSheet"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Close, ReviewSheetTest,
                         ::testing::Values(CloseCase{"NotNow", "reviewNotNow"}, CloseCase{"FourStars", "reviewStar4"}),
                         [](const auto& info) { return std::string(info.param.tag); });

// A second launch while the sheet is up shares it: one close completes both.
TEST(LocalReview, OneSheetAtATime) {
    auto session = makeSession(true);
    auto client = session->review().createClient();
    auto first = client->launchReviewFlow({"t1"});
    auto second = client->launchReviewFlow({"t2"});
    int sheets = 0;
    // Returning false for every item keeps the walk going, so a second sheet would be counted too;
    // a lookup by name would give just one.
    platform::qt::walkItems(session->window().contentItem(), false, [&](QQuickItem* item) {
        sheets += item->objectName() == QLatin1String("reviewSheet");
        return false;
    });
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(session->review().closeSheet());
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    // The return value says whether a sheet was there to close, so the second call gives false.
    EXPECT_FALSE(session->review().closeSheet());
}

TEST(LocalReview, AFailingRequestEndsWithAnErrorAndNoToken) {
    auto session = makeSession(true);
    session->review().failRequests = true;
    auto request = session->review().createClient()->requestReviewFlow();
    // A failure is also reported through the finished request: it is done, its code is not 0 and
    // its result is empty.
    advance(*session, 0.6);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->errorCode(), 0);
    EXPECT_FALSE(request->result().has_value());
}

}  // namespace
}  // namespace qt_test
