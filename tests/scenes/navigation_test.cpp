/*
 * Plays touches against the running app and checks the scene that shows, the number of clicks and
 * the images and boxes of named items. Where a test needs a settled screen it uses the fixture's
 * helpers, which wait after each step; where the moment itself matters, such as a fade or a button
 * still growing, it calls the phone directly and goes on at once. Positions are exact numbers, so
 * a change of layout or timing shows up here first.
 */
#include "tests/support/app_test.h"

#include <set>

using namespace velmora;

namespace {

using Navigation = AppTest;

TEST_F(Navigation, EachKindOfButtonClicksOnceAndLeadsWhereItShould)
{
    struct Case {
        const char *scene;
        QPointF point;
        int clicksOnPress;
        const char *pressedImage;
        const char *target;
    };
    // A zero in the third column means that the click comes on release, a one that it comes on
    // press. Both end with one click in total: the first case counts 0 while held and 1 after
    // lifting, the "info" case 1 and still 1.
    const Case cases[] = {
        {"poczatek", {390, 128}, 0, "ichinga.png", "iching"},
        {"iching", {240, 480}, 0, "ichinga.png", "horoskop_iching"},
        {"horoskop_iching", {240, 585}, 0, "wodnika.png", "horoskop_iching_wodnik"},
        {"horoskop", {165, 75}, 0, "byka.png", "horoskop_dzienny_byk"}, // where two cells overlap
        {"horoskop", {90, 160}, 0, "raka.png", "horoskop_dzienny_rak"},
        {"chinski", {240, 415}, 0, "koza-sheepa.png", "horoskop_dzienny_koza"},
        {"horoskop_dzienny_waga", {140, 400}, 0, "wagaa.png", "horoskop_dzienny_tradycyjny_waga"},
        {"horoskop_dzienny_waga", {340, 400}, 0, "milosnya.png", "horoskop_dzienny_milosny_waga"},
        {"horoskop_dzienny_waga", {140, 570}, 0, "ogolnya.png", "horoskop_ogolny_waga"},
        {"horoskop_dzienny_waga", {340, 570}, 0, "przyjazna.png", "horoskop_przyjazn_waga"},
        {"horoskop_przyjazn_waga", {50, 750}, 1, "powrota.png", "horoskop_dzienny_waga"},
        {"info", {335, 750}, 1, "tarotaa.png", "tarot"},
        {"horoskop_dzienny_tradycyjny_lew", {100, 750}, 1, "powrota.png", "horoskop_dzienny_lew"},
        {"horoskop_dzienny_tradycyjny_lew", {335, 750}, 1, "chinski.png", "chinski"},
        {"horoskop_dzienny_milosny_lew", {335, 750}, 1, "chinskia.png", "chinski"},
        {"horoskop_dzienny_kon", {430, 750}, 1, "infoa.png", "info"},
        {"biedronka", {240, 450}, 0, "biedronka1a.png", "biedronkawylosowany"},
        {"domino", {240, 460}, 0, "kostka_dominoa.png", "domino_klocki"},
        {"domino_klocki", {420, 610}, 1, "domino_tyla.png", "dominowylosowany"},
        {"chiromancja", {240, 400}, 1, "hand.png", "hand_2"},
        {"hand_14", {50, 750}, 1, "powrota.png", "chiromancja"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.target);
        open(each.scene);
        // The cases share one app and its running click count, so each one compares against the
        // count from before its own press.
        const int clicksBefore = phone.clicks();

        phone.down(each.point);
        // Holding the finger this long shows that time alone does not change the scene; only
        // lifting it does.
        phone.wait(rest);
        EXPECT_EQ(phone.scene(), each.scene);
        EXPECT_EQ(phone.clicks() - clicksBefore, each.clicksOnPress);
        EXPECT_TRUE(std::ranges::any_of(
            phone.items(), [&](const Item &shown) { return shown.image == each.pressedImage; }));

        phone.up(each.point);
        EXPECT_EQ(phone.scene(), each.target);
        EXPECT_EQ(phone.clicks() - clicksBefore, 1);
    }
}

TEST_F(Navigation, ATouchLiftedAwayFromItsButtonDoesNothing)
{
    open("horoskop");
    // The finger lands at (90, 75) and is lifted at (90, 245). The button must be back to its
    // unpressed image afterwards.
    drag({90, 75}, 170);
    EXPECT_EQ(phone.scene(), "horoskop");
    EXPECT_EQ(phone.clicks(), 0);
    EXPECT_EQ(item("znak1aa").image, "baran.png");
}

TEST_F(Navigation, ButtonsGrowEvenlyWorkMeanwhileAndThenLeaveTheScreenAtRest)
{
    // Entering without the wait of open() catches the growth at its start: the box is a tenth of
    // its final 125 and centred on y 850. It passes 800 after 600 ms and ends on 750.
    phone.go("horoskop");
    EXPECT_EQ(item("menupoczatek1").box, QRectF(43.75, 843.75, 12.5, 12.5));
    phone.wait(600ms);
    EXPECT_EQ(item("menupoczatek1").box.center(), QPointF(50, 800));
    EXPECT_EQ(item("znak1aa").box.size(), QSizeF(180, 180) * 0.64);

    // The button is still at 0.64 of its size here, and a tap on it must work all the same.
    phone.tap({90, 75});
    EXPECT_EQ(phone.scene(), "horoskop_dzienny_baran");
    phone.wait(1200ms);
    EXPECT_EQ(item("menupoczatek1").box, QRectF(-12.5, 687.5, 125, 125));
    // A scheduler that still wanted frames now would keep the app busy on a still screen.
    EXPECT_FALSE(phone.scheduler().wantsFrames());
}

TEST_F(Navigation, ASceneThatIsFadingOutTakesNoTouches)
{
    open("horoskop");
    phone.tap({90, 75});
    // Nothing waits between the two taps, so this one falls within the fade that the first one
    // started. Taking it could lead to a second reading.
    phone.tap({390, 75});
    EXPECT_EQ(phone.scene(), "horoskop_dzienny_baran");
}

TEST_F(Navigation, GridsMarkTheirOwnButtonAndDrawABackgroundAtEveryVisit)
{
    std::map<QString, std::set<QString>> backgrounds;
    // With even odds, fifty visits would miss one of five backgrounds less than once in ten
    // thousand runs. Alternating the grids makes each visit a new entry.
    for (int visit = 0; visit < 50; ++visit) {
        for (const QString grid : {"horoskop", "chinski"}) {
            phone.go(grid);
            backgrounds[grid].insert(item("background").image);
            EXPECT_EQ(item("menu" + grid + '1').image, grid + "a.png");
        }
    }
    EXPECT_EQ(backgrounds["horoskop"],
              std::set<QString>({"tlo7_1.jpg", "tlo7_2.jpg", "tlo7_4.jpg", "tlo7_5.jpg"}));
    EXPECT_EQ(backgrounds["chinski"].size(), 5U);
}

TEST_F(Navigation, TheDateHeaderIsEnglishInAnyLocaleAndHasThreeLayouts)
{
    // Each expected string lists the four text boxes in order as text and centre. The three
    // layouts are steps of 40, 50 and 50 at x 350, even steps of 50 at x 240, and even steps of 40
    // at x 330 with the day number before the month.
    const std::pair<const char *, const char *> cases[] = {
        {"horoskop_dzienny_lew", "Sunday 350,25 / March 350,65 / 09 350,115 / 2025 350,165"},
        {"dominowylosowany", "Sunday 350,35 / March 350,75 / 09 350,125 / 2025 350,175"},
        {"fusy", "Sunday 240,35 / March 240,85 / 09 240,135 / 2025 240,185"},
        {"horoskop_dzienny_kon", "Sunday 330,25 / 09 330,65 / March 330,105 / 2025 330,145"},
    };
    phone.setDate({2025, 3, 9});
    // A header formatted with the default locale would now show Arabic names, and the comparison
    // would fail.
    QLocale::setDefault(QLocale("ar_EG"));
    for (const auto &[scene, expected] : cases) {
        phone.go(scene);
        QStringList lines;
        for (const char *name : {"textBox1", "textBox2", "textBox3", "textBox4"}) {
            const Item line = item(name);
            lines << QString("%1 %2,%3")
                         .arg(line.text)
                         .arg(line.box.center().x())
                         .arg(line.box.center().y());
        }
        EXPECT_EQ(lines.join(" / "), expected);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow. The checks above are EXPECTs because a failed ASSERT would return before this line.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Navigation, TheOldHomeScreenActsSilentlyOnPressAndRemovesHiddenScenes)
{
    open("horoskop_dzienny_lew");
    open("horoskop_dzienny_kon");
    open("home");
    // The first reading, hidden since the second one opened, is gone, while the one just left is
    // still loaded.
    EXPECT_EQ(loaded(), QStringList({"home", "horoskop_dzienny_kon"}));

    tapAndWait(QPointF(40, 475));
    EXPECT_EQ(phone.scene(), "home");
    // There is no matching release: the press alone must change the scene, at once and without a
    // click.
    phone.down({90, 290});
    EXPECT_EQ(phone.scene(), "ciasteczko");
    EXPECT_EQ(phone.clicks(), 0);
}

} // namespace
