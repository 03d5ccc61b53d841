/*
 * Joins the meshes of the parts that the shot uses and keeps a role for each part, absent ones
 * included, so that the number given to `append` is the part's index in `roles`.
 */
#include "bake/models/Scene.h"

#include "bake/models/ShadowMap.h"

namespace bake::models {

Scene::Scene(const Model& subject, const Shot& taken) : model(subject), shot(taken) {
    for (const auto& part : model.parts) {
        const Role role = shot.roleOf(part.layer);
        if (role != Role::ABSENT)
            mesh.append(part.mesh, static_cast<int>(roles.size()));
        roles.push_back(role);
    }
    if (shot.style == Style::LIT)
        openness = measureOpenness(mesh);
}

} // namespace bake::models
