#pragma once

#include "platform/display/image.h"
#include "platform/display/text.h"

namespace velmora {

/// The depths of the stage, from back to front.
enum class Layer { CurrentScene, LeavingScene, SceneFronts, Overlay, Advert };

/// Objects that move, fade and go together. Each one added lies in front of those before it.
/// A name says what an object is to whoever inspects the display list.
class Group : public DisplayObject {
public:
    explicit Group(DisplayObject &parent);
    Group(Stage &stage, Layer layer);

    void setLayer(Layer layer) { setZValue(int(layer)); }

    template<typename Object, typename... Arguments>
    Object &add(const QString &name, Arguments &&...arguments)
    {
        auto *object = new Object(*this, std::forward<Arguments>(arguments)...);
        object->setObjectName(name);
        return *object;
    }

    Image &addImage(const QString &name, const QString &file, QPointF centre, QSizeF size)
    {
        return add<Image>(name, file, centre, size);
    }

    Text &addText(const QString &name, const QString &text, QPointF position,
                  const TextStyle &style)
    {
        return add<Text>(name, text, position, style);
    }
};

} // namespace velmora
