/*
 * Command-line front end that turns art sources into game assets. It parses the options, builds
 * the catalogue from the art folder, removes the entries whose names do not match the filter, and
 * hands the rest to a Baker, which writes assets, review sheets or both. A standard exception
 * thrown on the way ends up as one line on stderr and exit code 1.
 */
#include "bake/Baker.h"

#include <CLI/CLI.hpp>
#include <glib.h>

#include <iostream>
#include <memory>

namespace {

struct Options {
    std::string art;
    std::string out;
    std::string sheets;
    std::string only;
};

// The match is unanchored, so "trail" also keeps "trail_x1". An empty pattern matches every name,
// which leaves the catalogue whole when no filter is given.
void keepMatching(bake::Catalogue& catalogue, const std::string& pattern) {
    const std::unique_ptr<GRegex, decltype(&g_regex_unref)> regex(
        g_regex_new(pattern.c_str(), {}, {}, nullptr), g_regex_unref);
    if (!regex)
        throw std::runtime_error("not a regular expression: " + pattern);
    const auto matches = [&](const std::string& name) {
        return g_regex_match(regex.get(), name.c_str(), {}, nullptr);
    };
    const auto isUnwanted = [&](const auto& source) { return !matches(source.name); };
    std::erase_if(catalogue.textures, isUnwanted);
    std::erase_if(catalogue.sounds, isUnwanted);
    if (!matches(bake::SPLASH_NAME))
        catalogue.drawSplash = nullptr;
}

void run(const Options& options) {
    bake::Catalogue catalogue = bake::gameCatalogue(options.art);
    keepMatching(catalogue, options.only);

    const bake::Baker baker(std::move(catalogue));
    // A filtered catalogue is incomplete, so a filter holds back the asset folder even when --out
    // is given.
    if (!options.out.empty() && options.only.empty())
        baker.writeAssets(options.out);
    if (!options.sheets.empty())
        baker.writeReview(options.sheets);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Makes Quorvane's pictures and sounds from their sources.");
    app.add_option("--art", options.art, "The folder of art sources")->required();
    // At least one of the two outputs has to be given; both may be.
    auto* outputs = app.add_option_group("outputs")->require_option();
    outputs->add_option("--out", options.out, "The asset folder to write");
    auto* sheets =
        outputs->add_option("--sheets", options.sheets, "A folder for contact sheets and sounds to review");
    app.add_option("--only", options.only,
                   "Review just the names that match this regular expression; writes no assets")
        ->needs(sheets);
    CLI11_PARSE(app, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
