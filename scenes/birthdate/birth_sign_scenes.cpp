/*
 * Shows the sign and reading that belong to a birthday, for two horoscopes that share one scene
 * class. The constructor reads the birthday from the app's hand-over and finds the sign, and
 * create() only lays out the result. The date must therefore be handed over before the scene is
 * made.
 */
#include "app/adverts.h"
#include "readings/birth_signs.h"
#include "scenes/birthdate/picked_date.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

#include <QDebug>

namespace velmora {
namespace {

// What sets one horoscope's result scene apart. The scene name must match the target given in the
// date input scenes.
struct Zodiac {
    const char *scene;
    std::optional<BirthSign> (*signOf)(DayKey);
    const char *title;
    const char *picture;
    qreal nameSize;
};

constexpr std::array<Zodiac, 2> zodiacs{{
    {"atlantydy_wyniki", atlantisSign, "Your Atlantis Horoscope", "atlantis.jpg", 34},
    {"horoskop_egipski_wynik", egyptianSign, "Your Egyptian Horoscope", "egypt.jpg", 38},
}};

/// The sign of the birthday that was handed over, with its reading.
class BirthSignScene final : public Screen {
public:
    BirthSignScene(App &app, const Zodiac &zodiac)
        : Screen(app, OnLeaving::RemoveHidden), m_zodiac(zodiac)
    {
        BannerAdvert::start(app);
        const BirthDateHandOver &date = app.handOver;
        // The month is in wynik and the day in wynik1, as handOverBirthday() writes them. The year
        // plays no part in the choice of sign and is only logged.
        m_sign = zodiac.signOf({.month = date.wynik.toInt(), .day = date.wynik1.toInt()});
        if (m_sign)
            qInfo().noquote() << date.wynik1 << date.wynik << date.wynik2 << m_sign->znak_zodiaku;
    }

    void create(Group &view) override
    {
        addCloudySky(view);
        addBottomMenuBar(view, app());
        view.addImage("znak1", m_zodiac.picture, {240, 160}, {300, 169});
        addCentredText(view, "textBox5", m_zodiac.title, 30, 30, Qt::yellow);
        // Without a sign the background, menu bar, picture and title still appear, with the notice
        // below them.
        if (!m_sign) {
            addMissingDateNotice(view);
            return;
        }
        addCentredText(view, "textBox6", m_sign->znak_zodiaku, 290, m_zodiac.nameSize, Qt::yellow);
        addTextScrollView(view, 330, 352).addParagraph("paragraph", {m_sign->lotsOfText});
    }

private:
    Zodiac m_zodiac;
    std::optional<BirthSign> m_sign;
};

} // namespace

// Each scene gets its own copy of its table entry.
void addBirthSignScenes(Catalogue &catalogue)
{
    for (const Zodiac &zodiac : zodiacs)
        catalogue.add<BirthSignScene>(zodiac.scene, zodiac);
}

} // namespace velmora
