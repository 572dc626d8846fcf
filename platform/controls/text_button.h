#pragma once

#include "platform/controls/button.h"
#include "platform/display/text.h"

namespace velmora {

struct TextButtonStyle {
    qreal size;
    QColor colour;
    bool framed; ///< whether its capsule shows at rest
};

/// A label on a capsule, placed by its centre. While pressed the capsule lights up in the label's
/// colour and the label turns black.
class TextButton final : public DisplayObject, public Button {
public:
    TextButton(DisplayObject &parent, const QString &label, QPointF centre, QSizeF size,
               const TextButtonStyle &style);

    bool touch(const Touch &touch) override { return follow(*this, touch); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    void setPressed(bool pressed) override;

    TextButtonStyle m_style;
    Text *m_label;
    bool m_pressed = false;
};

} // namespace velmora
