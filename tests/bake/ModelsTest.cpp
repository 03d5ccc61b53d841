/*
 * Tests the model format and its renderer on tiny models written as text, then checks the game's
 * real models. In the first part load() writes a model file, has it parsed and returns its shots
 * as textures, whose pixels are compared with positions worked out by hand. In the second part the
 * models are parsed directly and judged by their geometry and shot settings, without drawing a
 * picture.
 */
#include "bake/models/Models.h"
#include "bake/models/Model.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bake::models {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string PAINTS = "material red colour=ff0000 glow=1 gloss=0\n"
                           "material blue colour=0000ff glow=1 gloss=0\n";

// The pixel at a logical offset from the picture's centre.
Rgba near(const Picture& picture, float x, float y) {
    return picture.at(static_cast<int>(picture.width / 2.F + x * SCALE),
                      static_cast<int>(picture.height / 2.F + y * SCALE));
}

// Averages the pixel centres, measured from the middle of the picture and weighted by alpha. The
// third component adds up the weights, and dividing by it and by SCALE gives logical units. An
// empty picture gives no number, and so fails the comparisons.
Vec3 centreOfCover(const Picture& picture) {
    Vec3 sum;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            sum = sum + Vec3{x + 0.5F - picture.width / 2.F, y + 0.5F - picture.height / 2.F, 1} *
                            picture.at(x, y).a;
    return Vec3{sum.x, sum.y} * (1 / (sum.z * SCALE));
}

class ModelFiles : public testing::Test {
protected:
    ModelFiles() { EXPECT_NE(mkdtemp(art.data()), nullptr); }
    ~ModelFiles() override { fs::remove_all(art); }

    std::vector<TextureSource> load(const std::string& text) {
        fs::create_directories(fs::path(art) / "models");
        // The stream is a temporary that closes with this statement, so addModels finds the whole
        // text. Each load replaces the same file.
        std::ofstream(fs::path(art) / "models/kite.model") << PAINTS << text;
        Catalogue catalogue;
        addModels(catalogue, art);
        return catalogue.textures;
    }

    std::string art = fs::temp_directory_path() / "models-XXXXXX";
};

TEST_F(ModelFiles, APointIsDrawnWhereTheGameExpectsItThroughoutARoll) {
    constexpr float W = 12;
    constexpr float U = 5;
    const auto shots = load("blob red at=12,5,-7 radii=1,1,1\n"
                            "shot roll_ in=mc size=32,12 frames=8 roll=-45 step=45 y=-4\n"
                            "shot half_ in=mc size=16,16 frames=8 roll=-45 step=45 zoom=0.5 turn=90\n");
    for (int frame = 0; frame < 8; ++frame) {
        // The roll starts at -45 degrees in steps of 45, so frame 1 is level. There across is -5,
        // and at frame 3, a quarter turn on, it is 12.
        const float roll = (frame - 1) * 45 * DEGREE;
        const float across = W * std::sin(roll) - U * std::cos(roll);
        // The shot is centred on -4, so a point at -7 appears at -3 in every frame of the roll.
        EXPECT_LT(length(centreOfCover(shots[0].draw(frame)) - Vec3{across, -3}), 0.06) << frame;
        // Half zoom makes the point across / 2, -3.5, and the quarter turn takes that to 3.5,
        // across / 2. This shot sets no centre, so the whole -7 counts.
        EXPECT_LT(length(centreOfCover(shots[1].draw(frame)) - Vec3{3.5, across / 2}), 0.06) << frame;
    }
}

TEST_F(ModelFiles, TheNearerPartHidesTheFartherAcrossLayers) {
    const auto shots = load("blob red at=0,0,0 radii=3,3,8\n"
                            "blob blue layer=wing at=9,0,0 radii=2,8,2\n"
                            "shot body_ in=mc size=20,20 frames=2 step=180 with=wing\n"
                            "shot wing_ in=mc size=20,20 frames=2 step=180 show=wing with=body\n"
                            "shot cut_ in=mc size=20,20 frames=2 step=180 show=wing behind=body\n");
    // Both shots must agree on which part is in front, whichever layer they show. The second frame
    // is rolled by 180 degrees, which puts the wing behind the body.
    for (const auto& stacked : {shots[0], shots[1]}) {
        EXPECT_GT(near(stacked.draw(0), 0, 0).b, 0.9) << "the right wing is nearest in the side view";
        EXPECT_GT(near(stacked.draw(1), 0, 0).r, 0.9);
    }
    // This point lies on the wing but beyond the body's radius of 3. A layer named by with= may
    // colour only what the shown layer covers, so it stays clear. The next check is the same with
    // the roles swapped.
    EXPECT_EQ(near(shots[0].draw(0), 6, 0).a, 0);
    EXPECT_EQ(near(shots[1].draw(0), 0, 6).a, 0);
    // With behind=, the body is never drawn but still hides: the wing is whole while in front of
    // it and cut away once behind.
    EXPECT_EQ(near(shots[2].draw(0), 0, 0).a, 1);
    EXPECT_EQ(near(shots[2].draw(1), 0, 0).a, 0);
}

