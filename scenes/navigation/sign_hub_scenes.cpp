/*
 * Registers one page per zodiac sign, with four buttons that lead to its daily traditional and
 * love horoscopes and to its two profiles. The buttons are built anew for each sign because their
 * targets depend on it, while the captions are the same for all signs and come from a constant
 * table. Button names and targets are set in one place, caption positions in another.
 */
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/date_header.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

struct Label {
    const char *text;
    QPointF left;
};

// Captions belong to their buttons by position alone, so moving a button in sectionsOf() means
// moving its caption too. The upper buttons, centred on 400 and 170 high, end at 485, and their
// captions stand at 475. The lower captions take two lines each.
constexpr std::array<Label, 6> labels{{
    {"Traditional", {78, 475}},
    {"Love", {313, 475}},
    {"Zodiac", {100, 645}},
    {"Profile", {102, 675}},
    {"Friendship", {278, 645}},
    {"Profile", {300, 675}},
}};

std::array<SceneButton, 4> sectionsOf(SignKey sign)
{
    using namespace sceneName;
    constexpr QSizeF size{170, 170};
    return {{
        {"tradycyjnya1",
         Faces::of(sign.gridPicture()),
         {140, 400},
         size,
         traditional(sign, Period::Daily)},
        {"milosnya1", Faces::of("milosny"), {340, 400}, size, love(sign, Period::Daily)},
        {"ogolnya1", Faces::of("ogolny"), {140, 570}, size, profile(sign, Profile::Zodiac)},
        {"przyjazna1", Faces::of("przyjazn"), {340, 570}, size, profile(sign, Profile::Friendship)},
    }};
}

/// The page of one zodiac sign, from which its four readings are reached.
class SignHubScene final : public Screen {
public:
    SignHubScene(App &app, SignKey sign) : Screen(app, OnLeaving::StayLoaded), m_sign(sign) {}

    void create(Group &view) override
    {
        addBackground(view, "tlo2.jpg");
        view.addImage("znak1", m_sign.largePicture(), {150, 100}, {290, 290});
        for (const SceneButton &section : sectionsOf(m_sign))
            addSceneButton(view, app(), section);
        addBottomMenuBar(view, app());
        // The date is read when the view is created, not when the scene is constructed.
        addDateHeader(view, app().today(), DateHeaderLayout::RightMonthFirst);
        addCentredText(view, "textBox5",
                       "Daily Horoscopes, Weekly Horoscopes, Monthly Horoscopes. ", 270, 32);
        // Numbering the names keeps the two "Profile" labels apart.
        for (int number = 1; const Label &label : labels)
            addLabel(view, QString("mytext%1").arg(number++), label.text, label.left, 26);
    }

private:
    SignKey m_sign;
};

} // namespace

void addSignHubScenes(Catalogue &catalogue)
{
    for (const SignKey &sign : signKeys)
        catalogue.add<SignHubScene>(sceneName::hub(sign), sign);
}

} // namespace velmora
