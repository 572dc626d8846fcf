/*
 * Registers one screen per zodiac sign with its I Ching reading for the day. The constructor takes
 * the date and looks up the record for that sign and date; create() only lays out what is stored,
 * so the date header and the texts belong to the same day. The heading, picture and date stand
 * still, while the drawn figure and its explanations share a scroll view.
 */
#include "platform/controls/image_button.h"
#include "readings/iching.h"
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/date_header.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

namespace velmora {
namespace {

/// A sign's hexagram of the day, drawn and explained. It keeps the date on which it was loaded.
class IChingSignScene final : public Screen {
public:
    IChingSignScene(App &app, SignKey sign)
        : Screen(app, OnLeaving::StayLoaded)
        , m_sign(sign)
        , m_today(app.today())
        , m_record(iChingRecord(sign, m_today))
    {}

    void create(Group &view) override
    {
        addCloudySky(view);
        addBottomMenuBar(view, app());
        view.addImage("znak1", m_sign.largePicture(), {150, 90}, {250, 250});
        addDateHeader(view, m_today, DateHeaderLayout::RightDayFirst);
        addCentredText(view, "textBox5", "Your Daily I-Ching Horoscope:", 200, 28, Qt::yellow);

        TextScrollView &scrollView = addTextScrollView(view, 250, 424);
        scrollView.content().add<ImageButton>("karta1", Faces::still(m_record.obrazekiching),
                                              QPointF(240, 80), QSizeF(160, 160));
        // The picture is added straight to the content, so the text position has to be moved past
        // it by hand. Centred on 80 and 160 high, it ends at 160, which leaves a gap of 20.
        scrollView.continueAt(180);
        scrollView.addCentredParagraph("paragraph", {m_record.opis1}, 239);
        scrollView.addCentredParagraph("paragraph0", {m_record.opis2}, 239);
        scrollView.addCentredParagraph("paragraph1", {m_record.opis3}, 230);
        scrollView.addParagraph("paragraph2", {m_record.opis4});
        scrollView.addCentredParagraph("paragraph3", {m_record.interpretacja}, 230);
        scrollView.addParagraph("paragraph4", {m_record.interpretacja1});
    }

private:
    SignKey m_sign;
    // Must stay declared before m_record: members are initialised in the order of declaration, and
    // the record is looked up with this date.
    QDate m_today;
    IChingDayRecord m_record;
};

} // namespace

void addIChingSignScenes(Catalogue &catalogue)
{
    for (const SignKey &sign : signKeys)
        catalogue.add<IChingSignScene>(sceneName::iChing(sign), sign);
}

} // namespace velmora
