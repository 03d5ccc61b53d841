#pragma once

#include "bake/Catalogue.h"
#include "bake/Frame.h"
#include "bake/OutputFolder.h"

#include <filesystem>
#include <vector>

namespace bake {

// Draws a catalogue on construction and writes it out. Every error names the source at fault.
class Baker {
public:
    explicit Baker(Catalogue sources);

    // The game's asset folder: textures/<folder>/, sounds/, the splash picture and the icon.
    void writeAssets(const std::filesystem::path& folder) const;
    // For review: a contact sheet of each sequence, sheets of the stills, the sounds and the splash picture.
    void writeReview(const std::filesystem::path& folder) const;

private:
    void drawTextures();
    void writeAtlases(OutputFolder& output) const;
    void writeContactSheets(OutputFolder& output) const;
    void writeSounds(OutputFolder& output) const;
    void writeSplash(OutputFolder& output) const;
    void writeIcon(OutputFolder& output) const;

    Catalogue catalogue;
    std::vector<Frames> drawn; // in the order of the catalogue's textures
};

} // namespace bake
