/*
 * Flattens the display tree into plain records that scripts and tests can read. itemsShown() takes
 * the groups the scene manager shows, collect() walks down each of them, and describe() chooses a
 * kind by the dynamic type of the object. All records land in one list, in the order of the walk.
 * Item::toJson() then writes a record with the fields that suit its kind.
 */
#include "tools/harness/display_list.h"

#include "platform/controls/date_wheel.h"
#include "platform/controls/image_button.h"
#include "platform/controls/scroll_view.h"
#include "platform/display/rectangle.h"
#include "src/progress_bar.h"

namespace velmora {
namespace {

/// Groups and the parts of controls have no kind, and are not listed.
Item describe(const DisplayObject &object)
{
    Item item{
        .kind = {},
        .name = object.objectName(),
        .box = object.mapRectToScene(object.box()),
        .scrolls = ScrollView::holding(object) != nullptr,
    };
    if (const auto *text = dynamic_cast<const Text *>(&object)) {
        item.kind = "text";
        item.text = text->text();
        item.size = text->size();
        item.colour = text->colour();
        if (item.name.isEmpty()) // the label of a text button
            item.name = object.parentObject()->objectName();
    } else if (const auto *image = dynamic_cast<const Image *>(&object)) {
        // An image button is an image too, so it is listed under this kind, and only its pressed
        // face tells it apart.
        item.kind = "image";
        item.image = image->file();
        if (const auto *button = dynamic_cast<const ImageButton *>(image))
            item.pressedImage = button->faces().pressed;
    } else if (const auto *rectangle = dynamic_cast<const Rectangle *>(&object)) {
        item.kind = "rect";
        item.colour = rectangle->colour();
    } else if (const auto *bar = dynamic_cast<const ProgressBar *>(&object)) {
        item.kind = "bar";
        item.value = bar->fraction();
    } else if (dynamic_cast<const ScrollView *>(&object)) {
        item.kind = "scroll";
    } else if (dynamic_cast<const DateWheel *>(&object)) {
        item.kind = "wheel";
    }
    return item;
}

void collect(const DisplayObject &object, QList<Item> &items)
{
    // An object without a kind is left out, but the walk still goes on to its children, so a text
    // deep inside plain groups is found.
    if (Item item = describe(object); !item.kind.isEmpty())
        items << std::move(item);
    // Qt returns children in stacking order, and their parent was added before them, which gives
    // the order from back to front. The cast is unchecked: every child in these trees has to be a
    // DisplayObject.
    for (const QGraphicsItem *child : object.childItems())
        collect(*static_cast<const DisplayObject *>(child), items);
}

} // namespace

QJsonObject Item::toJson() const
{
    QJsonObject json{
        {"kind", kind},     {"name", name},      {"x", box.x()},       {"y", box.y()},
        {"w", box.width()}, {"h", box.height()}, {"scrolls", scrolls},
    };
    if (kind == "text") {
        json["text"] = text;
        json["size"] = size;
    }
    // A default QColor is invalid, so an image gets no "color" at all. The name has the form
    // #rrggbb, without the alpha.
    if (colour.isValid())
        json["color"] = colour.name();
    if (kind == "image")
        json["image"] = image;
    if (kind == "bar")
        json["value"] = value;
    return json;
}

QList<Item> itemsShown(const SceneManager &scenes)
{
    QList<Item> items;
    for (const Group *group : scenes.groupsShown())
        collect(*group, items);
    return items;
}

} // namespace velmora
