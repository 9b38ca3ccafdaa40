/*
 * Checks how textures store, convert and replace their texels, and how the scaled and region
 * copies move them from one texture to another. Texels lie row by row from the bottom; reads
 * outside are clear, writes outside are dropped, and a set of the wrong size is refused whole.
 * Several tests first fill a texture with a sentinel colour or give each texel a colour made from
 * its position, so a stray write or a misplaced texel shows. The region test works out each
 * expected texel from the area and offset, independently of the copy.
 */
#include "platform/texture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// Differs from the clear colour, from FillDistinct's texels, whose blue is 100, and from the
// colours written over it, so a texel that still equals it was left alone.
constexpr Color32 kSentinel{7, 77, 177, 201};

// A texture whose every texel is different, so a texel copied from the wrong place shows.
void FillDistinct(Texture& texture) {
    // The position goes into the red and green bytes, so the texels are distinct only while
    // neither side is longer than 256.
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            texture.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 100, 255});
}

TEST(TextureTest, ANewTextureIsClearAndHasItsSizeAndName) {
    Texture2D texture("brush", 5, 3);
    EXPECT_EQ(texture.Name(), "brush");
    EXPECT_EQ(texture.Width(), 5);
    EXPECT_EQ(texture.Height(), 3);
    ASSERT_EQ(texture.GetPixels32().size(), 15u);
    for (Color32 texel : texture.GetPixels32()) EXPECT_EQ(texel, Color32{});
}

TEST(TextureTest, ANegativeSizeGivesAnEmptyTextureThatIgnoresWrites) {
    // The negative width becomes 0. Without columns there are no texels whatever the height, so
    // even (0, 0) lies outside.
    RenderTexture texture("odd", -4, 3);
    EXPECT_EQ(texture.Width(), 0);
    EXPECT_TRUE(texture.Bounds().IsEmpty());
    texture.SetPixel32(0, 0, kSentinel);
    texture.Fill(kSentinel);
    EXPECT_TRUE(texture.GetPixels32().empty());
}

TEST(TextureTest, PixelsSetAreReadBackAtTheirPlaceWithRowsFromTheBottom) {
    Texture2D texture("t", 7, 4);
    struct Case {
        int x, y;
        Color32 texel;
    };
    // The four corners and one inner texel. With a width of 7, texel (3, 2) has index 2 * 7 + 3 =
    // 17.
    const std::vector<Case> cases = {{0, 0, {1, 2, 3, 4}},
                                     {6, 0, {5, 6, 7, 8}},
                                     {0, 3, {9, 10, 11, 12}},
                                     {6, 3, {255, 0, 128, 0}},
                                     {3, 2, {13, 14, 15, 16}}};
    for (const Case& c : cases) texture.SetPixel32(c.x, c.y, c.texel);
    for (const Case& c : cases) {
        EXPECT_EQ(texture.GetPixel32(c.x, c.y), c.texel) << c.x << "," << c.y;
        EXPECT_EQ(texture.GetPixels32()[c.y * 7 + c.x], c.texel) << "row " << c.y << " starts at y * width";
        EXPECT_EQ(texture.Row(c.y)[c.x], c.texel);
    }
    // Reading back the five written texels would miss a write that also spilled elsewhere, so this
    // counts all texels that are no longer clear.
    int changed = 0;
    for (Color32 texel : texture.GetPixels32()) changed += texel != Color32{};
    EXPECT_EQ(changed, static_cast<int>(cases.size())) << "a write touched another texel";
}

TEST(TextureTest, OutsideTheTextureReadsAreClearAndWritesDoNothing) {
    Texture2D texture("t", 4, 4);
    texture.Fill(kSentinel);
    // One step past each edge, the far corner, and a point far off. Without a check on x, a write
    // to (4, 0) would land on (0, 1), since rows follow each other in memory; the final loop would
    // catch that.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {4, 4}, {-9, 99}}) {
        EXPECT_EQ(texture.GetPixel32(x, y), Color32{}) << x << "," << y;
        texture.SetPixel32(x, y, {1, 2, 3, 4});
        texture.SetPixel(x, y, Color::White());
    }
    for (Color32 texel : texture.GetPixels32()) EXPECT_EQ(texel, kSentinel);
}

TEST(TextureTest, EveryByteSurvivesTheTripThroughAFloatColour) {
    for (int value = 0; value < 256; ++value) {
        const auto b = static_cast<uint8_t>(value);
        // Most bytes divided by 255 have no exact float, so a conversion back that truncated
        // instead of rounding could come out one too low.
        const Color32 texel{b, static_cast<uint8_t>(255 - b), b, static_cast<uint8_t>(b / 2)};
        EXPECT_EQ(Color32::From(texel.ToColor()), texel) << value;
    }
}

