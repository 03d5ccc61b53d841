/*
 * Loads a model file in one pass from top to bottom. Paints go into a shop that lives only as long
 * as the constructor, and a statement that is no paint, rim or shot becomes a part. Order in the
 * file matters: a part can use just the paints named above it, and a shot just the layers above
 * it.
 */
#include "bake/models/Model.h"

#include "bake/models/Shapes.h"

#include <stdexcept>

namespace bake::models {

namespace {

Shot readShot(const Statement& statement, const std::vector<Part>& parts) {
    Shot shot(statement);
    for (const auto& [layer, role] : shot.roles)
        if (std::ranges::find(parts, layer, &Part::layer) == parts.end())
            statement.fail("no part above is in the layer '" + layer + "'");
    return shot;
}

} // namespace

Model::Model(const std::filesystem::path& file) {
    PaintShop shop;
    for (const auto& statement : Statement::readFile(file)) {
        if (statement.keyword() == "material")
            shop.addMaterial(statement);
        else if (statement.keyword() == "emblem")
            shop.addEmblem(statement);
        else if (statement.keyword() == "rim")
            rim = {statement.colour("colour"), statement.number("opacity", 1)};
        else if (statement.keyword() == "shot")
            shots.push_back(readShot(statement, parts));
        else
            parts.push_back(
                {statement.text("layer", "body"), buildShape(statement), Livery(statement, shop)});
        // This has to follow the branches, which read the options they know.
        statement.rejectUnreadOptions();
    }
    if (shots.empty())
        throw std::runtime_error(file.string() + ": no shot is taken of this model");
}

} // namespace bake::models
