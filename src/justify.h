#pragma once

#include "platform/display/group.h"

namespace velmora::justify {

struct Options {
    QString text;
    qreal maxWidth = 460;
    qreal fontSize = 26;
    QColor fillColor = Qt::white;
};

/// A paragraph in the system font whose lines, all but the last, span the full width. It stands
/// with its top left corner at the parent's origin.
inline Text &justifyFull(Group &parent, const QString &name, const Options &options)
{
    return parent.addText(
        name, options.text, {},
        {options.fontSize, options.fillColor, options.maxWidth, Anchor::TopLeft, true});
}

} // namespace velmora::justify
