#pragma once

#include "bake/sounds/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace bake::sound {

struct Recipe {
    std::string name;
    Span span;
    double loudnessDb; // of the file; the game plays engines, guns and blasts in the air at half volume
    std::function<Signal(Span)> make;
};

std::vector<Recipe> engineRecipes();
std::vector<Recipe> weaponRecipes();
std::vector<Recipe> airRecipes();
std::vector<Recipe> interfaceRecipes();
std::vector<Recipe> sceneRecipes();

} // namespace bake::sound
