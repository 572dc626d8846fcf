#pragma once

#include "platform/display/display_object.h"

#include <QTextLayout>

namespace velmora {

/// Which point of a text stands at its position.
enum class Anchor { Centre, Left, TopLeft };

struct TextStyle {
    qreal size = 26;
    QColor colour = Qt::white;
    qreal width = 0; ///< the width to wrap to; 0 keeps the text on one line
    Anchor anchor = Anchor::Centre;
    bool justified = false; ///< otherwise the lines are centred on each other
};

/// A paragraph in the system font. Its box is that of its lines, not of the width it may wrap to.
class Text final : public DisplayObject {
public:
    Text(DisplayObject &parent, const QString &text, QPointF position, const TextStyle &style);

    QString text() const { return m_layout.text(); }
    qreal size() const { return m_style.size; }
    QColor colour() const { return m_style.colour; }
    void setColour(QColor colour);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    // Each of these breaks the text into lines and returns the box that they fill.
    QRectF layOutCentred();
    QRectF layOutJustified();
    QRectF breakLines(qreal width);

    TextStyle m_style;
    QTextLayout m_layout;
    QPointF m_layoutOrigin;
};

} // namespace velmora