TEST(TextureTest, FloatColoursAreClampedAndRounded) {
    EXPECT_EQ(Color32::From({-0.5f, 1.5f, 0.f, 1.f}), (Color32{0, 255, 0, 255}));
    // On the byte scale 0.5 is 127.5 and goes up to 128, while 0.499 and 0.501 fall on either side
    // of the rounding point and give 0 and 1.
    EXPECT_EQ(Color32::From({0.5f, 1.f / 255.f, 0.499f / 255.f, 0.501f / 255.f}), (Color32{128, 1, 0, 1}));
    Texture2D texture("t", 2, 2);
    texture.SetPixel(1, 1, {1, 0, 0.5f, 0.25f});
    const Color read = texture.GetPixel(1, 1);
    EXPECT_FLOAT_EQ(read.r, 1.f);
    EXPECT_FLOAT_EQ(read.g, 0.f);
    // Rounding to a byte moves a channel by at most half a step, 0.5 / 255, and the extra 0.01
    // leaves room for float error. Here 0.5 comes back as 128 / 255, about 0.502.
    EXPECT_NEAR(read.b, 0.5f, 0.51f / 255.f);
    EXPECT_NEAR(read.a, 0.25f, 0.51f / 255.f);
}

TEST(TextureTest, FillSetsEveryTexel) {
    // More texels than one run of the fill, and not a whole number of runs.
    RenderTexture texture("overlay", 50, 41);
    texture.SetPixel32(3, 3, {1, 1, 1, 1});
    // The fill replaces what is there and does not blend with it: the half-transparent blue is
    // stored as given, its alpha of 127.5 rounded to 128.
    texture.Fill(Color{0, 0, 1, 0.5f});
    for (Color32 texel : texture.GetPixels32()) EXPECT_EQ(texel, (Color32{0, 0, 255, 128}));
}

// Needs the runtime fixture because refused sets are checked through its log lines.
class TextureLogTest : public testing::RuntimeTest {};

TEST_F(TextureLogTest, AllPixelsAreReplacedOnlyByAFullSet) {
    Texture2D texture("t", 3, 2);
    texture.Fill(kSentinel);
    std::vector<Color32> texels(6);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = {static_cast<uint8_t>(i), 0, 0, 255};
    std::vector<Color> colors(6, Color{0, 1, 0, 1});

    // One texel too few, then one colour too many for a 3 by 2 texture. Each refusal adds one log
    // line, which gives the two counted below.
    EXPECT_FALSE(texture.SetPixels32(std::span(texels).first(5)));
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(7)));
    for (Color32 texel : texture.GetPixels32()) EXPECT_EQ(texel, kSentinel) << "a refused set changed texels";
    EXPECT_EQ(LogLines().size(), 2u);

    ASSERT_TRUE(texture.SetPixels32(texels));
    EXPECT_TRUE(std::equal(texels.begin(), texels.end(), texture.GetPixels32().begin()));
    ASSERT_TRUE(texture.SetPixels(colors));
    const std::vector<Color> read = texture.GetPixels();
    // Exact comparison of floats works here because the channels are only 0 and 1, which pass
    // through the bytes 0 and 255 without loss.
    EXPECT_EQ(read, colors);
}

TEST(TextureCopyTest, ASameSizeCopyIsExact) {
    Texture2D source("picture", 9, 5);
    FillDistinct(source);
    source.SetPixel32(2, 2, {10, 20, 30, 0});  // colour under zero alpha is kept too
    RenderTexture copy("copy", 9, 5);
    Textures::CopyScaled(source, copy);
    // This form of std::equal does not check the length of the second range; it relies on both
    // textures being 9 by 5.
    EXPECT_TRUE(
        std::equal(source.GetPixels32().begin(), source.GetPixels32().end(), copy.GetPixels32().begin()));
}

TEST(TextureCopyTest, ScalingKeepsAUniformPictureUniform) {
    Texture2D source("picture", 3, 7);
    source.Fill(Color32{40, 80, 120, 160});
    // From 3 by 7 these shrink to a single texel, double both sides, shrink by uneven ratios, and
    // stretch one side while squeezing the other. Filter weights that did not add up to one would
    // shift the colour.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {6, 14}, {2, 3}, {128, 5}}) {
        RenderTexture scaled("scaled", w, h);
        Textures::CopyScaled(source, scaled);
        for (Color32 texel : scaled.GetPixels32())
            EXPECT_EQ(texel, (Color32{40, 80, 120, 160})) << w << "x" << h;
    }
}

