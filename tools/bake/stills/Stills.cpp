/*
 * Registers the SVG artwork in the catalogue as pictures to be drawn on demand. The typeface is
 * checked first; then the splash, the icon and the files under stills/ each get a function that
 * renders their file when called. A texture's folder list is read at once, so a missing list stops
 * addStills itself, while a broken drawing shows up only when it is rendered. Errors leave as
 * exceptions that begin with the file's path.
 */
#include "bake/stills/Stills.h"

#include "bake/Canvas.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Without this check the labels would quietly be set in some other face.
void requireTypeface() {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, TYPEFACE, nullptr);
    // Lists the fonts that really match; asking for the best match would bring back a substitute
    // instead of nothing.
    FcFontSet* fonts = FcFontList(nullptr, wanted, nullptr);
    const bool installed = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(wanted);
    if (!installed)
        throw std::runtime_error(std::string("the typeface ") + TYPEFACE +
                                 " is missing (Debian package fonts-league-spartan)");
}

[[noreturn]] void fail(const fs::path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

[[noreturn]] void fail(const fs::path& file, GError* error) {
    // Copied first, because the message is freed together with the error.
    const std::string reason = error->message;
    g_error_free(error);
    fail(file, reason);
}

std::vector<std::string> readFolders(const fs::path& file) {
    constexpr std::string_view ATTRIBUTE = "data-folders=";
    const std::string text = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    // A plain text search that takes the first occurrence, with no space before the equals sign. A
    // file that cannot be read gives empty text and fails here too.
    const std::size_t attribute = text.find(ATTRIBUTE);
    if (attribute == std::string::npos)
        fail(file, "the root element has no data-folders");

    const std::size_t quote = attribute + ATTRIBUTE.size();
    // The character after the equals sign is the quote, single or double, and the same one ends
    // the list. The stream then splits at white space, so "a b" gives a and b.
    std::istringstream names(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
    return {std::istream_iterator<std::string>(names), {}};
}

Picture renderSvg(const fs::path& file) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    if (!svg)
        fail(file, error);

    // Starts at zero, so a document without a size in pixels fails the check below.
    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height);
    const Size size{static_cast<int>(std::lround(viewport.width * SCALE)),
                    static_cast<int>(std::lround(viewport.height * SCALE))};
    if (size.width <= 0 || size.height <= 0)
        fail(file, "the root element needs a width and a height in pixels");

    // Scaled to the rounded size, so that a shape which fills the picture also fills its last pixels.
    const Canvas canvas(size);
    // With a SCALE of 2, a width of 10.3 becomes 20.6 and rounds to 21; scaling by 21 / 10.3
    // instead of 2 carries the right edge all the way to 21.
    cairo_scale(canvas.context(), size.width / viewport.width, size.height / viewport.height);
    if (!rsvg_handle_render_document(svg.get(), canvas.context(), &viewport, &error))
        fail(file, error);
    return canvas.picture();
}

} // namespace

void addStills(Catalogue& catalogue, const fs::path& artDir) {
    requireTypeface();
    catalogue.drawSplash = [file = artDir / (std::string(SPLASH_NAME) + ".svg")] { return renderSvg(file); };
    catalogue.drawIcon = [file = artDir / "icon.svg"] { return renderSvg(file); };
    // Subfolders are searched as well, but do not enter the name, so file names must differ across
    // them. The lambda keeps its own copy of the path, which outlives the loop, and draws the same
    // picture for any argument.
    for (const fs::path& file : fs::recursive_directory_iterator(artDir / "stills")) {
        if (file.extension() == ".svg")
            catalogue.textures.push_back({.name = file.stem().string(),
                                          .folders = readFolders(file),
                                          .draw = [file](int) { return renderSvg(file); }});
    }
}

} // namespace bake
