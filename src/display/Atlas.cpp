/*
 * Turns an atlas description in JSON, and the picture it names, into frames measured in logical
 * pixels. readAtlas decodes the picture first, because readFrame checks each frame against the
 * page and needs the page's size for its texture coordinates.
 */
#include "display/Atlas.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::json;

Rect readRect(const Json& json) {
    return {json.at("x"), json.at("y"), json.at("w"), json.at("h")};
}

Texture readFrame(const std::string& name, const Json& json, const Bitmap& page, double scaleFactor) {
    const Rect frame = readRect(json.at("frame"));
    if (frame.x < 0 || frame.y < 0 || frame.width < 0 || frame.height < 0 || frame.right() > page.width ||
        frame.bottom() > page.height)
        throw std::invalid_argument("the frame " + name + " lies outside its page");

    const Rect trim = readRect(json.at("spriteSourceSize"));
    const Json& size = json.at("sourceSize");
    // The uv box is a fraction of the page, the rest is in logical pixels. With a 200 by 100 page
    // and a scale factor of 2, a frame at (50, 20) of 100 by 40 gets the uv box (0.25, 0.2, 0.5,
    // 0.4) and content of 50 by 20.
    return {.uv = Matrix{.a = 1.0 / page.width, .d = 1.0 / page.height}.apply(frame),
            .content = {trim.x / scaleFactor, trim.y / scaleFactor, frame.width / scaleFactor,
                        frame.height / scaleFactor},
            .width = size.at("w").get<double>() / scaleFactor,
            .height = size.at("h").get<double>() / scaleFactor};
}

} // namespace

Atlas readAtlas(const Files& files, const std::string& folder, const std::string& fileName,
                double scaleFactor) {
    const std::string path = folder + fileName;
    try {
        const Json json = Json::parse(files.readText(path));
        const std::string image = json.at("meta").at("image");
        if (image.find_first_of("/\\") != std::string::npos)
            throw std::invalid_argument("its picture must lie beside it");

        Atlas atlas{.imagePath = folder + image, .bitmap = files.readPicture(folder + image)};
        // get_ref throws unless the frames form an object, so a description that lists them in an
        // array ends as damaged.
        for (const auto& [name, frame] : json.at("frames").get_ref<const Json::object_t&>())
            atlas.frames.emplace_back(name, readFrame(name, frame, atlas.bitmap, scaleFactor));
        return atlas;
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        throw AssetError(path + " is damaged: " + error.what());
    }
}

} // namespace qv
