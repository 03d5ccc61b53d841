/*
 * Draws small scenes through the whole display list on an offscreen canvas and compares the pixels
 * that come back. The tests build nodes under root, and picture() draws the stage through the
 * headless platform and reads the result from the canvas. Expected colors are worked out by hand
 * from blending, tinting and clipping, with logical coordinates doubled to reach real pixels.
 */
#include "desktop/files/FolderFiles.h"
#include "desktop/files/PictureFile.h"
#include "desktop/graphics/OffscreenCanvas.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "headless/HeadlessPlatform.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// Blended channels seldom land on whole numbers, such as 255 / 4 = 63.75, so blended colors are
// compared with a tolerance. A failure prints both colors in hex.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << std::hex << "is " << arg << " and not " << expected;
    return isAbout(arg, expected);
}

// The real display list on the real renderer: 40 x 60 logical pixels on twice as many real ones.
struct RenderedPicture : testing::Test {
    static constexpr ScreenSize SCREEN{80, 120};

    // The headless GPU passes its drawing on to the canvas through this link, and picture() reads
    // from the canvas, not from the device.
    RenderedPicture() {
        device.gpu.attach(canvas.gpu());
        display.setSize({40, 60});
        display.setRoot(root);
    }

    Bitmap picture() {
        display.draw();
        return canvas.gpu().readPixels();
    }
    std::uint32_t colorAtLogical(double x, double y) {
        return colorAt(picture(), static_cast<int>(x * 2), static_cast<int>(y * 2));
    }

    // Opaque green above half-transparent red, 20 x 20.
    Ref<Image> addTwoTone() {
        writePng(folder / "two.png", {1, 2, {0, 255, 0, 255, 255, 0, 0, 128}});
        const auto image = root->add<Image>(loadPicture("two.png"));
        image->setWidth(20);
        image->setHeight(20);
        return image;
    }

    // The order of these members matters: files needs the folder's path, device needs files, and
    // display needs the device's platform. Destruction runs the other way.
    TempFolder folder;
    FolderFiles files{folder.path(), FolderFiles::Pictures::Whole, std::launch::deferred};
    OffscreenCanvas canvas{SCREEN};
    HeadlessPlatform device{files, SCREEN, 1};
    Stage display{device.platform};
    Ref<Node> root = make<Node>();
};

TEST_F(RenderedPicture, BlendModesAreInheritedAndAlphaMultiplies) {
    root->add<Quad>(40, 60, 0x4000C0);
    const auto parent = root->add<Node>();
    const auto child = parent->add<Quad>(10, 10, 0x80FF00);
    parent->alpha = 0.5;
    child->alpha = 0.5;

    using enum BlendMode;
    // The child's alpha comes to 0.5 * 0.5 = 0.25. Normal gives red 0x40 * 0.75 + 0x80 * 0.25 =
    // 0x50, Add gives 0x40 + 0x20 = 0x60, and None leaves the bare 0x20 without the background.
    // Where both inherit, the result is that of Normal.
    const std::tuple<BlendMode, BlendMode, int> cases[] = {
        {Inherit, Inherit, 0x504090}, {Add, Inherit, 0x6040C0}, {None, Inherit, 0x204000},
        {Add, Normal, 0x504090},      {None, Add, 0x6040C0},    {Normal, None, 0x204000}};
    for (const auto& [ofParent, ofChild, color] : cases) {
        parent->blendMode = ofParent;
        child->blendMode = ofChild;
        EXPECT_THAT(colorAtLogical(5, 5), IsAbout(color));
        EXPECT_THAT(colorAtLogical(15, 5), IsAbout(0x4000C0));
    }
}

TEST_F(RenderedPicture, ATextureIsUprightPremultipliedAndTinted) {
    root->add<Quad>(40, 60, 0x0000FF);
    const auto image = addTwoTone();
    EXPECT_THAT(colorAtLogical(10, 1), IsAbout(0x00FF00));
    // Red at alpha 128 over blue leaves 0x80 of red and 0x7F of blue. The tint below halves the
    // red again to 0x40, and Add keeps the blue whole.
    EXPECT_THAT(colorAtLogical(10, 19), IsAbout(0x80007F));

    image->setColor(0x808080);
    image->blendMode = BlendMode::Add;
    EXPECT_THAT(colorAtLogical(10, 19), IsAbout(0x4000FF));
}

TEST_F(RenderedPicture, NestedClipsCutToThePixelAndEndWithTheirNode) {
    const auto outer = root->add<Node>();
    outer->moveTo({10, 5});
    outer->clipRect = Rect{0, 0, 20, 20};
    const auto inner = outer->add<Quad>(40, 60, WHITE);
    inner->x = -10;
    inner->clipRect = Rect{0, 10, 25, 50};
    root->add<Quad>(2, 2, WHITE)->moveTo({0, 58});

    // The outer clip covers x 10 to 30 and y 5 to 25, the inner one x 0 to 25 and y 15 to 65. They
    // share 10 to 25 by 15 to 25, doubled in real pixels. The small quad in the corner lies
    // outside both and shows that they have ended.
    const Bitmap shown = picture();
    for (int y = 0; y < SCREEN.height; ++y) {
        for (int x = 0; x < SCREEN.width; ++x) {
            const bool isLit = (x >= 20 && x < 50 && y >= 30 && y < 50) || (x < 4 && y >= 116);
            ASSERT_EQ(colorAt(shown, x, y), isLit ? WHITE : BLACK) << x << ", " << y;
        }
    }
}

TEST_F(RenderedPicture, BlackBarsHideWhatOverhangsAndClipsMoveWithThePicture) {
    root->add<Quad>(400, 400, 0x0000FF)->moveTo({-100, -100});
    root->add<Quad>(40, 60, WHITE)->clipRect = Rect{0, 0, 20, 15};
    canvas.gpu().setViewport({20, 30, 40, 60});
    display.draw();

    // The scene was drawn one to one into the middle of the canvas. The viewport is widened before
    // the read so that the bars around it are in the picture too.
    canvas.gpu().setViewport({0, 0, SCREEN.width, SCREEN.height});
    const Bitmap shown = canvas.gpu().readPixels();
    EXPECT_EQ(colorAt(shown, 19, 30), BLACK);
    EXPECT_EQ(colorAt(shown, 20, 29), BLACK);
    EXPECT_EQ(colorAt(shown, 20, 30), WHITE);
    EXPECT_EQ(colorAt(shown, 39, 44), WHITE);
    EXPECT_EQ(colorAt(shown, 40, 45), 0x0000FFU);
}

TEST_F(RenderedPicture, ComesBackTheSameAfterALostContext) {
    root->add<Quad>(40, 60)->setVerticalGradient({0x2040FF}, {0xFF8000});
    addTwoTone()->rotation = 0.3;
    const auto hidden = addTwoTone();
    hidden->visible = false;
    const Bitmap before = picture();

    for (int losses = 0; losses < 2; ++losses) {
        canvas.loseContext();
        device.gpu.loseContext();
        EXPECT_EQ(likeness(picture(), before), 1);
    }
    // Its old id may be somebody else's by now.
    hidden->dispose();
    display.step();
    EXPECT_EQ(likeness(picture(), before), 1);
}

} // namespace
} // namespace qv::test
