#pragma once

#include "enemies/EdgeFreeze.h"
#include "enemies/large/DeathSpin.h"
#include "enemies/large/HealthCircleBomber.h"
#include "enemies/large/Hull.h"
#include "world/HitGeometry.h"
#include "world/MachineGunFlash.h"
#include "world/Weave.h"

#include <optional>

namespace qv {

// What the bombers and the airliner have in common: how they fly, take damage, smoke and fall. It moves and
// speaks for the node that owns it, which calls the steps of a frame in its own order.
class LargeAircraft {
public:
    // Lengths are pixels ahead of the centre, but for the tail's.
    struct Outline {
        double bodyTopLength = 0;
        double bodyBottomLength = 0;
        double yWingDist = 0;
        double ySmokeDist = 0;
        double thisRadius1Pow2 = 0; // squared; a path further from the centre is not tested
    };

    // The health ring, and the disc that flashes under it for one frame.
    struct Gauge {
        HealthCircleBomber::Type type{};
        double y = 0;
        Point flashScale;
        double flashAlpha = 0;
    };

    struct Model {
        int totalHealth = 0;
        double maxSpeed = 0; // px a frame, with the nose straight up
        Weave::Handling handling;
        Weave::Start start;
        bool isJumpy = true;   // a hit, or the fullest bank to the left, reverses the turn
        double wreckShade = 0; // of the smoke; it is 1 at full health
        Outline outline;
        Gauge gauge;
        DeathSpin::Rule spin;
    };

    // Builds the owner's children. It starts with this fraction of its health.
    LargeAircraft(Node& owner, const Model& model, const Ref<Hull>& hull, double kHealth, int flashCount);

    // When the owner has been placed and enters the stage.
    void start();
    void followWorld(Point shift);

    // The steps of a frame in flight.
    void advance();
    void steerToLead();
    void trailSmokeIfDamaged();
    void hideRingFlash() { healthCircleFlash->visible = false; }
    void reportEngines();

    std::optional<Point> hitBy(const ProjectileData& projectile) const;
    // Gives the fraction of the full health that was lost. The spark shows at the point, in the scene.
    double takeHit(int damage, Point point);

    void beginFall();
    void fall();

    bool isDestroyed() const { return health == 0; }
    double healthFraction() const { return static_cast<double>(health) / model.totalHealth; }
    // These three are as this frame's move left them.
    Point toScene(Point local) const { return owner->position() + heading.turn(local); }
    Point velocity() const { return heading.ahead(speed); }
    double rnd() const { return frameRnd; }

    Weave weave;
    EdgeFreeze freeze;
    double leadPointY = 0; // the weave is centred some 78 px above this height

private:
    void shadeSmoke(double kHealth);
    bool isSmokeDue();
    void emitSmoke(double smokeRnd);

    Node* owner;
    Model model;
    Ref<Image> healthCircleFlash;
    Ref<HealthCircleBomber> healthCircle;
    Ref<Hull> hull;
    HitFlashes flashes;

    int health;
    double speed = 0;
    Heading heading;
    Airframe airframe;
    double frameRnd = 0;
    SmokeData smokeData{.scale = 0.2, .growth = 0.025};
    int smokeCounter = 0;
    double distFromCenter = 0; // squared
    std::optional<DeathSpin> spin;
};

} // namespace qv
