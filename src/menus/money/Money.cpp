/*
 * Settles a change of money at once and then lets the figure catch up with it. An income drops a
 * few coins before it counts, a payment counts straight away, and a refusal only shakes the
 * counter. countAndShake drives both the steps of the count and a spring that swings the counter
 * about its resting place, and it stops itself when both are done.
 */
#include "menus/money/Money.h"

#include "app/Global.h"
#include "display/Stage.h"
#include "menus/common/MenuImage.h"
#include "menus/money/MoneyHost.h"

namespace qv {

namespace {

constexpr int MAX_DIGITS = 6;
constexpr double HALF_HEIGHT = 6.33;  // of the figure, px
constexpr double ICON_TO_FIGURE = 18; // px

constexpr int FRAMES_PER_STEP = 4;
constexpr int PAYMENT_STEPS = 10;
constexpr int INCOME_STEPS = 20;
// A coin takes a while to fall, so an income's coins begin before its count and end before it too.
constexpr int PRELUDE_COINS = 4;
constexpr int INCOME_STEPS_WITH_COIN = 18;
constexpr Point PRELUDE_COIN_START{0, -HALF_HEIGHT - 73}; // from the icon
constexpr Point INCOME_COIN_START{0, -HALF_HEIGHT - 80};

constexpr double KICK = 4; // px a frame
constexpr double STIFFNESS = 0.6;
constexpr double DAMPING = 0.9;
constexpr double STILL = 0.005; // px a frame

} // namespace

Money::Money(MoneyHost& scene) : host(scene), imgs(add<Node>()) {
    touchable = false;
    imgs->addCentred<MenuImage>({}, "levelMoney_x3");
    figure = imgs->add<DigitStrip>(COUNTER_DIGITS, MAX_DIGITS);
    figure->moveTo({ICON_TO_FIGURE, -HALF_HEIGHT});
}

void Money::onAddedToStage() {
    // The spring pulls back to this point, so the counter must be in place before it is added to
    // the stage.
    rest = position();
    init(global.moneyTotal);
}

void Money::init(int num) {
    figure->setNum(num);
    // Shifts icon and digits left by the figure's width, so the right end stays at the origin
    // however many digits there are.
    imgs->x = -(ICON_TO_FIGURE + figure->figureWidth());
}

bool Money::moneyIncDec(int num) {
    // Read before banking, which changes the total; the count starts from here.
    const int oldTotal = global.moneyTotal;
    const bool isAccepted = global.bank(num);
    if (isAccepted && num > 0)
        startIncome(oldTotal);
    else if (isAccepted)
        startPayment(oldTotal);
    else if (num != 0)
        refuse();
    global.save();
    global.clearIncome();
    return isAccepted;
}

void Money::stopEFs() {
    // An empty count has 0 of 0 steps and is therefore over, so a later refusal shakes without
    // counting.
    count = {};
    frCnt = NO_VALUE;
    stopAllFrames();
}

void Money::startIncome(int oldTotal) {
    count = {.dir = CoinFlow::Income, .from = oldTotal, .to = global.moneyTotal, .steps = INCOME_STEPS};
    frCnt = 0;
    frCnt0 = 0;
    shakeSpeed = {0, KICK};
    startFrames<&Money::playPrelude>();
}

void Money::startPayment(int oldTotal) {
    count = {.dir = CoinFlow::Payment, .from = oldTotal, .to = global.moneyTotal, .steps = PAYMENT_STEPS};
    frCnt = 0;
    host.newCoin(iconPosition() + Point{0, random01()}, CoinFlow::Payment);
    shakeSpeed = {0, KICK};
    startStepping();
}

// A count that is under way runs on.
void Money::refuse() {
    shakeSpeed = {KICK, 0};
    startStepping();
}

void Money::startStepping() {
    // A payment or a refusal may come during a prelude. Ending it here makes the count start at
    // once.
    stopFrames<&Money::playPrelude>();
    startFrames<&Money::countAndShake>();
}

void Money::playPrelude() {
    // Coins fall on frames 4, 8, 12 and 16, and the last one hands over to the count.
    if (++frCnt0 % FRAMES_PER_STEP != 0)
        return;
    Root::sounds->playANESound(Effect::Coin);
    host.newCoin(iconPosition() + PRELUDE_COIN_START, CoinFlow::Income);
    if (frCnt0 == PRELUDE_COINS * FRAMES_PER_STEP)
        startStepping();
}

void Money::countAndShake() {
    // Each step sets frCnt back to 0. After the last step nothing does, so it meets this limit
    // once more and then runs past it.
    if (++frCnt == FRAMES_PER_STEP) {
        emitCoin();
        stepFigure();
    }
    swing();
}

void Money::emitCoin() {
    if (count.dir == CoinFlow::Payment)
        host.newCoin(iconPosition() + Point{-shakeSpeed.x, shakeSpeed.y}, CoinFlow::Payment);
    else if (count.step < INCOME_STEPS_WITH_COIN)
        host.newCoin(iconPosition() + INCOME_COIN_START, CoinFlow::Income);
}

void Money::stepFigure() {
    if (count.isOver())
        return;
    ++count.step;
    frCnt = 0;
    // Worked out from both ends each time, so rounding cannot build up: from 100 to 200 in 20
    // steps, step 1 shows 105 and step 20 exactly 200.
    init(whole(count.from + static_cast<double>(count.to - count.from) * count.step / count.steps));
    shakeSpeed.y = KICK;
    Root::sounds->playANESound(Effect::Coin);
}

void Money::swing() {
    // A damped spring. After a kick of 4 at rest, the first frame moves 4 * 0.9 = 3.6 px and the
    // second -3.6 * 0.6 + 3.6 * 0.9 = 1.08 px.
    shakeSpeed = (rest - position()) * STIFFNESS + shakeSpeed * DAMPING;
    moveBy(shakeSpeed);
    // This handler also drives the count, so a still counter is not enough to stop it.
    if (count.isOver() && std::abs(shakeSpeed.x) < STILL && std::abs(shakeSpeed.y) < STILL) {
        moveTo(rest);
        stopFrames<&Money::countAndShake>();
    }
}

} // namespace qv
