/*
 * Builds a page of the level map from back to front: sky, label, preview, clouds, dust, card and
 * fight button. Both public constructors first run the private one, which settles palette,
 * direction, sky and clipping. A black cover is made along with a full page but joins the display
 * list only when a transition needs it. Opened with the map, an ordinary page lifts its own cover;
 * after a page change its owner calls emerge().
 */
#include "menus/map/Day.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"
#include "menus/common/PlayBtn.h"
#include "menus/map/DayEnemy.h"
#include "menus/map/DayPreview.h"
#include "menus/map/DaySky.h"
#include "menus/map/LevelCloud.h"
#include "menus/map/LevelParticle.h"
#include "menus/money/MoneyHost.h"

namespace qv {

namespace {

constexpr double LABEL_Y = -86;
constexpr double BONUS_ICON_Y = -15;
constexpr double DUELLIST_Y = -25;

constexpr Color NIGHT_CLOUDS = 0x202020;
constexpr double CLOUD_SPEED = 0.5; // px a frame
constexpr int DUST_COUNT = 10;
constexpr double DUST_SPEED = 0.8; // px a frame

constexpr double COVER_MARGIN = 8;   // px, so that a shaking page stays covered
constexpr double OPENING_TIME = 0.8; // seconds

int facingOf(int page) {
    // The lookup comes before the test on the page, so the table needs a row even for the final
    // day and the pages after it. Those pages, and days without enemies, count as facing right.
    const std::vector<EnemyEntry>& enemies = Root::instance().ENEMIES_DATA_ARR.at(page);
    return page < FINAL_DAY && !enemies.empty() && enemies.front().rotation < 0 ? -1 : 1;
}

// One pixel taller than the screen, whose height may be odd.
Rect screenRect() {
    const double halfWidth = global.halfStageWidth;
    const double halfHeight = global.halfStageHeight;
    return {-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight + 1};
}

} // namespace

Day::Day(int page)
    : level(page), palette(Tables::LEVELS_COLOR_ID_ARR.at(page)), sign(facingOf(page)),
      bg(add<DaySky>(page)) {
    // A defeat is held against a day only until the player looks elsewhere.
    if (global.defeatDay != level)
        global.defeatDay = Global::NO_DAY;
    clipRect = screenRect();
}

Day::Day(int page, Entrance entrance) : Day(page) {
    // After a lost day the card from addCard() takes the place of the label, preview, clouds, dust
    // and bonus icon.
    const bool isAftermath = global.dayType != DayType::Normal;
    if (!isAftermath && level < FINAL_DAY) {
        addLabel();
        addPreview();
    }
    if (!isAftermath && (level != LAST_PAGE || entrance == Entrance::WithTheMap))
        addClouds();
    if (!isAftermath && level < FINAL_DAY)
        addDust();
    addCard();
    if (!isAftermath && isBonusDay())
        bonusIcon = addCentred<MenuImage>({0, BONUS_ICON_Y}, "UI_bonusIcon_x3");
    addFightButton();

    blackCover = make<Quad>(2 * (global.halfStageWidth + COVER_MARGIN),
                            2 * (global.halfStageHeight + COVER_MARGIN), BLACK);
    blackCover->centrePivot();
    if (level != LAST_PAGE && entrance == Entrance::WithTheMap)
        openFromBehindCover();
    else if (level == LAST_PAGE && entrance == Entrance::ByPageChange)
        swallowRoundel();
    // Cleared only now, because openFromBehindCover() reads it to choose the colour of the cover.
    global.isFromAds = false;
}

// The page stands centred on the screen's edge and shows only its inner half.
Day::Day(int page, Place half) : Day(page) {
    // With a half width of 160, the right half puts the page at x = 160 and clips it to -160..0,
    // which is 0..160 for the parent. The label at -x then falls on the parent's centre line, and
    // the fighter at -x / 2 in the middle of the visible half.
    x = signOf(half) * global.halfStageWidth;
    clipRect->width /= 2;
    if (half == Place::Left)
        clipRect->x = 0;

    addCentred<MenuImage>({-x, LABEL_Y}, "UI_lockedLabel_x3");
    add<DayEnemy>(EnemyKind::Fighter4, Point{-x / 2, DUELLIST_Y}, 1, sign);
    addClouds();
    addDust();
}

void Day::addLabel() {
    if (palette != Palette::Ordinary)
        textLabel =
            addCentred<MenuImage>({0, LABEL_Y}, isBonusDay() ? "UI_bonusLabel_x3" : "UI_aceCombatLabel_x3");
}

// What a bonus day holds is a surprise.
void Day::addPreview() {
    if (isBonusDay())
        return;
    const bool isNuclear = Tables::LEVEL_TYPE_ARR.at(level).kind == LevelKind::Nuclear;
    add<DayPreview>(Root::instance().ENEMIES_DATA_ARR.at(level), sign, isNuclear);
}

void Day::addClouds() {
    // Two nested nodes keep two movements apart: moveClouds() shifts the outer one and
    // shakeClouds() places the inner one, so neither overwrites the other.
    clouds0 = add<Node>();
    clouds1 = clouds0->add<Node>();
    const Color color = palette == Palette::Night ? NIGHT_CLOUDS : Tables::colorsOf(palette).clouds;
    addLevelClouds(*clouds1, color, -CLOUD_SPEED * sign);
}

void Day::addDust() {
    for (int i = 0; i < DUST_COUNT; ++i)
        add<LevelParticle>(-DUST_SPEED * sign);
}

void Day::addFightButton() {
    playBtn = add<PlayBtn>(PlayBtn::Label::Fight, [this] { send(FIGHT_ASKED); });
    playBtn->y = DaySky::GLOW_Y;
    // Hidden rather than left out on the last page, so that the map can scale and fade the button
    // without testing for it.
    playBtn->visible = level != LAST_PAGE;
}

// Straight from a lost day, the page opens out of the flash of its last blast.
void Day::openFromBehindCover() {
    if (global.dayType != DayType::Normal && !global.isFromAds) {
        blackCover->setColor(WHITE);
        blackCover->blendMode = BlendMode::Add;
    }
    addChild(blackCover);
    // The cover goes back to plain black because fadeToBlack() may use it again. Income is
    // credited only once the page is clear, and by then the page must stand below a MoneyHost.
    tween(*blackCover, OPENING_TIME, Ease::InOut).alpha(0).onComplete([this] {
        blackCover->setColor(BLACK);
        blackCover->blendMode = BlendMode::Inherit;
        blackCover->removeFromParent();
        if (!global.isUpdateComplete)
            ancestor<MoneyHost>()->creditIncome();
    });
}

// The last page arrives black, and the roundel that marks it shrinks to nothing.
void Day::swallowRoundel() {
    addChild(blackCover);
    const Ref<Node> aboutCircle = addCentred<MenuImage>({}, "aboutObj18_x3");
    aboutCircle->setScale(1.5);
    // The callback holds a plain pointer, so the tween itself keeps no reference to the node that
    // it disposes of.
    tween(*aboutCircle, 0.6, Ease::Out).scale(0).onComplete([circle = aboutCircle.get()] {
        circle->dispose();
    });
}

void Day::emerge(double delay, double seconds) {
    // The last page stays black under the cover that swallowRoundel() added.
    if (level == LAST_PAGE)
        return;
    addChild(blackCover);
    tween(*blackCover, seconds, Ease::Out).alpha(0).delay(delay).onComplete([this] {
        blackCover->removeFromParent();
    });
}

void Day::hideUI() {
    // An ordinary day has neither picture, hence the test.
    for (const Ref<Node>& picture : {textLabel, bonusIcon})
        if (picture)
            tween(*picture, 0.5, Ease::Out).alpha(0);
}

} // namespace qv
