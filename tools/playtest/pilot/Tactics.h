#pragma once

#include "playtest/pilot/Sky.h"

#include <optional>

// Each tactic answers with the point that the aim marker should stand on: the aircraft turns toward it, and
// its rocket flies to it. One that has nothing to do gives no answer.

namespace qv::playtest {

// Gunnery.cpp: the guns on whatever is most urgent.
std::optional<Point> attack(const Sky& sky);

// Crates.cpp
std::optional<Point> fetchHealth(const Sky& sky);
std::optional<Point> fetchMoney(const Sky& sky);

// Warheads.cpp: the final day, with rockets alone.
std::optional<Point> interceptWarhead(const Sky& sky);

// Evasion.cpp: the aim itself, or the nearest to it that keeps clear of mines, bombs and flak.
Point evade(const Sky& sky, Point aim);

} // namespace qv::playtest
