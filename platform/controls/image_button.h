#pragma once

#include "platform/controls/button.h"
#include "platform/display/image.h"

namespace velmora {

/// The two pictures of a button.
struct Faces {
    QString normal;
    QString pressed;

    /// The usual pair: "home" gives "home.png" and "homea.png".
    static Faces of(const QString &stem) { return {stem + ".png", stem + "a.png"}; }
    /// One picture for both states.
    static Faces still(const QString &file) { return {file, file}; }
};

class ImageButton final : public Image, public Button {
public:
    ImageButton(DisplayObject &parent, Faces faces, QPointF centre, QSizeF size)
        : Image(parent, faces.normal, centre, size), m_faces(std::move(faces))
    {}

    const Faces &faces() const { return m_faces; }

    bool touch(const Touch &touch) override { return follow(*this, touch); }

private:
    void setPressed(bool pressed) override { setFile(pressed ? m_faces.pressed : m_faces.normal); }

    Faces m_faces;
};

} // namespace velmora
