/*
 * Fills the sky from a fixed table of clouds and moves each one with the world. Clouds adds them
 * farthest layer first, and lookOf picks colour, opacity and picture from the layer and the place
 * within it. From then on each Cloud listens for MC_MOVED by itself, drifts and wraps; Clouds
 * keeps references only to pass on the two switches for the end of a battle.
 */
#include "world/Clouds.h"

#include "app/Global.h"
#include "app/Root.h"

#include <string>

namespace qv {
namespace {

struct CloudPlace {
    double size;
    double x;
    double y;
};

// clang-format off
// Farthest layer first.
const std::array<std::vector<CloudPlace>, 8> CLOUDS_XY_ARR{{
    {{0.34, -105, 152}, {0.34, -65, -46}, {0.34, -251, -142}, {0.34, 132, 247}, {0.34, -24, -239},
     {0.34, 81, 49}, {0.34, 196, -196}, {0.34, -187, 331}, {0.34, 97, -332}, {0.34, 245, 110}},
    {{0.5, 37, -101}, {0.5, -106, 44}, {0.5, 116, 111}, {0.5, -66, 273}, {0.5, 125, -281},
     {0.5, -206, -221}, {0.5, 289, -11}, {0.5, -277, 184}, {0.5, 237, 340}},
    {{0.64, 80, -262}, {0.64, -145, -142}, {0.64, 235, -52}, {0.64, -75, 74}, {0.64, 49, 220},
     {0.64, -282, 319}},
    {{0.8, -211, -253}, {0.8, 159, 25}, {0.79, -102, -89}, {0.79, -243, 86}, {0.79, -119, 279},
     {0.79, 293, 182}, {0.79, 194, -196}, {0.79, 107, -349}},
    {{0.94, 136, -54}, {0.94, -99, 116}, {0.94, 333, 188}, {0.94, -295, -149}, {0.94, 159, -272},
     {0.94, -98, 339}},
    {{1, -124, -272}, {1, -169, 174}, {1, 24, 364}, {1, 38, -11}, {1, 348, -199}, {1, 291, 219}},
    {{1.25, 167, -304}, {1.25, -336, -82}, {1.25, 96, 113}, {1.25, -336, 302}},
    {{1.39, 102, -155}, {1.39, -137, -372}, {1.39, -257, 42}, {1.39, 157, 219}},
}};
// clang-format on

// They fill the ends of a long screen.
constexpr std::array<CloudPlace, 4> CLOUDS_XY_ADD_ARR{
    {{0.74, 122, -400}, {0.89, 185, 380}, {0.64, -82, 400}, {0.9, -14, -430}}};

constexpr int CLOUD_TYPES = 3;
constexpr std::size_t WHITE_CLOUD = 2; // its place in every second layer
constexpr std::size_t FIRST_SHARP_LAYER = 5;

Cloud::Look lookOf(Palette palette, std::size_t layer, std::size_t place) {
    // Places 0, 1, 2, 3 give types 1, 2, 0, 1, so neighbours in the table differ.
    const int typeID = static_cast<int>(place + 1) % CLOUD_TYPES;
    // By day the third cloud of layers 1, 3, 5 and 7 is white; in 5 and 7 it also uses the picture
    // of scale 3.
    if (layer % 2 == 1 && place == WHITE_CLOUD && palette != Palette::Night)
        return {.color = WHITE,
                .kAlpha = 0.9,
                .typeID = typeID,
                .textureScale = layer >= FIRST_SHARP_LAYER ? 3 : 1};
    const bool isNearest = layer + 1 == CLOUDS_XY_ARR.size();
    return {.color = Root::colorsOf(palette).clouds, .kAlpha = isNearest ? 0.7 : 1, .typeID = typeID};
}

const Texture& textureOf(const Cloud::Look& look) {
    return Root::assetsGame->texture("cloud" + std::to_string(look.typeID) + "_x" +
                                     std::to_string(look.textureScale));
}

} // namespace

// The power narrows the spread of speeds: size 0.34 moves at about 0.42 of the world's shift and
// size 1.39 at about 0.99.
Cloud::Cloud(double size, Point start, const Look& look)
    : Image(textureOf(look), look.color), kSpeed(std::pow(size, 0.6) * 0.81) {
    centrePivot();
    // Size 1 enlarges an _x1 picture 3 times and leaves an _x3 picture at 1.
    setScale(size * 3 / look.textureScale);
    // Smaller clouds are fainter. In the nearest layer a tinted cloud gets 0.7 * 1.39, about 0.97.
    alpha = look.kAlpha * size;
    moveTo(start);
    // Measured once, after setScale: a later change of scale would leave the wrapping distances
    // out of date.
    cloudHalfWidth = whole(width() / 2);
    cloudHalfHeight = whole(height() / 2);
    subscribe<&Cloud::followWorld>(MC_MOVED);
}

// This subscribes drift alone, so a cloud that the pan carries out wraps only at the next
// MC_MOVED.
void Cloud::addOnGameMovedListener() {
    subscribe<&Cloud::drift>(GAME_MOVED);
}

void Cloud::followWorld(const MCMovedData& shift) {
    drift(shift);

    // Half the screen plus half the cloud, so a cloud is wholly out of sight when it jumps. It
    // lands exactly on the opposite limit, and the strict comparisons keep it from jumping
    // straight back.
    const int reachX = global.halfStageWidth + cloudHalfWidth;
    if (x < -reachX)
        x = reachX;
    else if (x > reachX)
        x = -reachX;

    const int reachY = global.halfStageHeight + cloudHalfHeight;
    // Only the way out over the top is closed by the flag; a cloud that leaves at the bottom still
    // comes in at the top.
    if (y < -reachY && !isEndOfShuffle)
        y = reachY;
    else if (y > reachY)
        y = -reachY;
}

Clouds::Clouds(Palette colorID) {
    const auto addCloud = [this](const CloudPlace& place, const Cloud::Look& look) {
        clouds.push_back(add<Cloud>(place.size, Point{place.x, place.y}, look));
    };
    if (global.screenRatio == ScreenRatio::Long)
        for (const CloudPlace& place : CLOUDS_XY_ADD_ARR)
            addCloud(place, {.color = Root::colorsOf(colorID).clouds, .typeID = 1});
    for (std::size_t layer = 0; layer < CLOUDS_XY_ARR.size(); ++layer)
        for (std::size_t i = 0; i < CLOUDS_XY_ARR[layer].size(); ++i)
            addCloud(CLOUDS_XY_ARR[layer][i], lookOf(colorID, layer, i));
}

void Clouds::addOnGameMovedListener() {
    for (const Ref<Cloud>& cloud : clouds)
        cloud->addOnGameMovedListener();
}

void Clouds::toggleIsEndOfShuffle() {
    for (const Ref<Cloud>& cloud : clouds)
        cloud->toggleIsEndOfShuffle();
}

} // namespace qv
