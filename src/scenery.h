#pragma once

#include "platform/display/group.h"

#include <QRandomGenerator>

namespace velmora {

/// The background of nearly every reading.
inline constexpr const char *nightSky = "tlo3.jpg";

void addBackground(Group &view, const QString &file);
/// One of the files, each as likely as the next.
void addDrawnBackground(Group &view, QRandomGenerator &random, const QStringList &files);
/// A background with the drifting clouds over it.
void addCloudySky(Group &view, const QString &file = nightSky);

/// A fine line across the whole screen.
void addDivider(Group &view, const QString &name, qreal y);

/// A text whose lines are centred on the screen, and which grows equally above and below `y`.
void addCentredText(Group &view, const QString &name, const QString &text, qreal y, qreal size,
                    QColor colour = Qt::white, qreal width = 460);

/// One white line, placed by its left end.
void addLabel(Group &view, const QString &name, const QString &text, QPointF left, qreal size);

} // namespace velmora
