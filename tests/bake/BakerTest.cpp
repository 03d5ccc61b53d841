/*
 * Bakes small made-up catalogues into a scratch folder and reads the written files back as the
 * game would. Sources are mostly plain green blocks or tiny SVGs, so that expected sizes and
 * pixels can be worked out by hand. The usual path is a catalogue through Baker to files in out(),
 * then through pages() or frame() to parsed JSON and decoded pixels. Each test has its own scratch
 * folder, removed afterwards, though several bake into it more than once on purpose.
 */
#include "bake/Baker.h"
#include "bake/stills/Stills.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer looks this function up by its C name, hence the extern "C" outside any
    // namespace. The pattern drops only leaks whose stack passes through this library, and others
    // are still reported.
    return "leak:libfontconfig.so";
}

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel CLEAR{};
constexpr Pixel RED{255, 0, 0, 255};

Bitmap readImage(const fs::path& file) {
    Size size;
    // The last argument asks for that many channels, whatever the file holds, so a JPEG arrives
    // with an alpha of 255. It also ties the copy below to a Pixel of four bytes in the order red,
    // green, blue, alpha.
    stbi_uc* bytes = stbi_load(file.c_str(), &size.width, &size.height, nullptr, sizeof(Pixel));
    Bitmap bitmap(size.width, size.height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes, bitmap.pixels.size() * sizeof(Pixel));
    stbi_image_free(bytes);
    return bitmap;
}

// Keys are relative paths and values whole contents, so comparing two of these maps compares two
// bakes byte for byte. Folders are not listed, even empty ones.
std::map<fs::path, std::string> filesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (fs::is_regular_file(path))
            files[path.lexically_relative(folder)] =
                (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }
    return files;
}

Picture filled(int width, int height, Rgba colour) {
    Picture picture(width, height);
    std::ranges::fill(picture.pixels, colour);
    return picture;
}

TextureSource block(const std::string& name, Size size, int frames = 1, const std::string& folder = "mc") {
    // The size is captured by value because drawing happens later, after this function has
    // returned.
    return {name, {folder}, frames, [size](int) { return filled(size.width, size.height, {0, 1, 0, 1}); }};
}

// A frame as the game finds it: `at` takes coordinates of the untrimmed picture.
struct BakedFrame {
    json entry;
    Bitmap page;

    Pixel at(int x, int y) const {
        // Moves from picture to page coordinates by adding the frame's place and taking off what
        // was trimmed. With a frame at y 20 and 3 rows trimmed, row 4 of the picture is row 21 of
        // the page. Coordinates just outside the sprite are allowed and read its padding.
        const auto shift = [this](const char* axis) {
            return entry["frame"][axis].get<int>() - entry["spriteSourceSize"][axis].get<int>();
        };
        return page.at(x + shift("x"), y + shift("y"));
    }
};

class Baking : public testing::Test {
protected:
    // mkdtemp overwrites the X's of its argument with the name it chose. From then on scratch
    // names a folder that exists, and art() and out() build on it.
    Baking() { EXPECT_NE(mkdtemp(scratch.data()), nullptr); }
    ~Baking() override { fs::remove_all(scratch); }

    fs::path art() const { return fs::path(scratch) / "art"; }
    fs::path out() const { return fs::path(scratch) / "out"; }
    void bake(const Catalogue& catalogue) const { Baker(catalogue).writeAssets(out()); }

