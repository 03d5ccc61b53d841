/*
 * Plays a looping thumb gesture by looking up precomputed positions and angles, one set for each
 * of 100 frames, while a second counter decides when to call back. Every frame goes through
 * onFrame, which poses the thumb, advances the loop and, once turnOff has been called, fades the
 * day button until the node disposes of itself.
 */
#include "battle/Tutorial.h"

#include "app/Root.h"
#include "menus/map/DayBtn.h"
#include "world/Roll.h"

namespace qv {
namespace {

constexpr int LOOP_FRAMES = 100;
constexpr int JOYSTICK_OPENS_AT = 60;

constexpr std::array KEY_FRAMES{0, 24, 49, 74, 99};
using Keys = std::array<double, KEY_FRAMES.size()>;

// One value of the thumb's pose: a sine wave over the loop, bent through the keys.
RollTable track(double middle, double amplitude, double phase, const Keys& keys) {
    RollTable::Rows rows;
    for (std::size_t i = 0; i < keys.size(); ++i)
        rows.push_back({KEY_FRAMES[i], keys[i]});
    const auto wave = [&](int frame) {
        // The sine makes one full turn in 100 frames. For the holder's x at frame 0 it gives 15.4
        // + 41.6 * sin(-2.413), about -12.3, close to its first key of -12.2.
        return middle + amplitude * std::sin(2 * PI * frame / LOOP_FRAMES + phase);
    };
    return {LOOP_FRAMES, wave, rows, {}};
}

struct Tracks {
    RollTable x;
    RollTable y;
    RollTable rotation;

    void pose(Node& node, int frame) const {
        node.moveTo({x[frame], y[frame]});
        node.rotation = rotation[frame];
    }
};

struct ThumbAnimation {
    Tracks holder{track(15.4, 41.6, -2.413, {-12.2, -17.85, 41.15, 48.45, -10.1}),
                  track(-2.3, 41.6, -0.843, {-33.25, 23.05, 30.2, -27.85, -34.85}), track(0, 0, 0, {})};
    Tracks o1{track(49.65, -4.85, 0.05, {49.4, 44.85, 49.9, 54.5, 49.65}),
              track(33.4, 10.7, 0.06, {34.1, 44.1, 32.75, 22.75, 33.4}),
              track(-0.109, 0.043, 0.06, {-0.106, -0.066, -0.112, -0.152, -0.109})};
    Tracks o2{track(171.25, 10.4, 0.06, {172, 181.65, 170.6, 160.8, 171.25}),
              track(135.45, -7.25, 0.06, {134.95, 128.25, 135.9, 142.75, 135.4}),
              track(-0.11, -0.22, 0.06, {-0.125, -0.33, -0.096, 0.108, -0.11})};
};

} // namespace

Tutorial::Tutorial(std::function<void()> fromTutorialCtrl)
    : fromTutorialCtrl(std::move(fromTutorialCtrl)),
      touchCircle(addCentred<Image>({3, 0}, Root::assetsLevels->texture("healthCircle_0051"))),
      thumb(add<Node>()), o1(thumb->addCentred<Image>({}, Root::assetsGame->texture("thumbO1_x3"))),
      o2(thumb->addCentred<Image>({}, Root::assetsGame->texture("thumbO2_x3"))), dayCurrent(add<DayBtn>(0)) {
    touchCircle->setScale(1.3);
    thumb->pivotX = 10;
    dayCurrent->moveTo({10, -432});
    // Poses the thumb at frame 0 now, so that it does not wait at its default place for the first
    // onFrame.
    poseThumb();
    startFrames<&Tutorial::onFrame>();
}

void Tutorial::turnOff() {
    // The thumb and circle leave at once, but the day button stays for fadeOut. The members still
    // refer to the removed nodes, so poseThumb can go on posing them.
    isOff = true;
    frCnt = 0;
    thumb->removeFromParent();
    touchCircle->removeFromParent();
}

void Tutorial::onFrame() {
    // This counter never wraps to 0 as frCnt does, so the equality holds once and not once in each
    // loop.
    if (++frCntTouchCtrl == JOYSTICK_OPENS_AT)
        fromTutorialCtrl();
    poseThumb();
    frCnt = (frCnt + 1) % LOOP_FRAMES;
    if (isOff)
        fadeOut();
}

void Tutorial::poseThumb() {
    // The tables are built on the first call and then shared by every later one.
    static const ThumbAnimation dataArr;
    dataArr.holder.pose(*thumb, frCnt);
    dataArr.o1.pose(*o1, frCnt);
    dataArr.o2.pose(*o2, frCnt);
}

void Tutorial::fadeOut() {
    dayCurrent->alpha -= 0.2;
    dayCurrent->y -= 2;
    // From an alpha of 1 this takes five or six frames, as rounding can leave a tiny remainder
    // after the fifth.
    if (dayCurrent->alpha <= 0)
        dispose();
}

} // namespace qv
