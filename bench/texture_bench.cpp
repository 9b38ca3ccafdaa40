// The cost of the overlay's texel work: a whole-texture fill against a plain 32-bit memory fill measured in
// the same run, the overlay fill through a kernel dispatch, and a soft brush stamp with alpha blending.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/compute_program.h"
#include "platform/texture.h"

namespace {

using namespace engine;

constexpr int kSide = 2048;
// Bytes that differ, so no fill can become a byte memset.
constexpr uint32_t kWord = 0x80402010u;
constexpr Color32 kTexel{0x10, 0x20, 0x40, 0x80};

void BM_PlainWordFill(benchmark::State& state) {
    std::vector<uint32_t> words(static_cast<size_t>(kSide) * kSide);
    for (auto _ : state) {
        uint32_t* data = words.data();
        for (size_t i = 0; i < words.size(); ++i) data[i] = kWord;
        benchmark::DoNotOptimize(data);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * words.size() * 4);
}
BENCHMARK(BM_PlainWordFill)->Unit(benchmark::kMicrosecond);

void BM_TextureFill(benchmark::State& state) {
    RenderTexture overlay("overlay", kSide, kSide);
    for (auto _ : state) {
        overlay.Fill(kTexel);
        benchmark::DoNotOptimize(overlay.GetPixels32().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * overlay.GetPixels32().size_bytes());
}
BENCHMARK(BM_TextureFill)->Unit(benchmark::kMicrosecond);

// The overlay fill the way a level starts: 204 × 204 groups of 10 × 10 threads, each thread also covering
// the texels 2040 further on.
void BM_OverlayFillKernel(benchmark::State& state) {
    ComputeProgram program("painting");
    program.DefineKernel(
        5, {"fill", {10, 10, 1}, {"dirtyTexture"}, [](const KernelGroup& group) {
                Texture& texture = group.BoundTexture("dirtyTexture");
                const TexelRect threads = group.ThreadRect();
                for (int y = threads.y; y < texture.Height(); y += 2040)
                    for (int x = threads.x; x < texture.Width(); x += 2040) {
                        const TexelRect block =
                            threads.Offset(x - threads.x, y - threads.y).Intersect(texture.Bounds());
                        for (int row = block.y; row < block.EndY(); ++row) {
                            std::span<Color32> texels = texture.Row(row).subspan(block.x, block.width);
                            std::fill(texels.begin(), texels.end(), Color32{});
                        }
                    }
            }});
    RenderTexture overlay("overlay", kSide, kSide);
    program.BindTexture(5, "dirtyTexture", overlay);
    for (auto _ : state) {
        program.Dispatch(5, kSide / 10, kSide / 10, 1);
        benchmark::DoNotOptimize(overlay.GetPixels32().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverlayFillKernel)->Unit(benchmark::kMicrosecond);

// A round brush whose alpha falls from the centre to its rim.
void PaintSoftBrush(Texture& brush) {
    const float radius = brush.Width() / 2.f;
    for (int y = 0; y < brush.Height(); ++y)
        for (int x = 0; x < brush.Width(); ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            brush.SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::max(0.f, 1 - d * d))});
        }
}

// under + (over - under) * alpha / 255, rounded, with the division done as a multiply and shift
uint8_t Blend(uint8_t under, uint8_t over, int alpha) {
    const int mix = under * (255 - alpha) + over * alpha + 128;
    return static_cast<uint8_t>((mix + (mix >> 8)) >> 8);
}

// The spray stamp: "selectedColor" laid over the overlay with the brush's alpha, centred on
// "paintingTexCord"; one thread per brush texel, clipped at the overlay's edges.
KernelDefinition SprayKernel() {
    return {"spray", {10, 10, 1}, {"paintingBrushTexture", "paintingTexture"}, [](const KernelGroup& group) {
                const Texture& brush = group.BoundTexture("paintingBrushTexture");
                Texture& overlay = group.BoundTexture("paintingTexture");
                const Color32 paint = [&] {
                    const Vector4 c = group.GetVector("selectedColor");
                    return Color32::From({c.x, c.y, c.z, c.w});
                }();
                const Vector4 at = group.GetVector("paintingTexCord");
                const int offsetX = static_cast<int>(at.x) - brush.Width() / 2;
                const int offsetY = static_cast<int>(at.y) - brush.Height() / 2;
                const TexelRect texels = group.ThreadRect()
                                             .Intersect(brush.Bounds())
                                             .Offset(offsetX, offsetY)
                                             .Intersect(overlay.Bounds());
                for (int y = texels.y; y < texels.EndY(); ++y) {
                    std::span<const Color32> footprint = brush.Row(y - offsetY);
                    std::span<Color32> row = overlay.Row(y);
                    for (int x = texels.x; x < texels.EndX(); ++x) {
                        const int alpha = footprint[x - offsetX].a * paint.a / 255;
                        if (alpha == 0) continue;  // the brush's transparent corners leave the texel as it is
                        Color32& texel = row[x];
                        texel = {Blend(texel.r, paint.r, alpha), Blend(texel.g, paint.g, alpha),
                                 Blend(texel.b, paint.b, alpha), Blend(texel.a, 255, alpha)};
                    }
                }
            }};
}

void BM_SoftBrushStamp128(benchmark::State& state) {
    ComputeProgram program("painting");
    program.DefineKernel(2, SprayKernel());
    RenderTexture overlay("overlay", kSide, kSide);
    RenderTexture brush("brush", 128, 128);
    PaintSoftBrush(brush);
    program.BindTexture(2, "paintingBrushTexture", brush);
    program.BindTexture(2, "paintingTexture", overlay);
    program.SetVector("selectedColor", {0.9f, 0.2f, 0.1f, 0.8f});
    float u = 0;
    for (auto _ : state) {
        // A stroke across the overlay, so the stamp lands on fresh and on painted texels.
        u = u > 1 ? 0 : u + 0.01f;
        program.SetVector("paintingTexCord", {u * kSide, (0.3f + u * 0.4f) * kSide, 0, 0});
        program.Dispatch(2, 128 / 10 + 1, 128 / 10 + 1, 1);
        benchmark::DoNotOptimize(overlay.GetPixels32().data());
    }
    state.SetItemsProcessed(state.iterations() * 128 * 128);
}
BENCHMARK(BM_SoftBrushStamp128)->Unit(benchmark::kMicrosecond);

}  // namespace
