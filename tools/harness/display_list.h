#pragma once

#include "platform/scene_manager.h"

#include <QJsonObject>

namespace velmora {

/// One object of the display list as it stands at some moment.
struct Item {
    QString kind; ///< text, image, rect, bar, scroll or wheel
    QString name;
    QRectF box; ///< in content units
    bool scrolls = false;

    QString text = {};
    qreal size = 0;
    QColor colour = {};
    QString image = {};
    QString pressedImage = {}; ///< empty unless it is a button
    qreal value = 0;

    QJsonObject toJson() const;
};

/// The current scene's objects and then the overlay's, from back to front.
QList<Item> itemsShown(const SceneManager &scenes);

} // namespace velmora
