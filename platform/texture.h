#pragma once
// Textures: real RGBA8 pixel buffers that kernels draw into, materials show and PNG files hold.
//
// Texels are stored row by row from the bottom row up (y = 0 is the bottom, as texture coordinates go), so
// a texture coordinate (u, v) lands on texel (u × width, v × height). Textures are platform objects: a
// material or a kernel binding keeps a Ref and sees the texture go when its owner destroys it.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace engine {

// One texel: 8 bits per channel, straight (not premultiplied) alpha.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    // Each channel clamped to [0, 1] and rounded to the nearest of 0..255.
    static Color32 From(Color color);
    // Each channel as n / 255.
    Color ToColor() const;
};

// A rectangle of texels: x and y of its bottom-left texel, then its size. Empty when either size is <= 0.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const TexelRect&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr int EndX() const { return x + width; }
    constexpr int EndY() const { return y + height; }
    // The texels both rectangles hold (an empty rectangle when they do not meet).
    constexpr TexelRect Intersect(const TexelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(EndX(), o.EndX()), y1 = std::min(EndY(), o.EndY());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr TexelRect Offset(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
};

class Texture : public Object {
  public:
    // A texture of clear texels (0, 0, 0, 0). A negative size is taken as 0: an empty texture.
    Texture(std::string name, int width, int height);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TexelRect Bounds() const { return {0, 0, width_, height_}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Texel access. Outside the texture a read gives clear (0, 0, 0, 0) and a write does nothing.
    Color32 GetPixel32(int x, int y) const { return Contains(x, y) ? texels_[Index(x, y)] : Color32{}; }
    void SetPixel32(int x, int y, Color32 texel) {
        if (Contains(x, y)) texels_[Index(x, y)] = texel;
    }
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }

    // Every texel, bottom row first.
    std::span<const Color32> GetPixels32() const { return texels_; }
    std::vector<Color> GetPixels() const;
    // Replaces every texel; `texels` must hold width × height of them, bottom row first, or nothing changes
    // and an error is logged (the result says which).
    bool SetPixels32(std::span<const Color32> texels);
    bool SetPixels(std::span<const Color> colors);

    // One row of texels, for kernels and copies that walk a texture row by row; y must be inside.
    std::span<Color32> Row(int y) { return std::span(texels_).subspan(Index(0, y), width_); }
    std::span<const Color32> Row(int y) const { return std::span(texels_).subspan(Index(0, y), width_); }

    void Fill(Color32 texel);
    void Fill(Color color) { Fill(Color32::From(color)); }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    std::string name_;
    int width_;
    int height_;
    std::vector<Color32> texels_;
};

// A picture: a scene's brush, sticker or preloaded overlay, or a picture read from a file.
class Texture2D : public Texture {
  public:
    using Texture::Texture;
};

// A texture that kernels write into (the level's overlay, the brush copies, the snapshots).
class RenderTexture : public Texture {
  public:
    using Texture::Texture;
};

namespace Textures {
// Copies the whole of `source` over the whole of `destination`, scaled to fit with bilinear filtering
// (texel centres mapped onto texel centres, edges clamped). Textures of the same size are copied exactly.
void CopyScaled(const Texture& source, Texture& destination);
// Copies the texels of `area` in `source` into `destination` with the area's bottom-left texel at
// (destX, destY), unscaled (reading a render texture back into a picture). Whatever falls outside either
// texture is left out. Source and destination are two different textures.
void CopyRegion(const Texture& source, TexelRect area, Texture& destination, int destX, int destY);
}  // namespace Textures

}  // namespace engine
