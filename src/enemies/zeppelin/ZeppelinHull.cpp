/*
 * Assembles the airship from pictures and moves its mounted parts to suggest a roll. The
 * constructor adds the parts from back to front, and showRoll() then places them for each new
 * angle, always starting from their level offsets so that no error builds up. The adapters must be
 * placed before the fighters, whose upper and lower rows are measured from them.
 */
#include "enemies/zeppelin/ZeppelinHull.h"

#include "app/Root.h"
#include "enemies/zeppelin/ZeppelinEngine.h"
#include "enemies/zeppelin/ZeppelinTail.h"

namespace qv {
namespace {

// clang-format off
constexpr std::array<Point, ZeppelinHull::SPOTS> fightersDataArr{{
    {-129, -96}, {-34, -96}, {146, -96}, {241, -96}, // on top
    {-74, 0},    {21, 0},    {116, 0},   {211, 0},   // along the side
    {-89, 96},   {6, 96},                            // underneath
}};
// clang-format on
constexpr std::size_t FIRST_LOWER_SPOT = 8;
constexpr double NOSE_RIGHT = 1.571;
constexpr double ABOVE_ADAPTER = 3;
constexpr double SIDE_ROW_RADIUS = 80;
constexpr double SIDE_ROW_Y = 5;

constexpr std::array<Point, 4> UPPER_ADAPTERS{{{-125, -85}, {-30, -85}, {150, -85}, {245, -85}}};
constexpr std::array<Point, 2> LOWER_ADAPTERS{{{-85, 85}, {10, 85}}};
constexpr std::array<Point, 5> ENGINES{{{-428, 0}, {-190, -76}, {65, -85}, {-190, 76}, {255, 85}}};

// The upper halves; the lower ones mirror them.
constexpr Point NOSE_CENTRE{371, -41};
constexpr Point TAIL_CONE_CENTRE{-263, -41};
// The middle is drawn small, and its two halves overlap by a pixel.
constexpr std::array<Point, 2> MIDDLE_CORNERS{{{-94, -82}, {-94, -1}}};
constexpr double MIDDLE_SCALE = 3;

constexpr double TAILS_X = -340;
constexpr double FIN_FORESHORTENING = 0.3; // of the fin that rolls away

constexpr Point CABIN{62, 78};
constexpr int CABIN_LEVEL_FRAME = 45;
constexpr double CABIN_FRAMES_PER_RADIAN = 93.75;

} // namespace

// Later children are drawn over earlier ones, so this order is the depth. The upper adapters and
// the fighters underneath go behind the envelope, the other fighters and the lower adapters in
// front. FIRST_LOWER_SPOT must match the order of fightersDataArr.
ZeppelinHull::ZeppelinHull() {
    for (const Point at : UPPER_ADAPTERS)
        addAdapter(at);
    for (std::size_t spot = FIRST_LOWER_SPOT; spot < SPOTS; ++spot)
        addFighter(spot);
    addEnvelope();
    addTails();
    addEngines();
    cabin = addCentred<MovieClip>(CABIN, Root::assetsGame->textures("zeppelin0Cabin_"));
    for (std::size_t spot = 0; spot < FIRST_LOWER_SPOT; ++spot)
        addFighter(spot);
    for (const Point at : LOWER_ADAPTERS)
        addAdapter(at);
    showRoll(0, 0);
}

void ZeppelinHull::addAdapter(Point at) {
    // The level offset is kept beside the part, because showRoll() overwrites the part's own y.
    adapters.push_back({addCentred<Image>(at, Root::assetsGame->texture("zeppelin0Adapter_x3")), at.y});
}

void ZeppelinHull::addEnvelope() {
    const auto addHalves = [this](std::string_view name, Point upperCentre) {
        const Texture& half = Root::assetsGame->texture(name);
        addCentred<Image>(upperCentre, half);
        addCentred<Image>({upperCentre.x, -upperCentre.y}, half)->scaleY = -1;
    };
    addHalves("zeppelin0BodyPart0_x3", NOSE_CENTRE);
    for (const Point corner : MIDDLE_CORNERS) {
        const Ref<Image> half = add<Image>(Root::assetsGame->texture("zeppelin0BodyPart1_x1"));
        half->moveTo(corner);
        half->setScale(MIDDLE_SCALE);
    }
    // Last, because this picture also shades the middle.
    addHalves("zeppelin0BodyPart2_x3", TAIL_CONE_CENTRE);
}

void ZeppelinHull::addTails() {
    tails = {add<ZeppelinTail>(false), add<ZeppelinTail>(true)};
    for (const Ref<Node>& tail : tails)
        tail->x = TAILS_X;
}

void ZeppelinHull::addEngines() {
    for (const Point at : ENGINES) {
        engines.push_back({add<ZeppelinEngine>(), at.y});
        engines.back().part->moveTo(at);
    }
}

void ZeppelinHull::addFighter(std::size_t spot) {
    fightersArr[spot] = add<ZeppelinFighter>();
    fightersArr[spot]->moveTo(fightersDataArr[spot]);
    fightersArr[spot]->rotation = NOSE_RIGHT;
}

void ZeppelinHull::showRoll(double roll, double kTimer) {
    const double cos = std::cos(roll);
    rollTails(roll);
    // A part at the rim comes nearer the axis by the cosine: at a roll of 0.47 an engine at -85
    // moves to about -76. The tail engine, at 0, stays where it is.
    for (const Mount& engine : engines)
        engine.part->y = engine.y * cos;
    cabin->y = CABIN.y * cos;
    // The airship turns its roll back near 0.4735, where this gives 45 - 44.4 = 0.6, and 89.4 on
    // the other side. A roll beyond 0.48 would ask for a negative frame.
    cabin->setFrame(whole(CABIN_LEVEL_FRAME - CABIN_FRAMES_PER_RADIAN * roll));
    for (const Mount& adapter : adapters) {
        adapter.part->y = adapter.y * cos;
        // The lower adapters use the same picture upside down, hence the negative scale.
        adapter.part->scaleY = adapter.y < 0 ? cos : -cos;
    }
    rollFighters(roll, kTimer);
}

void ZeppelinHull::rollTails(double roll) {
    // Has the sign of the roll. At 0.47 the upper fin gets 0.89 - 0.14 = 0.75 and the lower one
    // -0.89; at -0.47 the shortening is negative, so subtracting it brings the lower fin to -0.75.
    const double shortening = FIN_FORESHORTENING * std::sin(roll);
    tails[0]->scaleY = std::cos(roll) - (roll > 0 ? shortening : 0);
    tails[1]->scaleY = -std::cos(roll) - (roll > 0 ? 0 : shortening);
}

void ZeppelinHull::rollFighters(double roll, double kTimer) {
    // The constructor adds the upper adapters first, so the front one gives the height of the
    // upper row; the lower row mirrors it.
    const Node& upperAdapter = *adapters.front().part;
    const double upperRow = upperAdapter.y - upperAdapter.height() / 2 - ABOVE_ADAPTER;
    const double sideRow = SIDE_ROW_Y - SIDE_ROW_RADIUS * std::sin(roll);
    for (std::size_t spot = 0; spot < SPOTS; ++spot) {
        const double levelY = fightersDataArr[spot].y;
        // Only the sign of the level y counts here: it tells the row. The side row moves from 5
        // when level to about -31 at a roll of 0.47.
        fightersArr[spot]->y = levelY < 0 ? upperRow : levelY > 0 ? -upperRow : sideRow;
        fightersArr[spot]->setFrame(ZeppelinFighter::frameAt(roll), kTimer);
    }
}

} // namespace qv
