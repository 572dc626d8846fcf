/*
 * Builds groups, under a parent or directly on the stage, that paint nothing but their children.
 */
#include "platform/display/group.h"

namespace velmora {

Group::Group(DisplayObject &parent) : DisplayObject(parent)
{
    setFlag(ItemHasNoContents);
}

Group::Group(Stage &stage, Layer layer) : DisplayObject(stage)
{
    setFlag(ItemHasNoContents);
    setLayer(layer);
}

} // namespace velmora
