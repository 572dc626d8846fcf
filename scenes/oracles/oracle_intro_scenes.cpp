/*
 * Registers the opening pages of eight oracles, all shown by one class and described by one table.
 * A row gives the page's name, the scene its picture leads to, the layout, and what a visit sets
 * off. That last setting is used at two moments: the constructor counts the visit, and show() runs
 * the rate check once the page is on display.
 */
#include "app/adverts.h"
#include "app/rate_check.h"
#include "readings/table.h"
#include "scenes/catalogue.h"
#include "src/date_header.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

/// What a visit sets off besides showing the scene.
enum class Visit { Free, Counted, CountedAndRateChecked };

struct OracleIntro {
    // Also the first part of the wording keys: "tarot" reads "tarot.introduction" and
    // "tarot.instruction". A renamed scene needs its wording renamed as well.
    const char *scene;
    // Leads straight to the answer, except for "domino", where a tile is picked first.
    const char *next;
    Visit visit;
    const char *background;
    const char *picture;
    QSizeF pictureSize;
    // The three heights have to leave room for one another. For "biedronka" the picture is 250
    // high and centred on 450, so it fills 325 to 575, between the texts at 280 and 630.
    qreal introductionY;
    qreal pictureY;
    qreal instructionY;
};

// clang-format off
constexpr std::array<OracleIntro, 8> intros{{
    {"biedronka", "biedronkawylosowany", Visit::CountedAndRateChecked,
     "tlo26_1.jpg", "biedronka1",    {250, 250}, 280, 450, 630},
    {"chien_tung", "chien_tung_wylosowany", Visit::CountedAndRateChecked,
     "tlo10.jpg",   "chien",         {220, 168}, 310, 500, 650},
    {"ciasteczko", "ciasteczkowylosowane", Visit::CountedAndRateChecked,
     "tlo10.jpg",   "ciastko",       {320, 240}, 250, 440, 600},
    {"ciasteczkomilosne", "ciasteczkomilosnewylosowane", Visit::CountedAndRateChecked,
     "tlo20_1.jpg", "ciastko",       {320, 240}, 280, 480, 640},
    {"domino", "domino_klocki", Visit::Counted,
     "tlo25_1.jpg", "kostka_domino", {270, 176}, 260, 460, 635},
    {"fusy", "fusywylosowany", Visit::Counted,
     "tlo24_1.jpg", "herbata",       {260, 249}, 280, 475, 640},
    {"geomancja", "geomancja_wylosowany", Visit::CountedAndRateChecked,
     "tlo42_1.jpg", "geomancy",      {386, 145}, 310, 500, 650},
    {"tarot", "tarot_wylosowany", Visit::Free,
     "tlo7_1.jpg",  "tarot_back",    {150, 250}, 275, 475, 645},
}};
// clang-format on

/// Introduces an oracle under today's date, with one large picture that consults it.
class OracleIntroScene final : public Screen {
public:
    OracleIntroScene(App &app, const OracleIntro &intro)
        : Screen(app, OnLeaving::RemoveHidden), m_intro(intro)
    {
        // Testing against Free lets both other values count, so CountedAndRateChecked includes
        // what Counted does.
        if (intro.visit != Visit::Free)
            InterstitialPacing::countVisit(app);
    }

    void create(Group &view) override
    {
        // Held as a QString so that the key endings can be appended with +, which two plain C
        // strings do not allow.
        const QString scene = m_intro.scene;
        addBackground(view, m_intro.background);
        addBottomMenuBar(view, app());
        addSceneButton(view, app(),
                       {"znak1aa",
                        Faces::of(m_intro.picture),
                        {240, m_intro.pictureY},
                        m_intro.pictureSize,
                        m_intro.next});
        addDateHeader(view, app().today(), DateHeaderLayout::CentredColumn);
        addCentredText(view, "textBox5", wording(scene + ".introduction"), m_intro.introductionY,
                       28);
        addCentredText(view, "textBox6", wording(scene + ".instruction"), m_intro.instructionY, 28);
    }

    void show(Phase phase) override
    {
        // Rows marked Counted, such as "fusy", stop at the count and never start the check.
        if (phase == Phase::Did && m_intro.visit == Visit::CountedAndRateChecked)
            runRateCheck(app());
    }

private:
    OracleIntro m_intro;
};

} // namespace

void addOracleIntroScenes(Catalogue &catalogue)
{
    for (const OracleIntro &intro : intros)
        catalogue.add<OracleIntroScene>(intro.scene, intro);
}

} // namespace velmora
