#pragma once

namespace qv {

// One-shots, for Sounds::playANESound.
enum class Effect {
    HardTurn = 0,
    EnemyHit = 1,
    PlayerHit = 2,
    ParachuteOpen = 3,
    Explosion = 4,
    PreExplosion = 5,
    BulletWhistle = 6,
    WreckWhistle = 7,
    BombWhistle = 8,
    GroundExplosion = 9,
    RocketLaunch = 10,
    ShellFired = 11,
    ZeppelinLaunch = 12,
    GroundDestroyed = 13,
    ZeppelinStream = 14,
    NuclearWhistle = 15,
    JetBurnOut = 16,
    NuclearExplosion = 17,
    WarheadInView = 20,
    Slide = 21,
    PlayPressed = 22,
    PlayReleased = 23,
    MenuTick0 = 24,
    MenuTick1 = 27,
    MenuTick2 = 28,
    ButtonPressed = 29, // also a star that pops in
    ButtonReleased = 30,
    Help = 31,
    ExtraLife = 32,
    Coin = 33,
    CratePicked = 34,
    Victory = 35,
};

// For Sounds::playEventSound.
enum class EventSound {
    BomberDown = 0,
    ZeppelinDown = 1,
    Fau2Start = 2,
    Fau2Flight = 3,
    FinMovie = 4,
    About = 5,
    PageChange = 6,
    Siren = 7,
    Fire = 8,
    Nuclear = 9,
    Upgrade0 = 10,
    Error = 11,
    Upgrade1 = 12,
};

// For Sounds::stopEventSound.
enum class EventSoundEnd {
    About = 5,
    Aftermath = 89, // Fire and Nuclear
    Upgrade = 1012,
};

// The enemy engine loops, each as loud as its nearest source.
enum class EngineKind { Propeller, Jet, Heavy };

} // namespace qv
