/*
 * Registers two screens for each zodiac sign, one per kind of profile, with a single class. The
 * sign decides the picture, the name in the title and the hub that the back button returns to; the
 * kind of profile decides the wording of the title and, with the sign, the paragraphs.
 */
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

namespace velmora {
namespace {

/// The portrait of a sign, in itself or as a friend.
class ProfileScene final : public Screen {
public:
    ProfileScene(App &app, SignKey sign, Profile profile)
        : Screen(app, OnLeaving::StayLoaded), m_sign(sign), m_profile(profile)
    {}

    void create(Group &view) override
    {
        // The marker is filled in below with the sign's name, giving for example "Aries: Zodiac
        // Profile". Every value other than Zodiac gets the friendship title, so a third kind would
        // need a case of its own.
        const QString title =
            m_profile == Profile::Zodiac ? "%1: Zodiac Profile" : "%1: Friendship Profile";
        addCloudySky(view);
        addBackMenuBar(view, app(),
                       {.backTarget = sceneName::hub(m_sign), .chineseLightsUp = true});
        view.addImage("znak1", m_sign.largePicture(), {240, 100}, {250, 250});
        addCentredText(view, "title", title.arg(m_sign.englishName), 216, 30, Qt::yellow);
        addDivider(view, "divider", 252);

        TextScrollView &scrollView = addTextScrollView(view, 270, 416);
        for (const QString &paragraph : profileParagraphs(m_profile, m_sign))
            scrollView.addParagraph("paragraph", {paragraph});
    }

private:
    SignKey m_sign;
    Profile m_profile;
};

} // namespace

void addProfileScenes(Catalogue &catalogue)
{
    for (const SignKey &sign : signKeys) {
        for (const Profile profile : {Profile::Zodiac, Profile::Friendship})
            catalogue.add<ProfileScene>(sceneName::profile(sign, profile), sign, profile);
    }
}

} // namespace velmora
