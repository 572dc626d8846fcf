#pragma once

#include "platform/display/display_object.h"

namespace velmora {

/// A picture from assets/, placed by its centre.
class Image : public DisplayObject {
public:
    Image(DisplayObject &parent, QString file, QPointF centre, QSizeF size);

    const QString &file() const { return m_file; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

protected:
    void setFile(const QString &file);

private:
    QString m_file;
};

} // namespace velmora