    void writeSvg(const fs::path& file, const std::string& attributes, const std::string& body) const {
        fs::create_directories((art() / file).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it. The body goes in unchecked, which lets a test write broken XML.
        std::ofstream(art() / file) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << '>' << body
                                    << "</svg>";
    }

    // Supplies the two pictures that lie outside the stills folder, so that a test has to write
    // only the stills it is about.
    void bakeArt() const {
        for (const char* name : {"introPic00_x3.svg", "icon.svg"})
            writeSvg(name, "width='8' height='8'", "");
        Catalogue catalogue;
        addStills(catalogue, art());
        bake(catalogue);
    }

    std::vector<json> pages(const std::string& folder = "mc") const {
        std::vector<json> result;
        for (const auto& [file, text] : filesIn(out() / "textures" / folder)) {
            if (file.extension() == ".json")
                result.push_back(json::parse(text));
        }
        return result;
    }

    BakedFrame frame(const std::string& name, const std::string& folder = "mc") const {
        for (const json& page : pages(folder)) {
            // The name is checked first because reading an absent key of a const json object is
            // undefined. If no page has the frame, the throw below ends the test, or satisfies a
            // check for exceptions.
            if (page["frames"].contains(name))
                return {page["frames"][name],
                        readImage(out() / "textures" / folder / page["meta"]["image"].get<std::string>())};
        }
        throw std::runtime_error(name + " is not in " + folder);
    }

private:
    std::string scratch = (fs::temp_directory_path() / "quorvane-bake-XXXXXX").string();
};

TEST_F(Baking, AFrameIsTrimmedAndPaddedSoThatNothingBleedsAndEdgesStaySolid) {
    Picture picture(20, 10);
    picture.at(0, 4) = {1, 0, 0, 1};
    picture.at(5, 6) = {0, 0, 0.5F, 0.5F};
    // The 400 opaque blocks share the folder with the dots, so padding that let a neighbour
    // through would show up green.
    bake({.textures = {block("solid_", {7, 7}, 400),
                       {"dots_x3", {"mc"}, 1, [&](int) { return picture; }},
                       {"empty_x3", {"mc"}, 1, [](int) { return Picture(9, 30); }}}});

    const BakedFrame dots = frame("dots_x3");
    EXPECT_EQ(dots.entry["sourceSize"], (json{{"w", 20}, {"h", 10}}));
    // The dots span columns 0 to 5 and rows 4 to 6. One clear pixel is kept around them where the
    // picture has room: columns 0 to 6, as there is none to the left, and rows 3 to 7. That gives
    // 7 by 5 at 0, 3. The blue dot is given with its colour already multiplied by alpha, so 0.5 at
    // alpha 0.5 is stored as 255 at alpha 128.
    EXPECT_EQ(dots.entry["spriteSourceSize"], (json{{"x", 0}, {"y", 3}, {"w", 7}, {"h", 5}}));
    // The red dot touches the picture's edge, and so runs on into the padding.
    const std::map<std::pair<int, int>, Pixel> content = {
        {{-1, 4}, RED}, {{0, 4}, RED}, {{5, 6}, {0, 0, 255, 128}}};
    // Covers the trimmed rectangle and one pixel of padding on each side.
    for (int y = 2; y <= 8; ++y) {
        for (int x = -1; x <= 7; ++x)
            EXPECT_EQ(dots.at(x, y), content.contains({x, y}) ? content.at({x, y}) : CLEAR) << x << ", " << y;
    }

    // A picture with nothing in it still gets an entry with its full size, so a lookup by name
    // works.
    const BakedFrame empty = frame("empty_x3");
    EXPECT_EQ(empty.entry["sourceSize"], (json{{"w", 9}, {"h", 30}}));
    EXPECT_EQ(empty.at(0, 0), CLEAR);
}

TEST_F(Baking, SequencesAreNumberedAndBattleTexturesGoToEveryDay) {
    TextureSource ring = block("ring_", {2, 2}, 11);
    // Eleven frames from number 1 with four digits run from ring_0001 to ring_0011. The spark
    // keeps the defaults, five digits from 0, so its second frame is spark_00001.
    ring.firstNumber = 1;
    ring.digits = 4;
    bake({.textures = {ring, block("spark_", {2, 2}, 2, "battle")}});

    const json shared = pages().at(0)["frames"];
    // Exactly eleven frames here also means that no spark strayed onto the shared page.
    EXPECT_EQ(shared.size(), 11U);
    EXPECT_TRUE(shared.contains("ring_0001") && shared.contains("ring_0011"));
    for (const char* folder :
         {"bomber0", "bomber1", "bomber2", "bomber3", "airliner", "zeppelin_fighter4", "cruiserockets"})
        EXPECT_NO_THROW(frame("spark_00001", folder));
}

TEST_F(Baking, ASequenceIsSplitOnlyWhenItFitsNoPage) {
    // Two huge frames side by side need 4200 pixels, more than a page's 4096 in either direction,
    // so only that sequence may spread. The others fit a page each and have to stay whole, even if
    // that opens another page.
    bake({.textures = {block("a_", {1100, 400}, 3), block("b_", {1100, 400}, 3),
                       block("tall_", {1100, 400}, 6), block("huge_", {2100, 2100}, 2)}});

    std::map<std::string, int> pagesOfSequence;
    std::size_t frames = 0;
    for (const json& page : pages()) {
        EXPECT_LE(std::max(page["meta"]["size"]["w"], page["meta"]["size"]["h"]), 4096);
        std::set<std::string> sequences;
        // Cuts a frame name at its underscore, so a_00002 counts for a. The set counts a sequence
        // once per page, however many of its frames are there.
        for (const auto& item : page["frames"].items())
            sequences.insert(item.key().substr(0, item.key().find('_')));
        for (const std::string& sequence : sequences)
            ++pagesOfSequence[sequence];
        frames += page["frames"].size();
    }
    EXPECT_EQ(pagesOfSequence, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"tall", 1}, {"huge", 2}}));
    EXPECT_EQ(frames, 14U);
}

TEST_F(Baking, TheSameSourcesGiveTheSameFilesInAnyOrderAndOverAnyEarlierBake) {
    Catalogue catalogue{
        .textures = {block("a_", {5, 9}, 30), block("b_", {9, 5}, 30), block("c_x3", {9, 5})}};
    bake(catalogue);
    const auto first = filesIn(out());

    // An unrelated bake in between leaves a page and a sound that the next one must clear away.
    bake({.textures = {block("old_x3", {3, 3}, 1, "airliner")},
          .sounds = {{"old", false, [] { return std::vector{0.0F}; }}}});
    std::ranges::reverse(catalogue.textures);
    bake(catalogue);
    EXPECT_EQ(filesIn(out()), first);
    // Asked separately, since filesIn would not notice an empty folder left behind.
    EXPECT_FALSE(fs::exists(out() / "textures/airliner"));
}

