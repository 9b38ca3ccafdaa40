// Pictures from outside (the saved overlays): any bytes decode to a texture or to an error text, and a
// decoded texture is written and read back to the same texels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/png_file.h"

namespace {
// Smaller than the game's limit, so that each input decodes quickly; the limit itself has its unit test.
constexpr uint32_t kFuzzMaxSide = 512;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::PngReadResult read = engine::Png::Decode(std::span(data, size), "fuzz", kFuzzMaxSide);
    if (!read) {
        if (read.error.empty()) __builtin_trap();
        return 0;
    }
    const engine::PngReadResult again = engine::Png::Decode(engine::Png::Encode(*read.texture), "again");
    if (!again || !std::ranges::equal(again.texture->GetPixels32(), read.texture->GetPixels32(),
                                      [](engine::Color32 a, engine::Color32 b) {
                                          return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                                      }))
        __builtin_trap();
    return 0;
}