TEST(TextureCopyTest, HalvingAveragesEachBlockOfFour) {
    // Four quadrants of one colour each: the half-size copy has exactly those colours.
    const Color32 quadrant[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 0}, {10, 20, 30, 40}}};
    Texture2D source("picture", 4, 4);
    // Halving the indices picks the quadrant, so texel (3, 1) takes quadrant[0][1]. One quadrant
    // is blue with zero alpha, and its blue must survive the averaging, so colour may not be
    // dropped where alpha is zero.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.SetPixel32(x, y, quadrant[y / 2][x / 2]);
    RenderTexture half("half", 2, 2);
    Textures::CopyScaled(source, half);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(half.GetPixel32(x, y), quadrant[y][x]) << x << "," << y;
}

TEST(TextureCopyTest, EnlargingKeepsTheCornersAndBlendsBetweenNeighbours) {
    Texture2D source("picture", 2, 1);
    source.SetPixel32(0, 0, {0, 0, 0, 0});
    source.SetPixel32(1, 0, {255, 255, 255, 255});
    RenderTexture wide("wide", 8, 3);
    Textures::CopyScaled(source, wide);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(wide.GetPixel32(0, y), source.GetPixel32(0, 0));
        EXPECT_EQ(wide.GetPixel32(7, y), source.GetPixel32(1, 0));
        // Red may not fall from left to right, so the blend has to run steadily from the first
        // source texel to the second.
        for (int x = 1; x < 8; ++x) EXPECT_GE(wide.GetPixel32(x, y).r, wide.GetPixel32(x - 1, y).r);
        // Texels 3 and 4 sit symmetrically about the middle of the two source texels.
        EXPECT_EQ(wide.GetPixel32(3, y).r + wide.GetPixel32(4, y).r, 255);
    }
}

// A region copy moves source texel (sx, sy) of the area to (sx - area.x + destX, sy - area.y + destY); all
// else in the destination stays.
TEST(TextureCopyTest, ARegionIsCopiedUnscaledAndClippedAtBothTextures) {
    struct Case {
        const char* name;
        TexelRect area;
        int destX, destY;
    };
    // Clipping must not shift what remains. With the area at (-3, -2) and destination (1, 1),
    // source texel (0, 0) lands on (4, 3), not on (1, 1). In the near-corner case the first texel
    // to arrive is source (4, 5) at (0, 0), and just 3 by 2 texels are copied.
    const std::vector<Case> cases = {
        {"inside both", {2, 1, 4, 3}, 5, 6},
        {"whole source", {0, 0, 10, 8}, 0, 0},
        {"area past the source's edges", {-3, -2, 20, 20}, 1, 1},
        {"past the destination's far corner", {0, 0, 10, 8}, 9, 10},
        {"past the destination's near corner", {1, 1, 6, 6}, -3, -4},
        {"entirely outside the destination", {0, 0, 4, 4}, 12, 0},
        {"empty area", {3, 3, 0, 5}, 0, 0},
    };
    Texture2D source("source", 10, 8);
    FillDistinct(source);
    for (const Case& c : cases) {
        // A new destination for each case keeps texels copied by one case from hiding a gap in the
        // next.
        RenderTexture destination("destination", 12, 13);
        destination.Fill(kSentinel);
        Textures::CopyRegion(source, c.area, destination, c.destX, c.destY);
        // Only the source side needs clipping here, because the loops below visit no texel outside
        // the destination.
        const TexelRect from = c.area.Intersect(source.Bounds());
        for (int y = 0; y < destination.Height(); ++y)
            for (int x = 0; x < destination.Width(); ++x) {
                // Runs the mapping backwards, from a destination texel to the source texel that
                // would land on it. The result may lie outside the source, so it is tested against
                // the clipped area before it is read.
                const int sx = x - c.destX + c.area.x, sy = y - c.destY + c.area.y;
                const bool copied = sx >= from.x && sx < from.EndX() && sy >= from.y && sy < from.EndY();
                EXPECT_EQ(destination.GetPixel32(x, y), copied ? source.GetPixel32(sx, sy) : kSentinel)
                    << c.name << " at " << x << "," << y;
            }
    }
}

TEST(TexelRectTest, IntersectionIsWhatBothHold) {
    const TexelRect a{0, 0, 10, 10};
    // In y the ranges 0 to 10 and -5 to 5 share 0 to 5, hence y 0 and height 5.
    EXPECT_EQ(a.Intersect({5, -5, 10, 10}), (TexelRect{5, 0, 5, 5}));
    EXPECT_EQ(a.Intersect({2, 3, 4, 5}), (TexelRect{2, 3, 4, 5}));
    EXPECT_TRUE(a.Intersect({10, 0, 5, 5}).IsEmpty()) << "touching edges share no texel";
    // Ends are exclusive: x from -5 with width 5 stops at 0, just where the other begins.
    EXPECT_TRUE(a.Intersect({-5, -5, 5, 20}).IsEmpty());
}

}  // namespace
}  // namespace engine
