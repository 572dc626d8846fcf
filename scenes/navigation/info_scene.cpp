/*
 * Registers the scene "info", which has a fixed head and a scrolling body. The head shows the
 * icon, name and version from the application's metadata. The body takes one heading and one
 * paragraph from each row of the "info" table, so sections are added or reordered there and not in
 * the code.
 */
#include "platform/display/look.h"
#include "readings/table.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

namespace velmora {
namespace {

/// What the app is, what it keeps, and what it is made with.
class InfoScene final : public Screen {
public:
    explicit InfoScene(App &app) : Screen(app, OnLeaving::RemoveHidden) {}

    void create(Group &view) override
    {
        const auto &metadata = application.metadata;
        addBackground(view, nightSky);
        view.addImage("icon", appIcon, {134, 76}, {100, 100});
        view.addText("name", metadata.appName, {206, 60},
                     {.size = 46, .colour = look::paleGold, .anchor = Anchor::Left});
        // Both markers are filled in a single call, so a percent sign inside the first text could
        // not be mistaken for the second marker.
        addLabel(view, "version",
                 QString("Version %1 (%2)").arg(metadata.appVersion, metadata.build), {208, 104},
                 20);
        addDivider(view, "divider", 152);
        addBottomMenuBar(view, app());

        TextScrollView &scrollView = addTextScrollView(view, 172, 512);
        for (const Row &section : readTable("info")) {
            scrollView.addCentredParagraph(
                "heading", {.text = section.text("heading"), .fillColor = look::gold},
                TextScrollView::screenCentre);
            // Keeps a heading close to its own paragraph.
            scrollView.continueAt(scrollView.textBottom() + 8);
            scrollView.addParagraph("paragraph",
                                    {.text = section.text("paragraph"), .fontSize = 22});
        }
    }
};

} // namespace

void addInfoScene(Catalogue &catalogue)
{
    catalogue.add<InfoScene>("info");
}

} // namespace velmora
