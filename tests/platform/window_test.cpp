/*
 * Covers what lies between the app and the real window: how the content area and banner are fitted
 * in, clipping, fades, mouse and touch input, alerts and the cache of drawn pictures. The
 * WideWindow tests use a window of 1000 by 400, where the content of 480 by 800 is shown at half
 * size from x 380 to 619.
 */
#include "platform/content_area.h"
#include "tests/support/app_test.h"

#include <QMessageBox>
#include <QTest>

using namespace velmora;

namespace {

TEST(Letterbox, CentresTheContentAndKeepsTheBannerOffIt)
{
    struct Case {
        QSize window;
        bool withBanner;
        QRect content;
        QRect banner;
    };
    // The content keeps 3 to 5, and the banner is 56 units high at the same scale. At 1080 by 2340
    // the scale is 2.25: the content is centred in the whole window at 270 and ends at 2070, clear
    // of the banner at 2214. At 480 by 860 centring would put it at 30 and run into the banner, so
    // it moves up to 2. At 480 by 428 both shrink to half.
    const Case cases[] = {
        {{480, 800}, false, {0, 0, 480, 800}, {}},
        {{200, 200}, false, {40, 0, 120, 200}, {}},
        {{3840, 2160}, false, {1272, 0, 1296, 2160}, {}},
        {{1080, 2340}, true, {0, 270, 1080, 1800}, {0, 2214, 1080, 126}},
        {{480, 860}, true, {0, 2, 480, 800}, {0, 804, 480, 56}},
        {{480, 428}, true, {120, 0, 240, 400}, {120, 400, 240, 28}},
    };
    for (const Case &each : cases) {
        const Letterbox box = Letterbox::fit(each.window, each.withBanner);
        EXPECT_EQ(box.content, each.content);
        EXPECT_EQ(box.banner, each.banner);
    }
}

struct WideWindow : AppTest {
    WideWindow() : AppTest({.size = {1000, 400}}) {}
};

TEST_F(WideWindow, ScenesAreClippedToTheContentAreaAndTouchesMapIntoIt)
{
    open("hand_1"); // its clouds and dividers are wider than the screen
    const QImage shot = phone.shot();
    for (int y = 0; y < shot.height(); ++y) {
        // 379 and 620 are the first columns on either side of the content.
        ASSERT_EQ(shot.pixelColor(379, y), letterboxColour);
        ASSERT_EQ(shot.pixelColor(620, y), letterboxColour);
    }

    // At half size this is the content position 50, 750.
    QTest::mouseClick(phone.window().windowHandle(), Qt::LeftButton, {}, {380 + 25, 375});
    EXPECT_EQ(phone.scene(), "chiromancja");
}

TEST_F(WideWindow, AFadeBlendsTheOldSceneIntoTheNew)
{
    const auto redAtMiddle = [this] { return phone.shot().pixelColor(505, 238).red(); };
    open("biedronka");
    const QImage before = phone.shot();

    phone.app().scenes.gotoScene("horoskop_dzienny_lew");
    // The new scene starts out fully transparent, so the first frame equals the old picture.
    EXPECT_EQ(phone.shot(), before);
    const int from = redAtMiddle();
    phone.wait(150ms);
    const int halfway = redAtMiddle();
    phone.wait(150ms);
    const int to = redAtMiddle();

    // The two scenes must differ clearly here, or a tolerance of 3 would prove nothing about the
    // middle.
    ASSERT_GT(from - to, 60);
    EXPECT_NEAR(halfway, (from + to) / 2, 3);
}

TEST_F(WideWindow, AFingerWorksLikeTheMouse)
{
    phone.wait(rest);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWindow *window = phone.window().windowHandle();
    const QPoint zodiac = phone.window().mapFromContent({145, 750}).toPoint();

    QTest::touchEvent(window, screen.get()).press(0, zodiac);
    EXPECT_EQ(item("menuhoroskop1").image, "horoskopa.png");
    QTest::touchEvent(window, screen.get()).release(0, zodiac);
    EXPECT_EQ(phone.scene(), "horoskop");
    // One click in all, so the touch wasn't counted again as a mouse press.
    EXPECT_EQ(phone.clicks(), 1);
}

TEST_F(WideWindow, AnAlertIsShownWithoutBlocking)
{
    // The NativeAlerts object is gone at the end of this line; the box lives on as a child of the
    // window.
    NativeAlerts(phone.window()).show("Warning!", "Something is missing.", {"OK"});

    const auto *box = phone.window().findChild<QMessageBox *>();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->text(), "Something is missing.");
    EXPECT_EQ(box->buttons().size(), 1);
}

TEST(PictureCache, KeepsWhatWasDrawnLatelyAndNoMoreThanItsBudget)
{
    PictureCache cache;
    const auto keyOf = [&](qreal height) {
        // Equal keys mean the same stored picture; one that was dropped and drawn again gets a new
        // key.
        return cache.picture("home.png", {480, height}).cacheKey();
    };

    const qint64 first = keyOf(800);
    EXPECT_EQ(keyOf(800), first);
    for (int height = 801; height < 820; ++height)
        keyOf(height);
    EXPECT_NE(keyOf(800), first);
}

TEST(PictureCache, ItKeepsTenScreensOfAPhoneButNeverMoreThanAFixedNumberOfBytes)
{
    PictureCache cache;
    const auto drawn = [&](int n, const QRectF &area) {
        return cache.drawing(QString::number(n), area, [](QPainter &) {}).cacheKey();
    };

    cache.setResolution(2.25, 1); // 1080 by 2340
    const qint64 screen = drawn(0, contentArea);
    for (int n = 1; n < 10; ++n)
        drawn(n, contentArea);
    // All ten screens fit, so the oldest of them is still the stored one.
    EXPECT_EQ(drawn(0, contentArea), screen);

    // 16000 by 16000, where ten screens would take 6 GB. Each tile takes 16 MB.
    cache.setResolution(20, 1);
    const QRectF tile{0, 0, 100, 100};
    const qint64 first = drawn(0, tile);
    // Fourteen tiles of 2000 by 2000 pixels at 4 bytes come to 224 MB, which is more than the
    // cache may hold.
    for (int n = 1; n < 14; ++n)
        drawn(n, tile);
    EXPECT_NE(drawn(0, tile), first);
}

} // namespace
