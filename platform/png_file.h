#pragma once
// PNG pictures of textures: 8-bit RGBA, alpha included, so a texture written and read back is bit-exact.
//
// The file's top row is the texture's top row (the texture keeps its bottom row first), so the picture
// looks the right way up in any viewer. Writing favours speed over size (the fast compression level with
// the SUB filter): a 2048 × 2048 painted overlay is written while a stage ends.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/texture.h"

namespace engine {

// A picture read back, or why there is none.
struct PngReadResult {
    std::unique_ptr<Texture2D> texture;
    std::string error;
    explicit operator bool() const { return texture != nullptr; }
};

namespace Png {
// The largest width or height read unless the caller says otherwise: a larger picture is refused from its
// header, before anything is allocated for its pixels (8192 × 8192 would be 256 MB).
inline constexpr uint32_t kDefaultMaxSide = 4096;

// The texture as a PNG file's bytes; empty (with an error logged) only when the encoder fails, or for an
// empty texture.
std::vector<uint8_t> Encode(const Texture& texture);
// Any PNG (grey, palette, 16-bit and interlaced ones are converted to 8-bit RGBA). Bytes that are not a
// whole, valid PNG, or a picture wider or taller than maxSide, give no texture and an error text; nothing is
// logged.
PngReadResult Decode(std::span<const uint8_t> bytes, std::string textureName = {},
                     uint32_t maxSide = kDefaultMaxSide);

// Encodes and writes the file atomically (Files::WriteAtomic), creating missing folders.
bool Save(const Texture& texture, const std::filesystem::path& path);
// Reads and decodes a file; a missing file is an error like a corrupt one. The texture is named after the
// file.
PngReadResult Load(const std::filesystem::path& path, uint32_t maxSide = kDefaultMaxSide);
}  // namespace Png

}  // namespace engine
