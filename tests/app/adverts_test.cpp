/*
 * Walks the app's scenes with adverts switched on and checks which of them bring an interstitial,
 * a banner or nothing. Scenes are entered through the phone harness of AppTest, which is then
 * asked what it shows. The last test runs on plain AppTest, where no advert may appear.
 */
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

struct Adverts : AppTest {
    Adverts() : AppTest({.adverts = true}) {}

    const QPointF closeButton{420, 60};
};

TEST_F(Adverts, InterstitialsComeAtTheirTwentyOneVisitsAndNeverAgain)
{
    QStringList visitsWithAdvert;
    for (int visit = 1; visit <= 120; ++visit) {
        // Odd and even visits alternate between two scenes that both count, so each step is a real
        // change of scene.
        phone.go(visit % 2 ? "domino" : "fusy");
        if (phone.showsInterstitial()) {
            visitsWithAdvert << QString::number(visit);
            phone.tap(closeButton);
        }
    }
    EXPECT_EQ(visitsWithAdvert.join(' '),
              "2 6 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100");
}

TEST_F(Adverts, AnInterstitialKeepsTouchesFromTheSceneUntilItIsClosed)
{
    open("horoskop");
    open("chinski");
    tapAndWait("menuinfo1");
    EXPECT_EQ(phone.scene(), "chinski");

    tapAndWait(closeButton);
    EXPECT_EQ(phone.scene(), "chinski");
    tapAndWait("menuinfo1");
    EXPECT_EQ(phone.scene(), "info");
}

TEST_F(Adverts, EachSceneCountsAVisitOrStartsABannerOrNeither)
{
    QStringList counting;
    QStringList withBanner;
    for (const QString &scene : phone.app().scenes.names()) {
        // A banner outlives its scene, so the one left by the scene before has to go first.
        phone.app().platform.adverts.hide();
        // 200 lies past 100, the last visit that brings an interstitial; a scene that counts its
        // visit leaves 201.
        phone.app().reklama = 200;
        phone.go(scene);
        if (phone.app().reklama == 201)
            counting << scene;
        if (phone.showsBanner())
            withBanner << scene;
    }
    EXPECT_EQ(counting.join(' '),
              "atlantydy biedronka biorytm chien_tung chinski chiromancja ciasteczko "
              "ciasteczkomilosne domino fusy geomancja horoskop horoskop_egipski horoskop_iching");
    EXPECT_EQ(withBanner.join(' '),
              "atlantydy_wyniki biedronkawylosowany biorytm_dzien chien_tung_wylosowany "
              "ciasteczkomilosnewylosowane ciasteczkowylosowane domino_klocki fusywylosowany "
              "geomancja_wylosowany horoskop_egipski_wynik");
}

TEST_F(Adverts, ABannerStaysUntilTheNextBannerSceneReplacesIt)
{
    open("domino_klocki");
    tapAndWait("menuhoroskop1");
    EXPECT_TRUE(phone.showsBanner());

    phone.app().scenes.gotoScene("fusywylosowany");
    // The old banner goes with the change itself; the new one comes only once time has passed.
    EXPECT_FALSE(phone.showsBanner());
    phone.wait(1ms);
    EXPECT_TRUE(phone.showsBanner());
}

TEST_F(AppTest, WithoutAnAdvertAppIdNoAdvertIsEverShown)
{
    for (const char *scene : {"horoskop", "chinski", "fusywylosowany"}) {
        open(scene);
        EXPECT_FALSE(phone.showsInterstitial() || phone.showsBanner());
    }
}

} // namespace