TEST_F(ModelFiles, AMistakeIsReportedWithItsFileAndLine) {
    const std::string ball = "blob red at=0,0,0 radii=1,1,1\n";
    // Mistakes within one line name that line. A body with too few usable sections is reported at
    // its heading, not at a station, and a model without shots has no line to name. The include
    // case is the file including itself.
    const std::pair<std::string, std::string> mistakes[]{
        {"balloon red\n", ":3: unknown name 'balloon'"},
        {"blob green at=0,0,0 radii=1,1,1\n", ":3: unknown name 'green'"},
        {"blob red at=0,0,0 radii=1,1,1 colour=1\n", ":3: 'blob' has no option 'colour'"},
        {"blob red at=0,0,x radii=1,1,1\n", ":3: 'x' is not a usable number"},
        {"body red\n  station 5 1 1 -1\n  station 2 1 1 -1\n", ":3: needs two or more sections"},
        {"wing red\n  rib 0 0 1 2\n", ":4: 'rib' takes 5 numbers"},
        {"include kite.model\n", ":3: cannot include"},
        {ball + "  paint blue y=3..1\n", ":4: the range 3..1 runs backward"},
        {ball + "shot kite in=mc size=8,8 show=wing\n", ":4: no part above is in the layer 'wing'"},
        {ball + "shot kite in=mc size=8,8 frames=3\n", ":4: the name of a sequence"},
        {ball, ": no shot"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { load(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("kite.model" + mistake.second)));
}

const std::vector<Model>& gameModels() {
    // The models are parsed once, on first use, and both tests below then share them.
    static const auto models = [] {
        std::vector<Model> all;
        for (const fs::path& file : fs::directory_iterator(QUORVANE_SOURCE_DIR "/art/models"))
            if (file.extension() == ".model")
                all.emplace_back(file);
        return all;
    }();
    return models;
}

// How far the shown parts reach past the picture's edges, in logical pixels.
float overhang(const Model& model, const Shot& shot, int frame) {
    const Axes axes = shot.axes(frame);
    float worst = 0;
    for (const auto& part : model.parts) {
        // Parts that only hide or colour the shown ones may reach past the edge without harm.
        if (shot.roleOf(part.layer) != Role::SHOWN)
            continue;
        for (const auto& vertex : part.mesh.vertices) {
            // Takes the vertex through the steps of a shot: centring, view, zoom, then the shift
            // to the pivot. The result should lie between 0 and the shot's size, so with a width
            // of 32 a point at 32.2 reaches out by 0.2 and still passes the limit of 0.25.
            const Vec3 point = axes.see(vertex.position - Vec3{0, shot.centreY, 0}) * shot.zoom + shot.pivot;
            worst = std::max({worst, -point.x, -point.y, point.x - shot.size.x, point.y - shot.size.y});
        }
    }
    return worst;
}

TEST(GameModels, NothingIsCutOffByTheEdgeOfItsPicture) {
    for (const auto& model : gameModels())
        for (const auto& shot : model.shots) {
            if (shot.name.starts_with("UI_mc")) // the hangar mirrors a half
                continue;
            float worst = 0;
            // Every fifth frame is enough to follow a smooth roll, and spares going through all
            // vertices for each frame.
            for (int frame = 0; frame < shot.frames; frame += 5)
                worst = std::max(worst, overhang(model, shot, frame));
            EXPECT_LT(worst, 0.25) << shot.name;
        }
}

TEST(GameModels, EveryStallClipCompletesItsRoll) {
    const std::string suffix = "stall_";
    int stalls = 0;
    for (const auto& model : gameModels())
        for (const auto& stall : model.shots) {
            if (!stall.name.ends_with(suffix))
                continue;
            SCOPED_TRACE(stall.name);
            ++stalls;
            // A stall clip is paired with its roll by name alone: roll_stall_ belongs to roll_.
            const auto roll = std::ranges::find(
                model.shots, stall.name.substr(0, stall.name.size() - suffix.size()), &Shot::name);
            // Has to be an ASSERT, since the roll is dereferenced from here on.
            ASSERT_NE(roll, model.shots.end());
            // The angle in degrees between the viewing directions of one clip's last frame and the
            // other's first. It has no sign, so it measures the size of a jump and not its
            // direction.
            const auto gap = [](const Shot& from, const Shot& to) {
                return std::acos(dot(from.axes(from.frames - 1).toward, to.axes(0).toward)) / DEGREE;
            };
            // Both joins, into the stall and out of it, may be at most about one ordinary step.
            // With steps of 3 degrees the limit is 3.15.
            EXPECT_LT(gap(*roll, stall), stall.rollStep * 1.05);
            EXPECT_LT(gap(stall, *roll), stall.rollStep * 1.05);
            EXPECT_EQ(stall.centreY, roll->centreY);
            EXPECT_EQ(stall.roles, roll->roles);
            EXPECT_EQ(stall.zoom, 0.5) << "the game doubles it";
        }
    // Without this count the test would pass when no name ended in the suffix.
    EXPECT_EQ(stalls, 10);
}

} // namespace
} // namespace bake::models
