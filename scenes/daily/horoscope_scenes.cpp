#include "scenes/catalogue.h"
#include "scenes/daily/traditional_details.h"
#include "scenes/scene_names.h"
#include "src/date_header.h"
#include "src/menu_bars.h"
#include "src/period_tab_row.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

/// What a family's daily scene does with the shared database when it loads.
enum class DatabaseStep { ExecuteTablefill, LogVisit };

struct Family {
    const char *texts;   ///< its folder in texts/
    const char *heading; ///< %1 stands for the period
    Qt::GlobalColor headingColour;
    qreal pictureSide;
    qreal scrollTop;
    qreal scrollHeight; ///< down to the menu bar
    DatabaseStep databaseStep;
};

// clang-format off
constexpr Family traditional{"traditional", "Your %1 Horoscope:",         Qt::yellow,  250, 310, 376,
                             DatabaseStep::ExecuteTablefill};
constexpr Family love       {"love",        "Your %1 Love Horoscope:",    Qt::magenta, 250, 310, 376,
                             DatabaseStep::LogVisit};
constexpr Family chinese    {"chinese",     "Your %1 Chinese Horoscope:", Qt::green,   200, 300, 384,
                             DatabaseStep::ExecuteTablefill};
// clang-format on

/// A traditional day gives up the foot of its scroll view to the lucky numbers.
constexpr qreal scrollHeightAboveNumbers = 280;

/// One sign or animal in one family.
struct Member {
    Family family;
    QString key;
    QString picture;
    std::array<QString, periods.size()> scenes;
    std::optional<BackMenuBar> backBar = {}; ///< without it, the scenes carry the bottom menu bar
    std::optional<SignKey> dayRecords = {};  ///< the sign whose records go with the daily text
};

/// The written horoscope of a day, a week or a month. It keeps the date on which it was loaded.
class HoroscopeScene final : public Screen {
public:
    HoroscopeScene(App &app, Member member, Period period)
        : Screen(app, OnLeaving::StayLoaded)
        , m_member(std::move(member))
        , m_period(period)
        , m_today(app.today())
    {
        const PeriodTexts texts(m_member.family.texts, m_member.key, period);
        m_lotsOfText = texts.forDate(m_today);
        if (period != Period::Daily)
            return;
        if (m_member.dayRecords)
            m_record = traditionalRecord(*m_member.dayRecords, m_today);
        if (m_member.family.databaseStep == DatabaseStep::LogVisit) {
            app.db.logVisit(texts.row(1), texts.row(2));
        } else {
            app.db.open();
            app.db.execute(app.tablefill);
        }
    }

    void create(Group &view) override
    {
        const Family &family = m_member.family;
        addCloudySky(view);
        if (m_member.backBar)
            addBackMenuBar(view, app(), *m_member.backBar);
        else
            addBottomMenuBar(view, app());
        view.addImage("znak1", m_member.picture, {150, 90},
                      {family.pictureSide, family.pictureSide});
        addDateHeader(view, m_today, DateHeaderLayout::RightDayFirst);
        addCentredText(view, "textBox5", QString(family.heading).arg(periodName(m_period)), 270, 28,
                       family.headingColour);
        if (m_record)
            addLuckyNumbers(view, *m_record);
        addPeriodTabRow(view, app(), {m_member.scenes, m_period});

        TextScrollView &scrollView = addTextScrollView(
            view, family.scrollTop, m_record ? scrollHeightAboveNumbers : family.scrollHeight);
        scrollView.addParagraph("paragraph", {m_lotsOfText});
        if (m_record)
            addDayDetails(scrollView, *m_record);
    }

private:
    Member m_member;
    Period m_period;
    QDate m_today;
    QString m_lotsOfText;
    std::optional<TraditionalDayRecord> m_record;
};

template<typename Key>
std::array<QString, periods.size()> scenesOf(Key key, QString (*nameOf)(Key, Period))
{
    return {nameOf(key, Period::Daily), nameOf(key, Period::Weekly), nameOf(key, Period::Monthly)};
}

void addMember(Catalogue &catalogue, const Member &member)
{
    for (const Period period : periods)
        catalogue.add<HoroscopeScene>(member.scenes.at(size_t(period)), member, period);
}

} // namespace

void addHoroscopeScenes(Catalogue &catalogue)
{
    for (const SignKey &sign : signKeys) {
        const QString hub = sceneName::hub(sign);
        addMember(catalogue, {traditional, sign.key, sign.largePicture(),
                              scenesOf(sign, sceneName::traditional), BackMenuBar{hub}, sign});
        addMember(catalogue, {love, sign.key, sign.largePicture(), scenesOf(sign, sceneName::love),
                              BackMenuBar{.backTarget = hub, .chineseLightsUp = true}});
    }
    for (const AnimalKey &animal : animalKeys)
        addMember(catalogue, {chinese, animal.key, animal.dailyPicture(),
                              scenesOf(animal, sceneName::chinese)});
}

} // namespace velmora
