/*
 * Keeps an image as one block of 8-bit RGBA texels and fills, converts and copies it. Pixel data
 * handed in must match the texture's size exactly, or it is logged and refused with the old texels
 * kept. A scaled copy works out the source neighbours once for the columns and once for the rows,
 * then blends in integers. A region copy clips against both textures before it touches a texel.
 */
#include "platform/texture.h"

#include <cstring>
#include <string>

#include "platform/log.h"

namespace engine {

namespace {
uint8_t ToByte(float channel) {
    // Clamping keeps the result within a byte, and the added half rounds to the nearest: 0.5 gives
    // 127.5, stored as 128.
    return static_cast<uint8_t>(Math::Clamp01(channel) * 255.f + 0.5f);
}

// Where one destination column or row samples the source: the two neighbours and the weight of the second,
// in 1/256 steps.
struct Tap {
    int first, second;
    int weight;
};

// Needs both sizes above zero. Texel centres are matched, not corners: going from 4 to 2,
// destination 0 lands at 0.5 * 2 - 0.5 = 0.5, halfway between source texels 0 and 1, and
// destination 1 at 2.5, between 2 and 3.
std::vector<Tap> Taps(int sourceSize, int destSize) {
    std::vector<Tap> taps(destSize);
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(destSize);
    for (int i = 0; i < destSize; ++i) {
        const float at = std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.f,
                                    static_cast<float>(sourceSize - 1));
        const int first = static_cast<int>(at);
        // On the last source texel both neighbours are that texel, so nothing past the edge is
        // read. The weight can round up to 256, which takes the second neighbour alone.
        taps[i] = {first, std::min(first + 1, sourceSize - 1),
                   static_cast<int>((at - static_cast<float>(first)) * 256.f + 0.5f)};
    }
    return taps;
}

uint8_t Mix(uint8_t a, uint8_t b, uint8_t c, uint8_t d, int wx, int wy) {
    const int bottom = a * (256 - wx) + b * wx;
    const int top = c * (256 - wx) + d * wx;
    // Weights add up to 256 along each axis, so the sum is scaled by 65536, and 32768 is the half
    // that rounds it. Four values of 255 come out as 255.
    return static_cast<uint8_t>((bottom * (256 - wy) + top * wy + 32768) >> 16);
}

Color32 Bilinear(Color32 a, Color32 b, Color32 c, Color32 d, int wx, int wy) {
    return {Mix(a.r, b.r, c.r, d.r, wx, wy), Mix(a.g, b.g, c.g, d.g, wx, wy), Mix(a.b, b.b, c.b, d.b, wx, wy),
            Mix(a.a, b.a, c.a, d.a, wx, wy)};
}

bool SizeMatches(const Texture& texture, size_t count) {
    if (count == static_cast<size_t>(texture.Width()) * texture.Height()) return true;
    Log::Error("Texture " + texture.Name() + ": " + std::to_string(count) + " texels given for " +
               std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()));
    return false;
}
}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// `texels_` is sized from `width_` and `height_`, so the class must declare those two before it. A
// negative size becomes 0 and leaves the texture without texels.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      texels_(static_cast<size_t>(width_) * height_) {}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(texels_.size());
    std::transform(texels_.begin(), texels_.end(), colors.begin(), [](Color32 t) { return t.ToColor(); });
    return colors;
}

bool Texture::SetPixels32(std::span<const Color32> texels) {
    if (!SizeMatches(*this, texels.size())) return false;
    std::copy(texels.begin(), texels.end(), texels_.begin());
    return true;
}

bool Texture::SetPixels(std::span<const Color> colors) {
    if (!SizeMatches(*this, colors.size())) return false;
    std::transform(colors.begin(), colors.end(), texels_.begin(), Color32::From);
    return true;
}

void Texture::Fill(Color32 texel) {
    // A short run texel by texel, then copied along: memcpy stores whole vectors, where a loop over a
    // 4-byte struct was not vectorised (three times slower than a plain word fill).
    const size_t run = std::min<size_t>(texels_.size(), 1024);
    std::fill_n(texels_.begin(), run, texel);
    // Copies come from the filled first run, the last one cut to what remains: 2500 texels take a
    // fill of 1024, then copies of 1024 and 452. An empty texture has a run of 0 and never enters
    // the loop.
    for (size_t at = run; at < texels_.size(); at += run)
        std::memcpy(&texels_[at], texels_.data(), std::min(run, texels_.size() - at) * sizeof(Color32));
}

namespace Textures {

void CopyScaled(const Texture& source, Texture& destination) {
    if (source.Bounds().IsEmpty() || destination.Bounds().IsEmpty()) return;
    // At equal sizes the weights would all be 0, so a plain copy gives the same texels.
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
        destination.SetPixels32(source.GetPixels32());
        return;
    }
    const std::vector<Tap> columns = Taps(source.Width(), destination.Width());
    const std::vector<Tap> rows = Taps(source.Height(), destination.Height());
    for (int y = 0; y < destination.Height(); ++y) {
        const Tap& row = rows[y];
        std::span<const Color32> bottom = source.Row(row.first), top = source.Row(row.second);
        std::span<Color32> out = destination.Row(y);
        for (int x = 0; x < destination.Width(); ++x) {
            const Tap& column = columns[x];
            out[x] = Bilinear(bottom[column.first], bottom[column.second], top[column.first],
                              top[column.second], column.weight, row.weight);
        }
    }
}

void CopyRegion(const Texture& source, TexelRect area, Texture& destination, int destX, int destY) {
    const int dx = destX - area.x, dy = destY - area.y;
    // Clips in source coordinates, shifts, then clips in destination coordinates. An area at x 6,
    // 4 wide, on a source 8 wide loses its last two columns; sent to destX 0 it fills columns 0
    // and 1.
    const TexelRect target = area.Intersect(source.Bounds()).Offset(dx, dy).Intersect(destination.Bounds());
    if (target.IsEmpty()) return;
    for (int y = target.y; y < target.EndY(); ++y) {
        // Taking `dx` and `dy` off again leads back to the source, inside its bounds because of
        // the first clip.
        std::span<const Color32> from = source.Row(y - dy).subspan(target.x - dx, target.width);
        std::copy(from.begin(), from.end(), destination.Row(y).begin() + target.x);
    }
}

}  // namespace Textures

}  // namespace engine