TEST_F(Baking, ASoundBecomesASixteenBitMonoWav) {
    using namespace std::string_literals;
    // Samples of 1 and -1 are the loudest accepted. The expected text needs its s suffix, because
    // a plain literal would end at its first zero byte.
    bake({.sounds = {{"tick", false, [] { return std::vector{1.0F, -1.0F}; }}}});
    EXPECT_EQ(
        filesIn(out()).at("sounds/tick.wav"),
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\xFF\x7F\x01\x80"s);
}

TEST_F(Baking, ABadSourceIsAnErrorThatNamesIt) {
    // In turn: a name used twice in one folder, an unknown folder, a picture that fits a 4096 page
    // only without its padding, an empty picture among good ones, and a sample beyond 1. The
    // message has to name the culprit, not merely fail.
    const Catalogue cases[] = {
        {.textures = {block("culprit", {1, 1}), block("culprit", {2, 2})}},
        {.textures = {block("culprit", {1, 1}, 1, "nowhere")}},
        {.textures = {block("culprit", {4095, 1})}},
        {.textures = {block("fine_", {1, 1}, 50), block("culprit", {0, 0})}},
        {.sounds = {{"culprit", false, [] { return std::vector{1.01F}; }}}},
    };
    for (const Catalogue& catalogue : cases)
        EXPECT_THAT([&] { bake(catalogue); }, ThrowsMessage<std::runtime_error>(HasSubstr("culprit")));

    // The three SVGs have an unclosed element, no folders and no size. Each overwrites the one
    // before, so only one is at fault at a time.
    for (const auto& [attributes, body] : {std::pair{"width='2' height='2' data-folders='mc'", "<g>"},
                                           {"width='2' height='2'", ""},
                                           {"data-folders='mc'", ""}}) {
        writeSvg("stills/culprit.svg", attributes, body);
        EXPECT_THAT([&] { bakeArt(); }, ThrowsMessage<std::runtime_error>(HasSubstr("culprit.svg")));
    }
}

TEST_F(Baking, AnSvgFillsItsRoundedSizeInEachOfItsFoldersAndTheSplashIsOnBlack) {
    writeSvg("stills/topic/bar_x3.svg",
             "width='4.6' height='2' viewBox='0 0 46 20' data-folders='mc bomber2'",
             "<rect width='46' height='20' fill='red'/>");
    bakeArt();

    for (const char* folder : {"mc", "bomber2"}) {
        const BakedFrame bar = frame("bar_x3", folder);
        // At three pixels to the unit, 4.6 becomes 13.8 and rounds to 14, and 2 becomes 6. The
        // corner pixel must be pure red: drawn at 13.8 wide, the last column would be only partly
        // covered.
        EXPECT_EQ(bar.entry["sourceSize"], (json{{"w", 14}, {"h", 6}}));
        EXPECT_EQ(bar.at(13, 5), RED);
    }
    // The splash is an empty 8 by 8 drawing, so its last pixel at 23, 23 shows the background
    // alone.
    EXPECT_EQ(readImage(out() / "introPic00_x3.jpg").at(23, 23), (Pixel{0, 0, 0, 255}));
}

TEST_F(Baking, FailsWithoutTheTypeface) {
    // Takes a reference of its own, because making another configuration current releases the one
    // in use, and it is needed again below.
    FcConfig* installed = FcConfigReference(nullptr);
    FcConfig* bare = FcConfigCreate();
    FcConfigSetCurrent(bare);
    EXPECT_THAT([&] { bakeArt(); }, ThrowsMessage<std::runtime_error>(HasSubstr("League Spartan")));
    // Later tests in this process need the real fonts. The check above is an EXPECT, so this still
    // runs when it fails. Afterwards both references held here are given back.
    FcConfigSetCurrent(installed);
    FcConfigDestroy(bare);
    FcConfigDestroy(installed);
}

TEST_F(Baking, AReviewShowsTheFramesOnContactSheetsAndWritesNoAtlas) {
    Baker({.textures = {block("roll_", {1000, 1000}, 2), block("sign_x3", {4, 4})}}).writeReview(out());

    // The list is complete, so a JSON file or texture folder would fail it. Each large frame fills
    // a sheet of its own, while single pictures share the stills sheet.
    EXPECT_THAT(filesIn(out()), testing::ElementsAre(testing::Key("roll_0.png"), testing::Key("roll_1.png"),
                                                     testing::Key("stills_0.png")));
    // Sixteen pure green pixels are the 4 by 4 picture at its own size, neither scaled nor
    // blended.
    EXPECT_EQ(std::ranges::count(readImage(out() / "stills_0.png").pixels, Pixel{0, 255, 0, 255}), 16);
}

} // namespace
} // namespace bake
