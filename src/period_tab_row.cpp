/*
 * Adds three text tabs at fixed places. A tab's period supplies its label, picks its scene from
 * row.targets by numeric value, and has it framed when it equals row.shown.
 */
#include "src/period_tab_row.h"

#include "platform/controls/text_button.h"
#include "src/utils.h"

namespace velmora {
namespace {

struct Tab {
    Period period;
    qreal x;
    qreal width;
};

constexpr std::array<Tab, 3> tabs{{
    {Period::Daily, 80, 100},
    {Period::Weekly, 225, 140},
    {Period::Monthly, 390, 140},
}};

constexpr QColor violet{192, 93, 192};

} // namespace

void addPeriodTabRow(Group &view, App &app, const PeriodTabRow &row)
{
    // Holds app by reference, so app must outlive the tabs.
    const auto openTab = [&app](const QString &name) {
        app.playClick();
        app.scenes.gotoScene(name, SceneManager::standardFade, {{"levelConfig", name}});
    };
    for (const Tab &tab : tabs) {
        const QString label = periodName(tab.period);
        const TextButtonStyle style{
            .size = 32, .colour = violet, .framed = tab.period == row.shown};
        auto &button = view.add<TextButton>("open" + label + "Tab", label, QPointF(tab.x, 215),
                                            QSizeF(tab.width, 50), style);
        // The framed tab is wired like the others, so its target must be filled in too.
        utils::click(button, utils::curry1(openTab, row.targets.at(size_t(tab.period))));
    }
}

} // namespace velmora
