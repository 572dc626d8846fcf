#pragma once

#include "app/app.h"
#include "platform/controls/image_button.h"

namespace velmora {

/// When a button sounds its one click. It changes scene on release either way.
enum class Click { OnPress, OnRelease };

/// A picture button that leads to another scene.
struct SceneButton {
    QString name;
    Faces faces;
    QPointF centre;
    QSizeF size;
    QString target;
    Click click = Click::OnRelease;
    Millis growth = 1000ms;
    qreal rise = 0; ///< how far below its place it starts
    Millis fade = SceneManager::standardFade;
};

/// The centre of a cell in a menu of three columns. Places are counted from 0, row by row.
inline QPointF threeToARow(int place, int firstRowY, int rowPitch)
{
    return QPoint(90 + 150 * (place % 3), firstRowY + rowPitch * (place / 3));
}

/// Adds the button at a tenth of its size and lets it grow into place. It works from the start.
void addSceneButton(Group &parent, App &app, const SceneButton &button);

} // namespace velmora
