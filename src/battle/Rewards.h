#pragma once

namespace qv {

// What a battle leaves in the game state. Each of these is about the day global.level, and so must be called
// before the hand-over moves on from it.

// One star for the win, one for leaving no crate, and one if the day was not lost first. A defeat earns none.
void recordStars(bool isVictory, bool hasAllCrates);

// The crates picked, and for the first win of the newest day its pay less the worth of all its crates.
void recordIncome();

// The worth of the enemies destroyed, in tens; a defeat counts a third of it.
void recordDefeatedEnemiesPrice(bool isVictory);

} // namespace qv
