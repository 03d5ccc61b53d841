/*
 * Turns the shots of the model files into catalogue textures; models are loaded at once, but a
 * scene is not set up until a frame is drawn.
 */
#include "bake/models/Models.h"

#include "bake/models/Renderer.h"

#include <future>
#include <memory>

namespace bake {

namespace {

using namespace models;

std::vector<std::filesystem::path> modelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".model")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the catalogue the same order on each run.
    std::ranges::sort(files);
    return files;
}

// Whichever frame is drawn first sets up the scene for the others.
TextureSource textureOf(const std::shared_ptr<const Model>& model, const Shot& shot) {
    // A deferred task runs inside the first get(), and later calls share its Scene. It refers into
    // the model, so `shot` must belong to that model and `draw` holds the shared pointer to keep
    // both alive.
    const auto scene = std::async(std::launch::deferred, [&subject = *model, &shot] {
                           return Scene(subject, shot);
                       }).share();
    return {.name = shot.name,
            .folders = shot.folders,
            .frames = shot.frames,
            .draw = [model, scene](int frame) { return render(scene.get(), frame); }};
}

} // namespace

void addModels(Catalogue& catalogue, const std::filesystem::path& artDir) {
    for (const auto& file : modelFiles(artDir / "models")) {
        const auto model = std::make_shared<const Model>(file);
        for (const auto& shot : model->shots)
            catalogue.textures.push_back(textureOf(model, shot));
    }
}

} // namespace bake
