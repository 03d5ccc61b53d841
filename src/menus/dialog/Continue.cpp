/*
 * Builds a dialog from a table row chosen by its type, then turns the one answer it accepts into
 * an ad, a change of money, a rating or a change of scene. The constructor creates all the parts
 * at once but adds the buttons and the badge after short delays. A released button sends
 * DIALOG_ANSWERED up to hide(), which starts the closing animations and branches on type and
 * answer. The money and rating state lives in global, which the decline and rating paths write
 * before they hand over.
 */
#include "menus/dialog/Continue.h"

#include "app/Global.h"
#include "display/Stage.h"
#include "menus/common/MenuImage.h"
#include "world/Bg.h"

#include <string>

namespace qv {

namespace {

struct Labels {
    DialogLabel main;
    DialogLabel second;
};

// The title number selects the texture continueTxt<n>_x3, so several types can share one title.
struct Look {
    int title;
    Labels labels;
    Labels labelsAfterUpdate;
    double coverAlpha = 0.7;
};

using enum DialogLabel;

// By DialogType.
constexpr std::array<Look, 8> LOOKS{{
    {.title = 0, .labels = {Collect, Take}, .labelsAfterUpdate = {Collect, Take}},
    {.title = 1, .labels = {Collect, Take}, .labelsAfterUpdate = {Collect, Take}},
    {.title = 2, .labels = {RevivePlus, Take}, .labelsAfterUpdate = {Revive, Decline}},
    {.title = 2, .labels = {SkipPlus, Take}, .labelsAfterUpdate = {Skip, Decline}},
    {.title = 2, .labels = {Revive, Take}, .labelsAfterUpdate = {Skip, Decline}},
    {.title = 2, .labels = {SkipPlus, Decline}, .labelsAfterUpdate = {Skip, Decline}},
    {.title = 6, .labels = {Collect, Decline}, .labelsAfterUpdate = {Collect, Decline}, .coverAlpha = 0.8},
    {.title = 7, .labels = {Rate, Decline}, .labelsAfterUpdate = {Rate, Decline}},
}};

constexpr double TITLE_INSET = 135;  // from the screen's top
constexpr double MAIN_INSET = 210;   // from its bottom
constexpr double SECOND_INSET = 106; // likewise
constexpr double MAIN_DROP_AFTER_UPDATE = 50;
constexpr double SECOND_DROP_AFTER_UPDATE = 30;
constexpr double LONG_SCREEN_INSET = 30;
constexpr double BANNER_HEIGHT = 30;
constexpr double MORE_CASH_TITLE_DROP = 10;
constexpr double TITLE_RISE = 50;
constexpr double TITLE_SHORT_RISE = 10;
constexpr double BADGE_ABOVE_MAIN = 31;
constexpr double STARS_BELOW_TITLE = 100;

constexpr double SECOND_SCALE = 0.7;
constexpr double SECOND_ALPHA = 0.6;
constexpr double DISABLED_ALPHA = 0.4;
constexpr double MAIN_HIDDEN_SCALE = 0.7;
constexpr double RATING_UNDERLINE_GROWTH = 0.5; // of its length a frame

// In seconds.
constexpr double OPENING_DELAY = 0.4;
constexpr double SECOND_BUTTON_LAG = 0.1;
constexpr double BADGE_LAG = 0.2;
constexpr double FADE_TIME = 0.6;
constexpr double HIDE_TIME = 0.4;
constexpr double RATING_COVER_DELAY = 0.15;

constexpr int GOOD_RATING = 3; // stars; such a player is spared the next ad
constexpr int DAYS_TO_ASK_AGAIN = 10;

// The enum's value is the row's index, so a new type needs its row at the same position; at()
// throws for a type beyond the table.
const Look& lookOf(DialogType type) {
    return LOOKS.at(static_cast<std::size_t>(type));
}

const Labels& labelsOf(DialogType type) {
    return global.isUpdateComplete ? lookOf(type).labelsAfterUpdate : lookOf(type).labels;
}

double longScreenDY() {
    return global.screenRatio == ScreenRatio::Long ? LONG_SCREEN_INSET : 0;
}

// The types under default are told apart by the answer, not by the type. Rating does not come
// here, since hide() sends it to rate().
AdPlacement placementOf(DialogType type, DialogLabel answer) {
    switch (type) {
    case DialogType::OfflineEarnings: return AdPlacement::OfflineEarnings;
    case DialogType::Victory: return AdPlacement::Victory;
    case DialogType::MoreCash: return AdPlacement::GetMoreCash;
    default: return answer == Revive || answer == RevivePlus ? AdPlacement::Revive : AdPlacement::Skip;
    }
}

} // namespace

Continue::Continue(DialogType dialogType, Color color, bool isBgBlack)
    : type(dialogType), isInSettings(isBgBlack && type == DialogType::Rating),
      textY(TITLE_INSET + longScreenDY() - global.halfStageHeight) {
    // Offline earnings open with no delay; the other types wait 0.4 s for the main button and half
    // of that for the title.
    double del = OPENING_DELAY;
    if (type == DialogType::OfflineEarnings) {
        global.adsLastTime = getTimer();
        global.save();
        del = 0;
    }
    addCover(color);
    addTitle(color, del);
    addButtons(color, del);
    // The stars come after the buttons because enableRateButton() writes to btn0 straight away.
    if (type == DialogType::Rating)
        addStars();
    listen<&Continue::hide>(*this, DIALOG_ANSWERED);
}

void Continue::addCover(Color textColor) {
    // The cover is the first child, so that everything added later is drawn above it.
    bg = makeScreenCover(BLACK);
    addChild(bg);
    bg->alpha = 0;
    bg->visible = textColor != BLACK;
    tween(*bg, FADE_TIME, Ease::InOut).alpha(isInSettings ? 1 : lookOf(type).coverAlpha);
}

void Continue::addTitle(Color color, double del) {
    const double rise = type == DialogType::OfflineEarnings ? TITLE_SHORT_RISE : TITLE_RISE;
    text = addCentred<MenuImage>({0, textY + rise},
                                 "continueTxt" + std::to_string(lookOf(type).title) + "_x3", color);
    text->alpha = 0;
    text->touchable = false;
    if (type == DialogType::MoreCash)
        text->pivotY -= MORE_CASH_TITLE_DROP;
    tween(*text, FADE_TIME, Ease::InOut).alpha(1).delay(del / 2);
    tween(*text, FADE_TIME, Ease::Out).y(textY).delay(del / 2);
}

void Continue::addButtons(Color color, double del) {
    const Labels& labels = labelsOf(type);
    // The origin is the screen's centre, so the bottom edge is at +halfStageHeight. With 300, a
    // screen that is not Long and a banner shown, bottom is 270 and btn0 stands at 60, or at 110
    // once isUpdateComplete is set.
    const double bottom = global.halfStageHeight - longScreenDY() -
                          (global.bannerState == BannerState::Shown ? BANNER_HEIGHT : 0);

    btn0 = make<ContinueBtn0>(labels.main, color, global.moneyIncome);
    btn0->y = bottom - MAIN_INSET + (global.isUpdateComplete ? MAIN_DROP_AFTER_UPDATE : 0);
    // Only the adding is delayed. The button exists from here on, so the badge can be placed by it
    // and hide() can use it at any time.
    delayCall(del, [this] { addChild(btn0); });

    btn1 = make<ContinueBtn1>(labels.second, color, global.moneyIncomeGuaranteed,
                              type == DialogType::Rating ? RATING_UNDERLINE_GROWTH : global.timeDefault);
    btn1->y = bottom - SECOND_INSET + (global.isUpdateComplete ? SECOND_DROP_AFTER_UPDATE : 0);
    btn1->setScale(SECOND_SCALE);
    btn1->alpha = SECOND_ALPHA;
    delayCall(del + SECOND_BUTTON_LAG, [this] {
        addChild(btn1);
        Root::instance().showBanner();
    });

    // Without a figure there is nothing to multiply, so label stays null and hide() has to test
    // it.
    if (isFollowedByFigure(labels.main) && type != DialogType::MoreCash) {
        label = make<ContinueLabel>(color);
        label->x = btn0->labelX();
        label->y = btn0->y - BADGE_ABOVE_MAIN;
        delayCall(del + BADGE_LAG, [this] { addChild(label); });
    }
}

void Continue::addStars() {
    stars = add<RatingStars>(global.rateID);
    stars->y = textY + STARS_BELOW_TITLE;
    listen<&Continue::enableRateButton>(*stars, RATING_CHANGED);
    enableRateButton();
}

void Continue::enableRateButton() {
    // A rating needs at least one lit star; until then the main button is dimmed and takes no
    // touch.
    btn0->touchable = stars->litCount() > 0;
    btn0->alpha = btn0->touchable ? 1 : DISABLED_ALPHA;
}

void Continue::hide(const DialogLabel& answer) {
    // Two fingers can release both buttons; only the first answer counts.
    if (std::exchange(isDone, true))
        return;
    btn0->touchable = false;
    btn1->touchable = false;

    // Take and Decline are the two refusals; every other label accepts the offer.
    const bool isAccepted = answer != Take && answer != Decline;
    // An accepted main button is not shrunk here, as its row already fades through
    // DialogBtn::onReleased.
    if (!isAccepted)
        shrinkAway(*btn0, MAIN_HIDDEN_SCALE);
    if (isAccepted || type == DialogType::MoreCash)
        shrinkAway(*btn1, 0);
    hideTitle(isAccepted);
    if (label)
        label->hide();

    if (type == DialogType::Rating) {
        isAccepted ? rate() : postponeRating();
        closeRating();
    } else {
        isAccepted ? acceptOffer(answer) : declineOffer();
    }
}

void Continue::acceptOffer(DialogLabel answer) {
    Root::instance().showAds(placementOf(type, answer));
}

void Continue::declineOffer() {
    // Refusing more cash must leave nothing, so the guaranteed sum is cleared before it is copied
    // to moneyIncome. For the other types, an income of 300 with 100 guaranteed becomes 100.
    if (type == DialogType::MoreCash)
        global.moneyIncomeGuaranteed = 0;
    global.moneyIncome = global.moneyIncomeGuaranteed;

    // More cash just closes the dialog and offline earnings fade to the days. Victory, or any
    // remaining type on a Normal day, asks the host battle to hand over; on other days the scene
    // changes directly.
    if (type == DialogType::MoreCash)
        fadeCoverAndGo(Ease::Out, 0);
    else if (type == DialogType::OfflineEarnings)
        Root::instance().fadeTo(SceneId::Days);
    else if (type == DialogType::Victory || global.dayType == DayType::Normal)
        send(HAND_OVER_ASKED);
    else
        Root::instance().showScene(SceneId::Days);
}

void Continue::rate() {
    global.rateID = stars->litCount();
    // Three stars or more restart the ad clock from now; only a full row opens the store.
    if (global.rateID >= GOOD_RATING)
        global.adsLastTime = getTimer();
    global.save();
    if (global.rateID == RatingStars::STAR_COUNT) {
        platform().links.open(platform().settings.storeLink);
        if (isInSettings)
            send(MENU_CLOSE_ASKED);
    }
}

void Continue::postponeRating() {
    // A negative rateID becomes 0, while an earlier rating of 4 stays 4. With levelLim at 12,
    // nextRateLevel becomes 22.
    global.rateID = std::max(global.rateID, 0);
    global.nextRateLevel = global.levelLim + DAYS_TO_ASK_AGAIN;
}

void Continue::closeRating() {
    // A late change of stars would otherwise make btn0 touchable again after hide() has disabled
    // it.
    stopListening(*stars, RATING_CHANGED);
    tween(*stars, HIDE_TIME, Ease::Out).alpha(0);
    if (isInSettings)
        fadeCoverAndGo(Ease::InOut, RATING_COVER_DELAY);
    else
        send(HAND_OVER_ASKED);
}

void Continue::shrinkAway(Node& button, double scale) {
    tween(button, HIDE_TIME, Ease::InOut).scale(scale);
    tween(button, HIDE_TIME, Ease::Out).alpha(0);
}

void Continue::hideTitle(bool isAccepted) {
    const bool rises = type == DialogType::OfflineEarnings || type == DialogType::Rating ||
                       (isAccepted && type != DialogType::MoreCash);
    // An answer can come while the title is still appearing; its opening tweens would compete with
    // these for y and alpha.
    text->cancelTweens();
    tween(*text, HIDE_TIME, Ease::InOut).y(rises ? textY - TITLE_SHORT_RISE : textY);
    tween(*text, HIDE_TIME, Ease::Out).alpha(0);
}

void Continue::fadeCoverAndGo(Ease ease, double delay) {
    // The dialog disposes of itself only after the cover has faded, so this has to be its last
    // step.
    tween(*bg, FADE_TIME, ease).alpha(0).delay(delay).onComplete([this] { dispose(); });
}

} // namespace qv
