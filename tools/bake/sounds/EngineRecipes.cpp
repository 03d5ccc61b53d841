/*
 * Builds the engine loops and the sounds of engines starting, failing and falling. Propeller
 * engines go through piston(), which turns a firing rate into puffs, pipe resonances and hum; jets
 * go through turbine(), whose voices all scale with one speed. The makers below set these up,
 * shape them over time and add blows or groans. In a loop, firing rates and wobbles must fit a
 * whole number of cycles into the span, so a change to either needs a check against the other.
 */
#include "bake/sounds/Instruments.h"
#include "bake/sounds/Recipe.h"

namespace bake::sound {
namespace {

struct Piston {
    Curve firingHz;
    double exhaustHz; // the pipe's lowest resonance
    double roughness;
    double raspDb;
    unsigned seed;
};

// Puffs ringing in an exhaust pipe, the hiss that escapes with each, and the propeller's hum.
Signal piston(Span span, const Piston& engine) {
    // Puffs and propeller share this drifting rate, so they stay in step with each other.
    const Curve hz = engine.firingHz * drift(span, 0.008, 4, engine.seed);
    const Signal puffs = pulses(span, hz, engine.roughness, engine.seed);
    // Each resonance is levelled after its filter, so the balance holds whatever the puffs contain
    // there. A pipe of 290 Hz rings at 290, 609 and 1131 Hz.
    const Signal pipe = puffs.bandPass(engine.exhaustHz, 2.5).level(0) +
                        puffs.bandPass(engine.exhaustHz * 2.1, 4).level(-5) +
                        puffs.bandPass(engine.exhaustHz * 3.9, 5).level(-13);
    // Multiplying the noise by the puffs lets the hiss through only while a puff sounds.
    const Signal rasp = (noise(span, engine.seed) * puffs).bandPass(engine.exhaustHz * 4, 1).lowPass(3500);
    const Signal propeller = saw(span, hz * 2).lowPass(engine.exhaustHz * 1.5);
    return (pipe.driven(1.5).level(0) + rasp.level(engine.raspDb) + propeller.level(-8)).level(0);
}

// `speed` is a factor, with 1 for normal running. It moves every voice, so the engine speeds up or
// dies as a whole.
Signal turbine(Span span, const Curve& speed) {
    const Signal whine =
        whistle(span, speed * 2350, 30).level(-10) + whistle(span, speed * 3520, 32).level(-17);
    return flame(span, speed * 1500, 34) + rush(span, speed * 2800, 0.9, 36).level(-8) + whine;
}

// The game blends the player's two loops by the nose's angle; they lie a fifth apart to agree in between.
Signal climbing(Span span) {
    // 73.5 Hz gives 147 firings in the loop's 2 s, and the wobble 12 swings.
    return piston(span, {.firingHz = 73.5, .exhaustHz = 290, .roughness = 0.45, .raspDb = -15, .seed = 1})
        .shaped(wobble(0.1, 6));
}

Signal diving(Span span) {
    return piston(span, {.firingHz = 110, .exhaustHz = 430, .roughness = 0.25, .raspDb = -14, .seed = 2}) +
           rush(span, 1300, 1.5, 3).level(-15);
}

Signal enemyFighter(Span span) {
    return piston(span, {.firingHz = 93, .exhaustHz = 520, .roughness = 0.9, .raspDb = -8, .seed = 4})
        .shaped(wobble(0.25, 23));
}

Signal jet(Span span) {
    return turbine(span, wobble(0.006, 0.5));
}

Signal heavyEngines(Span span, const Curve& speed) {
    Signal engines(span);
    unsigned seed = 10;
    double lag = 0; // so that they do not all fire at once when the sound begins
    // Three engines nearly agree and beat slowly against one another, while the fourth runs a
    // fifth above 55 Hz. Over the bomber's 4 s loop they fire 218, 220, 223 and 330 times, all
    // whole numbers.
    for (double hz : {54.5, 55.0, 55.75, 82.5}) {
        const Piston engine{
            .firingHz = speed * hz, .exhaustHz = 265, .roughness = 0.3, .raspDb = -17, .seed = seed++};
        engines.add(piston(span, engine), lag);
        lag += 0.005;
    }
    return engines.level(0);
}

Signal bomber(Span span) {
    return heavyEngines(span, 1).shaped(wobble(0.2, 1.25)).reverb(0.8, -8);
}

// The engines race as the nose drops, then sink in pitch as the wreck draws away.
Signal bomberGoingDown(Span span) {
    // A 55 Hz engine goes from 60.5 to 126.5 Hz at 1.3 s, then sinks. The whistle at 440 times the
    // speed stays three octaves above it.
    const Curve speed{{0, 1.1}, {1.3, 2.3}, {4.4, 1.25}};
    const Signal engines = heavyEngines(span, speed).shaped(drift(span, 0.45, 11, 15));
    const Signal fall = engines + whistle(span, speed * 440, 16).level(-7) + flame(span, 1200, 18).level(-11);
    return fall.lowPass(sweep(5000, 900, 4))
        .shaped({{0.01, 0}, {0.3, 0.8}, {1.4, 1}, {3.9, 0}})
        .reverb(1.2, -9);
}

// Girders stick and slip under the load, ringing the hull.
Signal groan(double seconds, double fromHz, double toHz, unsigned seed) {
    const Span span = once(seconds);
    const Signal slips = saw(span, sweep(fromHz, toHz, seconds) * drift(span, 0.06, 7, seed));
    Signal hull(span);
    // The hull's narrow resonances slide down more slowly than the slips, whose overtones cross
    // them one after another and make each ring out in turn.
    for (double hz : {265, 410, 655, 1080})
        hull.add(slips.bandPass(sweep(hz * 1.1, hz * 0.85, seconds), 14));
    return hull.shaped({{0, 0}, {seconds * 0.3, 1}, {seconds, 0}}).level(0);
}

Signal airshipFalling(Span span) {
    Signal wreck =
        flame(span, sweep(1400, 400, 5), 20).level(-7) + crackle(span, 25, 22).bandPass(1700, 2).level(-18);
    // The groans end at 2.2, 3.2 and 4.6 s, so each begins before the last has stopped, and all
    // are over before the envelope closes at 4.8 s.
    wreck.add(groan(2.2, 105, 62, 23));
    wreck.add(groan(2, 150, 84, 24).level(-2), 1.2);
    wreck.add(groan(2.4, 72, 36, 25), 2.2);
    wreck.add(metalPlate(180, 1.2).level(-3), 1.1);
    wreck.add(metalPlate(137, 1.5).level(-3), 2.6);
    return wreck.shaped({{0.01, 0}, {0.2, 1}, {3, 0.9}, {4.8, 0}}).reverb(2, -5);
}

Signal enginesCatching(Span span) {
    // The starter turns the engine slowly, then it catches, overshoots to 98 Hz and settles at 90,
    // close to the 93 of the enemyFighter loop.
    const Curve hz{{0, 9}, {0.3, 16}, {0.85, 98}, {1.5, 90}};
    Signal start =
        piston(span, {.firingHz = hz, .exhaustHz = 450, .roughness = 0.9, .raspDb = -7, .seed = 26})
            .shaped({{0, 0.6}, {0.95, 1.3}, {1.5, 0}});
    // The coughs come ever closer, 0.15, 0.11 and 0.08 s apart, as the engine picks up.
    for (double time : {0.0, 0.15, 0.26, 0.34})
        start.add(thump(300, 110, 0.14).level(-5) + snap(800, 0.1, 27).level(-7), time);
    return start.reverb(0.5, -12);
}

Signal flameOut(Span span) {
    const Curve sputter{{0, 0},      {0.02, 1},   {0.1, 0.25},  {0.16, 0.9},
                        {0.24, 0.2}, {0.32, 0.8}, {0.45, 0.35}, {1.2, 0}};
    // Speed starts at 1 and the whistle at 2350 Hz, where the running jet has them. The whistle is
    // left out of the sputter, so the rotor is heard running down through the gaps in the flame.
    Signal dying = turbine(span, sweep(1, 0.25, 1.2)).shaped(sputter) +
                   whistle(span, sweep(2350, 500, 1.2), 38).shaped(decay(2, 0.05)).level(-9);
    dying.add(thump(260, 90, 0.25).level(-8), 0.32);
    return dying;
}

} // namespace

std::vector<Recipe> engineRecipes() {
    return {
        {"engine00", loop(2), -21, climbing},       {"engine01", loop(2), -20.5, diving},
        {"engine02", loop(2), -21, enemyFighter},   {"engine03", loop(2), -16, jet},
        {"engine04", loop(4), -17, bomber},         {"engine05", once(4), -13, bomberGoingDown},
        {"engine06", once(5), -12, airshipFalling}, {"engine02Start", once(1.5), -20, enginesCatching},
        {"engine03Stop", once(1.2), -20, flameOut},
    };
}

} // namespace bake::sound
