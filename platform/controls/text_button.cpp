/*
 * Shows a label on a capsule and swaps their colours while pressed. The pressed flag set in
 * setPressed also decides, at the next paint, which fill the capsule gets.
 */
#include "platform/controls/text_button.h"

#include "platform/display/look.h"

namespace velmora {

TextButton::TextButton(DisplayObject &parent, const QString &label, QPointF centre, QSizeF size,
                       const TextButtonStyle &style)
    : DisplayObject(parent)
    , m_style(style)
    , m_label(new Text(*this, label, {}, {.size = style.size, .colour = style.colour}))
{
    placeByCentre(centre, size);
}

void TextButton::setPressed(bool pressed)
{
    m_pressed = pressed;
    m_label->setColour(pressed ? Qt::black : m_style.colour);
    update();
}

void TextButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // At rest an unframed button is its label alone, which is a child and paints itself.
    if (!m_pressed && !m_style.framed)
        return;
    const QColor fill = m_pressed ? m_style.colour : look::withAlpha(look::night, 0.6);
    // A radius of half the height turns the short ends into half circles.
    paintPlate(*painter, height() / 2, fill, m_style.colour);
}

} // namespace velmora
