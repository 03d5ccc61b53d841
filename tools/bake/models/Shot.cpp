/*
 * Reads a shot from its statement, refuses inconsistent ones, and works out for each frame how the
 * airframe is seen and lit. `axes` and `sunDirection` both start from `rolled` with the same
 * angle, but only `axes` adds the turn of the picture, so the light on the airframe does not
 * depend on that turn.
 */
#include "bake/models/Shot.h"

namespace bake::models {

namespace {

// On the unturned picture: from the left, a little ahead of the nose, and mostly from the viewer.
constexpr Vec3 SUN{-0.56F, -0.3F, 0.77F};

const std::map<std::string, Style> STYLES{
    {"lit", Style::LIT}, {"blueprint", Style::BLUEPRINT}, {"filled", Style::FILLED}};

// The rows are right, down and toward the viewer. At 0 degrees the viewer is on the +x side, at 90
// on the +z side.
Axes rolled(float degrees) {
    const float sin = std::sin(degrees * DEGREE);
    const float cos = std::cos(degrees * DEGREE);
    return {{sin, 0, -cos}, {0, 1, 0}, {cos, 0, sin}};
}

Vec3 pair(const Statement& statement, const std::string& option) {
    const auto values = statement.numbers(option, 2);
    return {values[0], values[1]};
}

std::map<std::string, Role> readRoles(const Statement& statement) {
    std::map<std::string, Role> roles;
    if (!statement.has("show"))
        roles["body"] = Role::SHOWN;
    // Later options win: a layer named in both `show` and `behind` ends up masking.
    for (const auto& [option, role] :
         {std::pair{"show", Role::SHOWN}, {"with", Role::OVERLAPPING}, {"behind", Role::MASKING}})
        for (const auto& layer : statement.list(option))
            roles[layer] = role;
    return roles;
}

} // namespace

// Members are initialised in the order of their declaration, and `pivot` falls back on half of
// `size`, so `size` must stay declared before it.
Shot::Shot(const Statement& statement)
    : name(statement.name()), folders(statement.list("in")), roles(readRoles(statement)),
      style(statement.lookUp(STYLES, statement.text("style", "lit"))),
      tint(statement.has("tint") ? statement.colour("tint") : Vec3{1, 1, 1}),
      frames(statement.count("frames")), firstRoll(statement.number("roll", 0)),
      rollStep(statement.number("step", 0)), turn(statement.number("turn", 0)),
      sunSide(statement.number("sun", 1)), zoom(statement.positive("zoom", 1)),
      centreY(statement.number("y", 0)), size(pair(statement, "size")),
      pivot(statement.has("pivot") ? pair(statement, "pivot") : size * 0.5F) {
    if (folders.empty())
        statement.fail("a shot needs its folders: in=...");
    if (size.x < 1 || size.y < 1)
        statement.fail("'size' must be at least 1,1");
    if (name.ends_with('_') != (frames > 1))
        statement.fail("the name of a sequence, and of nothing else, ends in '_'");
}

Axes Shot::axes(int frame) const {
    const auto [right, down, toward] = rolled(firstRoll + rollStep * frame);
    const float sin = std::sin(turn * DEGREE);
    const float cos = std::cos(turn * DEGREE);
    // Turns the picture in its own plane: at 90 degrees, what lay to the right appears at the
    // bottom.
    return {right * cos - down * sin, right * sin + down * cos, toward};
}

Vec3 Shot::sunDirection(int frame) const {
    // `unsee` takes the sun from the picture back to the airframe. The length is evened out last,
    // since a `sunSide` of 0 shortens the vector.
    return unit(rolled(firstRoll + rollStep * frame).unsee(SUN * Vec3{sunSide, 1, 1}));
}

Role Shot::roleOf(const std::string& layer) const {
    const auto found = roles.find(layer);
    return found == roles.end() ? Role::ABSENT : found->second;
}

} // namespace bake::models
