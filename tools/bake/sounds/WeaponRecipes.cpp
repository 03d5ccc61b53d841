/*
 * Mixes the sounds of guns, hits, blasts and ignitions from layers of simple instruments, and
 * lists them as recipes. A recipe pairs a name and a span with a function that renders the sound
 * for a span. Within a mix, level sets the layers against one another before they are summed;
 * overdrive then squeezes them together, and reverb comes last. Seeds are fixed numbers, spaced so
 * that layers of one sound draw different noise.
 */
#include "bake/sounds/Instruments.h"
#include "bake/sounds/Recipe.h"

namespace bake::sound {
namespace {

constexpr double FRAMES_PER_SECOND = 60;

// The muzzle's crack and bark over the recoil, then the bolt sliding home.
Signal gunshot(double tone, double seconds, unsigned seed) {
    Signal shot = thump(330 * tone, 125 * tone, seconds).level(-3) +
                  snap(700 * tone, seconds, seed).level(1) + snap(2600, 0.04, seed + 1).level(-4);
    // Added before the overdrive, so the bolt is distorted along with the shot. It is placed by
    // time, as it starts a quarter of the way in.
    shot.add(metalPlate(1150 * tone, 0.04).level(-15), seconds / 4);
    // Overdrive changes the loudness, so it is set anew and shots of different tone come out
    // equally loud.
    return shot.driven(2.5).level(0);
}

// Faster guns have shorter, lighter shots. No two shots are alike, or the ear would find the loop.
auto gunFiringEvery(int frames) {
    return [interval = frames / FRAMES_PER_SECOND](Span span) {
        // Wanders 6 per cent either way, with about one turn for each shot. The factor is 1 for a
        // gun firing every 15 frames, and 1.17 for one firing every 5.
        const Curve tone = drift(span, 0.06, 1 / interval, 40) * (1.25 - interval);
        Signal burst(span);
        unsigned seed = 41;
        // Starting half an interval in puts the loop's seam midway between two shots: 15 frames in
        // a second give 0.125, 0.375, 0.625 and 0.875. It also keeps rounding from squeezing in an
        // extra shot at the end. The seed moves by 2 because a shot uses seed and seed + 1.
        for (double time = interval / 2; time < span.seconds; time += interval, seed += 2)
            burst.add(gunshot(tone(time), 0.08 + interval / 2, seed), time);
        return burst.lowPass(6500).reverb(0.45, -14);
    };
}

auto bulletOnMetal(double hz, unsigned seed) {
    // The span is ignored; the layers' own durations decide the length.
    return [=](Span) {
        return (metalPlate(hz, 0.15) + snap(2800, 0.04, seed).level(-2) + thump(520, 240, 0.07).level(-3))
            .driven(2);
    };
}

Signal crack(Span span) {
    const Signal tearing = crackle(span, 900, 70).bandPass(2200, 0.8).shaped(decay(0.35));
    return (snap(1500, 0.22, 71) + tearing.level(-5) + thump(620, 190, 0.12).level(-3))
        .driven(3)
        .reverb(0.25, -12);
}

// What tells one explosion from another; blast derives its layers' pitches and times from these.
// It uses seeds up to seed + 3, so the kinds keep theirs five apart.
struct Blast {
    double seconds;
    double brightHz; // the fireball's colour at first
    double darkHz;   // and as it rolls away
    double thumpHz;
    double debrisDb;
    unsigned seed;
};

Signal blast(Span span, const Blast& kind) {
    const Signal fireball = flame(span, glide(kind.brightHz, kind.darkHz, kind.seconds / 9), kind.seed);
    const Signal front = fireball.shaped(decay(kind.seconds, 0.003)).level(0) +
                         thump(kind.thumpHz, kind.thumpHz / 4, kind.seconds / 4).level(-7) +
                         snap(kind.brightHz / 4, 0.1, kind.seed + 2).level(-6);
    const Signal debris = crackle(span, glide(500, 15, kind.seconds / 5), kind.seed + 3)
                              .bandPass(kind.brightHz / 3, 1.2)
                              .shaped(decay(kind.seconds * 1.3, 0.12));
    // The debris joins after the overdrive, which would flatten its clicks into the fireball. With
    // the front back at 0 dB, debrisDb is the distance between the two.
    return (front.driven(2.5).level(0) + debris.level(kind.debrisDb)).reverb(kind.seconds, -8);
}

Signal airBlast(Span span) {
    return blast(
        span, {.seconds = 1.9, .brightHz = 7000, .darkHz = 650, .thumpHz = 270, .debrisDb = -17, .seed = 80});
}

Signal groundBlast(Span span) {
    return blast(
        span, {.seconds = 2.1, .brightHz = 2200, .darkHz = 420, .thumpHz = 230, .debrisDb = -20, .seed = 85});
}

// The flash, and then the pressure wave rolling in behind it.
Signal nuclearBlast(Span span) {
    const Signal flash = blast(
        span, {.seconds = 4.5, .brightHz = 6000, .darkHz = 380, .thumpHz = 220, .debrisDb = -20, .seed = 90});
    // The flame's curve peaks at 1.1 seconds, as does the envelope below, so the wave is brightest
    // when it is loudest.
    const Signal wave =
        flame(span, {{0, 300}, {1.1, 1600}, {4, 260}}, 95) + rush(span, sweep(620, 190, 5), 7, 97).level(-4);
    return flash.level(0) + wave.shaped({{0.2, 0}, {1.1, 1}, {2.6, 0.55}, {5, 0}}).level(-2);
}

Signal rocketIgniting(Span span) {
    const Signal motor = flame(span, {{0, 1500}, {0.12, 5000}, {1.2, 900}}, 100) +
                         rush(span, {{0, 900}, {0.2, 2900}, {1.2, 1200}}, 2.5, 102).level(-1) +
                         crackle(span, 300, 103).bandPass(2400, 1).level(-12);
    // The envelope reaches 0 at 1.2 seconds, the recipe's whole span, so the motor does not break
    // off with a click. The thump and the snap stay outside it and sound from the first sample.
    return motor.shaped({{0, 0}, {0.08, 1}, {0.45, 0.5}, {1.2, 0}}) + thump(340, 120, 0.18).level(-5) +
           snap(2000, 0.05, 104).level(-9);
}

Signal gasCatchingFire(Span span) {
    const Signal blaze = flame(span, {{0, 250}, {0.16, 2600}, {1.2, 600}}, 110) +
                         crackle(span, 70, 112).bandPass(2600, 1.5).level(-15);
    return blaze.shaped({{0, 0}, {0.12, 1}, {0.45, 0.55}, {1.2, 0}}) + thump(200, 80, 0.4).level(-8);
}

} // namespace

std::vector<Recipe> weaponRecipes() {
    // The machine guns' spans hold whole numbers of intervals: 4, 6, 6, 9 and 12 shots. Another
    // span would leave an uneven gap at the seam.
    return {
        {"machineGunFire01", loop(1), -17, gunFiringEvery(15)},
        {"machineGunFire02", loop(1.3), -17, gunFiringEvery(13)},
        {"machineGunFire03", loop(1.1), -17.5, gunFiringEvery(11)},
        {"machineGunFire04", loop(1.2), -18, gunFiringEvery(8)},
        {"machineGunFire05", loop(1), -18, gunFiringEvery(5)},
        {"hit00", once(0.15), -22, bulletOnMetal(830, 60)},
        {"hit01", once(0.15), -22, bulletOnMetal(1040, 61)},
        {"preexplosion00", once(0.3), -18, crack},
        {"explosion00", once(1.5), -11, airBlast},
        {"explosion01", once(1.5), -17.5, groundBlast},
        {"explosion02", once(5), -12, nuclearBlast},
        {"rocketLaunch00", once(1.2), -19, rocketIgniting},
        {"zeppelinStream00", once(1.2), -19, gasCatchingFire},
    };
}

} // namespace bake::sound
