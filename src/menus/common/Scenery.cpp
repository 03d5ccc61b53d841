/*
 * Small builders that create a node under a given parent, place it and return it for further
 * changes. The order of calls is therefore the order of painting.
 */
#include "menus/common/Scenery.h"

#include "app/Global.h"
#include "menus/common/GameImage.h"
#include "menus/common/MenuImage.h"

namespace qv {

Ref<Node> addLayer(Node& parent, Point origin) {
    Ref<Node> layer = parent.add<Node>();
    layer->moveTo(origin);
    return layer;
}

Ref<Quad> addBlock(Node& parent, Rect area, Color color) {
    Ref<Quad> block = parent.add<Quad>(area.width, area.height, color);
    block->moveTo({area.x, area.y});
    return block;
}

Ref<Quad> addBand(Node& parent, double top, double bottom, Tint topTint, Tint bottomTint, double overhang) {
    const double halfWidth = global.halfStageWidth + overhang;
    // With a half stage of 200 and an overhang of 10, the band starts at -210 and is 420 px wide.
    Ref<Quad> band = addBlock(parent, {-halfWidth, top, 2 * halfWidth, bottom - top});
    band->setVerticalGradient(topTint, bottomTint);
    return band;
}

Ref<Quad> addPicture(Node& parent, Point corner, std::string_view name, Color tint) {
    Ref<Quad> picture = parent.add<MenuImage>(name, tint);
    picture->moveTo(corner);
    return picture;
}

Ref<Node> addBothHalves(Node& parent, std::string_view rightHalf, Color tint, double overlap) {
    Ref<Node> pair = parent.add<Node>();
    pair->add<GameImage>(rightHalf, tint);
    const Ref<Node> leftHalf = pair->add<GameImage>(rightHalf, tint);
    leftHalf->scaleX = -1;
    // The flipped half extends leftwards from its x, so an overlap of 2 lays it over the first 2
    // px of the right half.
    leftHalf->x = overlap;
    return pair;
}

} // namespace qv
