/*
 * Adds the scenery that scenes share, fixing places and sizes so that callers pass little more
 * than a name or file. The other background functions go through addBackground.
 */
#include "src/scenery.h"

#include "platform/content_area.h"
#include "src/drifting_clouds.h"

namespace velmora {

void addBackground(Group &view, const QString &file)
{
    view.addImage("background", file, contentCentre, contentArea.size());
}

void addDrawnBackground(Group &view, QRandomGenerator &random, const QStringList &files)
{
    // bounded leaves out its upper limit, so three files give 0 to 2; the list must not be empty.
    const QString &tlo = files.at(random.bounded(int(files.size()))); // "background"
    addBackground(view, tlo);
}

void addCloudySky(Group &view, const QString &file)
{
    addBackground(view, file);
    // Must follow the background, which would otherwise cover the clouds.
    view.add<DriftingClouds>("clouds");
}

void addDivider(Group &view, const QString &name, qreal y)
{
    view.addImage(name, "linia1.png", {160, y}, {800, 15});
}

void addCentredText(Group &view, const QString &name, const QString &text, qreal y, qreal size,
                    QColor colour, qreal width)
{
    view.addText(name, text, {contentCentre.x(), y}, {size, colour, width});
}

void addLabel(Group &view, const QString &name, const QString &text, QPointF left, qreal size)
{
    view.addText(name, text, left, {.size = size, .anchor = Anchor::Left});
}

} // namespace velmora
