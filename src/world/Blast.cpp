/*
 * Plays an explosion as a script counted in frames. The fireballs and rings are made once and join
 * the owner only when their frame comes, so that reset can ready the same objects for another run.
 * The owner calls step once a frame; the jitter and the sparks go before it because they read the
 * counter that step advances.
 */
#include "world/Blast.h"

#include "world/AssetSet.h"

namespace qv {
namespace {

constexpr Point FIREBALL_CENTRE{41, 40};
constexpr double RINGS_Y = -3;
constexpr int SECOND_FIREBALL_DELAY = 4; // frames after the shake
constexpr int FRAMES_BETWEEN_SPARKS = 3;

// These are steps, not positions. Over the 15 frames they add up to -2.46 on both axes, so the
// owner does not end quite where it began.
constexpr std::array<double, Blast::PRELUDE_FRAMES> shakeArr{1.36,  3.52, -3.6, -3.2,  3.72, 0.48, 2.4, -4.2,
                                                             -1.68, 3.48, -2.4, -3.36, 1.56, -1.9, 1.36};
constexpr std::array<Point, 3> machineGunFlashCoordsArr{{{2.75, -0.8}, {-2.2, 7.1}, {0.75, -9}}};

std::vector<Texture> fireballFrames(ExplosionCircles::Depth depth) {
    using enum ExplosionCircles::Depth;
    return assetsOf(depth == Player ? AssetSet::Levels : AssetSet::Game)
        .textures(depth == Ordnance ? "explosionBottomLevel_" : "explosionTopLevel_");
}

} // namespace

// Leaves its parent when it has burnt out.
class Blast::Fireball : public MovieClip {
public:
    explicit Fireball(ExplosionCircles::Depth depth) : MovieClip(fireballFrames(depth)) {
        loop = false;
        setPivot(FIREBALL_CENTRE);
        listen<&Node::removeFromParent>(*this, COMPLETE);
    }
};

Blast::Blast(Node& owner, const BlastStyle& style)
    : owner(owner), style(style), explosionsArr{make<Fireball>(style.depth), make<Fireball>(style.depth)},
      explosionCircles(make<ExplosionCircles>(style.depth)) {
    explosionCircles->y = RINGS_Y;
}

void Blast::reset() {
    endCnt = 0;
    endHitCnt = 0;
    for (const Ref<MovieClip>& fireball : explosionsArr) {
        fireball->pause();
        fireball->removeFromParent();
    }
    explosionCircles->removeFromParent();
}

// The jump passes over the frame before the shake, where step would bang, so the bang is made
// here.
void Blast::startAtOnce() {
    skipToShake();
    bang();
}

void Blast::jitter() const {
    if (endCnt < PRELUDE_FRAMES)
        owner.moveBy({shakeArr.at(endCnt), shakeArr.at(endCnt)});
}

void Blast::playAirframePrelude(HitFlashes& flashes) {
    jitter();
    // Sparks fall on frames 0, 3 and 6. The match is exact, so a script that has jumped past a
    // spark's frame throws neither that one nor those after it.
    if (endCnt == FRAMES_BETWEEN_SPARKS * endHitCnt && endHitCnt < std::ssize(machineGunFlashCoordsArr)) {
        const int k = endHitCnt++;
        flashes.show({machineGunFlashCoordsArr.at(k), 0.5 * k, 1 + 0.1 * k, 60.0 - 5 * k});
    }
}

// With a shake frame of 15, the bang comes in frame 14, the shake and first fireball in 15, the
// second fireball and the rings in 19, and the burst in 32.
int Blast::step() {
    const int frame = endCnt++;
    // Counting starts at 0, so with a shake frame of 0 this never matches, and only startAtOnce
    // bangs.
    if (frame == style.shakeFrame - 1) {
        bang();
    } else if (frame == style.shakeFrame) {
        owner.send(SHAKE, style.shakeAmplitude);
        explosion(0, 30, 1);
    } else if (frame == style.shakeFrame + SECOND_FIREBALL_DELAY) {
        explosion(1, 20, 2.2);
        explosionCircles->removeFromParent(); // a script that was started again plays them again
        owner.addChild(explosionCircles);
    } else if (frame == burstFrame()) {
        owner.send(*style.burstEvent, owner.position());
    }
    return frame;
}

void Blast::bang() const {
    if (style.yieldsToNuclear)
        Root::sounds->playANESound4();
    else
        Root::sounds->playANESound(Effect::Explosion);
}

void Blast::explosion(int id, double fps, double scale) {
    const Ref<MovieClip>& fireball = explosionsArr.at(id);
    fireball->setScale(scale);
    fireball->replay(fps);
    owner.addChild(fireball);
}

} // namespace qv
