/*
 * Builds the victory overlay and times its exit. The constructor fades in a dark cover and the
 * money row, places the stars, and books two delayed calls: the fanfare at 0.55 seconds and leave
 * at 1.2. The income and stars are read from the global state once, so both must be final before
 * the overlay is made.
 */
#include "battle/Victory.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Image.h"
#include "menus/map/DayStars.h"
#include "world/Bg.h"

#include <string>

namespace qv {
namespace {

constexpr double PREFIX_GAP = 2;
constexpr double ORNAMENT_GAP = 24;
constexpr double COVER_OVERHANG = 10;
constexpr double SHOWN_FOR = 1.2; // seconds
constexpr double FANFARE_AT = 0.55;

} // namespace

VictoryMoney::VictoryMoney() {
    const Ref<Node> row = add<Node>();
    double rowWidth = 0;
    const auto append = [&](const std::string& textureName) {
        const Ref<Image> image = row->add<Image>(Root::assetsLevels->texture(textureName));
        // rowWidth is both the width so far and the left edge of the next image, so it grows only
        // after the image is placed.
        image->moveTo({rowWidth, -image->height() / 2});
        rowWidth += image->width();
    };
    append("UI_victory_p1_x3");
    rowWidth += PREFIX_GAP;
    for (const char digit : std::to_string(global.moneyIncome))
        append(std::string("UI_dayN") + digit + "_x3");
    // Centres the row on this node: a row 100 wide starts at -50.
    row->x = -rowWidth / 2;

    const Texture& ornament = Root::assetsLevels->texture("UI_victory_p0_x3");
    addCentred<Image>({row->x - ORNAMENT_GAP, 0}, ornament);
    // The negative scale mirrors the right ornament.
    addCentred<Image>({row->x + rowWidth + ORNAMENT_GAP, 0}, ornament)->scaleX = -1;
}

Victory::Victory(bool isStable, std::function<void()> handOver)
    : isStable(isStable), handOver(std::move(handOver)) {
    const Ref<Quad> cover = makeScreenCover(BLACK, COVER_OVERHANG);
    cover->alpha = 0;
    addChild(cover);
    tween(*cover, 0.6, Ease::InOut).alpha(0.6);

    stars = add<DayStars>(global.starsArr.at(global.level), true);
    stars->y = -120;
    stars->setScale(2.7);

    money = add<VictoryMoney>();
    money->y = -180;
    money->alpha = 0;
    tween(*money, 0.4, Ease::Out).alpha(1);

    delayCall(SHOWN_FOR, [this] { leave(); });
    delayCall(FANFARE_AT, [] { Root::sounds->playANESound(Effect::Victory); });
}

void Victory::leave() {
    if (!isStable) {
        tween(*stars, Root::TRANSITION_TIME, Ease::InOut).x(x + global.halfStageWidth);
        tween(*money, Root::TRANSITION_TIME, Ease::InOut).x(x + global.halfStageWidth);
    }
    // Runs as the slide begins, not when the tweens end.
    handOver();
}

} // namespace qv
