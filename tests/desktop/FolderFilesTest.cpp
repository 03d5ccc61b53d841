/*
 * Checks that FolderFiles lists a folder, decodes its pictures and sounds, and throws an
 * AssetError naming what is missing or cut short. The fixture writes one good PNG and one good
 * WAV, and the tests shorten these to make damaged ones. Pictures are read whole or for their size
 * only, and both ways have to notice damage.
 */
#include "desktop/files/FolderFiles.h"

#include "desktop/files/PictureFile.h"
#include "desktop/files/PosixFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Pictures = FolderFiles::Pictures;

// Two samples at 44.1 kHz, after a chunk of odd length.
const std::string WAV = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
                        "note\1\0\0\0x\0"
                        "data\4\0\0\0\1\0\xFE\xFF"s;

struct FolderFilesTest : testing::Test {
    FolderFilesTest() {
        writePng(folder / "page.png", {2, 1, {200, 100, 50, 255, 200, 100, 50, 128}});
        folder.write("beep.wav", WAV);
    }

    TempFolder folder;
    // Built before the constructor body writes the files, so it has to look at the folder when
    // asked.
    FolderFiles files{folder.path(), Pictures::Whole, std::launch::deferred};
};

TEST_F(FolderFilesTest, ReadsPremultipliedPicturesAndSounds) {
    EXPECT_THAT(files.list(""), ElementsAre("beep.wav", "page.png"));
    // Colours are scaled by alpha: 200 * 128 / 255 is about 100. The opaque pixel keeps its
    // values.
    EXPECT_THAT(files.readPicture("page.png").pixels, ElementsAre(200, 100, 50, 255, 100, 50, 25, 128));

    const Pcm sound = files.readSound("beep.wav");
    EXPECT_EQ(sound.sampleRate, 44100);
    // FE FF is -2 as a little-endian sample. The note chunk holds one byte and a pad byte follows
    // it, which has to be skipped to find data.
    EXPECT_THAT(sound.samples, ElementsAre(1, -2));

    files.setPictures(Pictures::SizeOnly);
    const Bitmap size = files.readPicture("page.png");
    EXPECT_EQ(std::tuple(size.width, size.height, size.pixels.size()), std::tuple(2, 1, 0U));
}

TEST_F(FolderFilesTest, NamesWhatIsMissingOrCutShort) {
    const auto names = [](const std::string& name) { return ThrowsMessage<AssetError>(HasSubstr(name)); };
    EXPECT_THAT([&] { files.list("nowhere/"); }, names("nowhere"));
    EXPECT_THAT([&] { files.readText("none.json"); }, names("none.json"));

    // Even with just the last byte gone the sound is refused, not shortened.
    for (std::size_t length = 0; length < WAV.size(); ++length) {
        folder.write("cut.wav", WAV.substr(0, length));
        EXPECT_THAT([&] { files.readSound("cut.wav"); }, names("cut.wav"));
    }

    const std::string png = readFile(folder / "page.png");
    folder.write("empty.png", "");
    // The size stands near the start and survives the cut, so SizeOnly has to look further than
    // that.
    folder.write("cut.png", png.substr(0, png.size() - 20));
    folder.write("bad.jpg", "not a picture");
    for (const Pictures detail : {Pictures::Whole, Pictures::SizeOnly}) {
        files.setPictures(detail);
        for (const std::string name : {"none.png", "empty.png", "cut.png", "bad.jpg"})
            EXPECT_THAT([&] { files.readPicture(name); }, names(name));
    }
}

} // namespace
} // namespace qv::test
