// PNG writing and reading of a 2048 × 2048 painted overlay: the game's library (libpng, fast level with the
// SUB filter) beside libspng (fast level, no filter). Here the two wrote equally fast, libpng's file was a
// quarter smaller, and libspng read its own file faster only because an unfiltered file needs no unfiltering:
// the cross reads show libpng reading libspng's file faster still. libspng lives here only, for this
// comparison.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/png_file.h"
#include "platform/texture.h"

namespace {

using namespace engine;

// At four bytes a texel the raw picture is 2048 × 2048 × 4 bytes = 16 MiB, the size to hold the
// file_MiB counter against.
constexpr int kSide = 2048;

// What a spray stage leaves: transparent, with a few dozen soft strokes in a handful of colours.
const Texture& PaintedOverlay() {
    // Painted once, on the first call, and shared from then on. Every benchmark calls this before
    // its timed loop, so the painting is never timed, and the fixed seed gives all of them the
    // same picture within a build.
    static const std::unique_ptr<Texture2D> overlay = [] {
        auto texture = std::make_unique<Texture2D>("overlay", kSide, kSide);
        const Color32 palette[] = {{220, 30, 30, 255},
                                   {30, 160, 60, 255},
                                   {20, 60, 200, 255},
                                   {240, 200, 40, 255},
                                   {20, 20, 20, 255}};
        std::mt19937 random(2048);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int stroke = 0; stroke < 24; ++stroke) {
            const Color32 paint = palette[stroke % 5];
            const float radius = 12 + 28 * unit(random);
            float x = kSide * unit(random), y = kSide * unit(random), heading = 6.28f * unit(random);
            for (int stamp = 0; stamp < 80; ++stamp) {
                // The heading turns by at most 0.2 radians a stamp and the step is 0.4 of the
                // radius, so neighbouring stamps overlap into one gently bending stroke.
                heading += 0.4f * (unit(random) - 0.5f);
                x += radius * 0.4f * std::cos(heading);
                y += radius * 0.4f * std::sin(heading);
                const int r = static_cast<int>(radius);
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        // Distance from the stamp's centre as a share of its radius: 0 in the
                        // middle, 1 at the rim, where the paint ends.
                        const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy)) / radius;
                        const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                        // A stroke may wander over the picture's edge, so the bounds are tested
                        // before the texel is read or written.
                        if (d >= 1 || !texture->Contains(px, py)) continue;
                        // Opacity falls off with the square of the distance: 76 of 255 at the
                        // centre, 57 half way out (d = 0.5), 0 towards the rim.
                        const int alpha = static_cast<int>(255 * 0.3f * (1 - d * d));
                        Color32 texel = texture->GetPixel32(px, py);
                        // The two weights add up to 255, so the result stays between the two
                        // inputs and the cast to a byte loses nothing but the fraction.
                        auto mix = [&](uint8_t under, uint8_t over) {
                            return static_cast<uint8_t>((under * (255 - alpha) + over * alpha) / 255);
                        };
                        // Alpha is mixed towards 255, so overlapping stamps build up cover: a
                        // clear texel under two stamp centres goes from 0 to 76, then to 129.
                        texel = {mix(texel.r, paint.r), mix(texel.g, paint.g), mix(texel.b, paint.b),
                                 mix(texel.a, 255)};
                        texture->SetPixel32(px, py, texel);
                    }
            }
        }
        return texture;
    }();
    return *overlay;
}

double PaintedShare(const Texture& texture) {
    size_t painted = 0;
    for (Color32 texel : texture.GetPixels32()) painted += texel.a != 0;
    return static_cast<double>(painted) / texture.GetPixels32().size();
}

// libspng, fast level, no filter, rows top first as the game writes them.
std::vector<uint8_t> EncodeWithSpng(const Texture& texture) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(texture.Width());
    header.height = static_cast<uint32_t>(texture.Height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx, &header);
    std::vector<uint8_t> bytes;
    // With the progressive flag this call takes no pixels and only prepares for the rows below;
    // the finalize flag has the end of the file written after the last row.
    int error =
        spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    // Any nonzero result ends the loop, including SPNG_EOI, which the last row returns on success.
    // That is why the test below looks for SPNG_EOI and not for 0.
    for (int y = texture.Height() - 1; y >= 0 && !error; --y)
        error = spng_encode_row(ctx, texture.Row(y).data(), texture.Row(y).size_bytes());
    size_t size = 0;
    if (error == SPNG_EOI) {
        // The finished buffer passes to the caller, who has to release it with free. A failed
        // encode skips this and returns an empty vector.
        void* buffer = spng_get_png_buffer(ctx, &size, &error);
        if (buffer) bytes.assign(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
        std::free(buffer);
    }
    spng_ctx_free(ctx);
    return bytes;
}

// Returns null when the header or any row fails to decode. The context reads straight from
// `bytes`, which must therefore outlive it.
std::unique_ptr<Texture2D> DecodeWithSpng(const std::vector<uint8_t>& bytes) {
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, bytes.data(), bytes.size());
    spng_ihdr header{};
    std::unique_ptr<Texture2D> texture;
    // The header comes first, since its width and height size the texture that the rows are
    // decoded into.
    if (spng_get_ihdr(ctx, &header) == 0 &&
        spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) == 0) {
        texture = std::make_unique<Texture2D>("read", header.width, header.height);
        int error = 0;
        for (int y = texture->Height() - 1; y >= 0 && !error; --y)
            error = spng_decode_row(ctx, texture->Row(y).data(), texture->Row(y).size_bytes());
        // Only SPNG_EOI means that every row arrived; after any other result the half-filled
        // texture is dropped.
        if (error != SPNG_EOI) texture.reset();
    }
    spng_ctx_free(ctx);
    return texture;
}

// Called after the timed loop, so counting the painted texels costs the measurement nothing.
void Report(benchmark::State& state, size_t fileBytes) {
    state.counters["file_MiB"] = static_cast<double>(fileBytes) / (1 << 20);
    state.counters["painted_share"] = PaintedShare(PaintedOverlay());
}

void BM_EncodeLibpngSub(benchmark::State& state) {
    const Texture& overlay = PaintedOverlay();
    size_t size = 0;
    for (auto _ : state) size = Png::Encode(overlay).size();
    Report(state, size);
}
BENCHMARK(BM_EncodeLibpngSub)->Unit(benchmark::kMillisecond);

void BM_EncodeSpngNoFilter(benchmark::State& state) {
    const Texture& overlay = PaintedOverlay();
    size_t size = 0;
    for (auto _ : state) size = EncodeWithSpng(overlay).size();
    Report(state, size);
}
BENCHMARK(BM_EncodeSpngNoFilter)->Unit(benchmark::kMillisecond);

// A null `read`, from a failed decode, counts as a mismatch.
bool SameTexels(const Texture* read) {
    const Texture& overlay = PaintedOverlay();
    return read &&
           std::equal(read->GetPixels32().begin(), read->GetPixels32().end(), overlay.GetPixels32().begin());
}

// Each library reads the file it wrote, once checked to give the overlay back exactly.
void BM_DecodeLibpng(benchmark::State& state) {
    const std::vector<uint8_t> file = Png::Encode(PaintedOverlay());
    // Checked before timing starts; an error set here keeps the loop below from running. The
    // decode result lives until the end of the condition, so the bare pointer stays valid
    // throughout the comparison.
    if (!SameTexels(Png::Decode(file).texture.get()))
        state.SkipWithError("libpng did not give the overlay back");
    for (auto _ : state) benchmark::DoNotOptimize(Png::Decode(file));
    Report(state, file.size());
}
BENCHMARK(BM_DecodeLibpng)->Unit(benchmark::kMillisecond);

void BM_DecodeSpng(benchmark::State& state) {
    const std::vector<uint8_t> file = EncodeWithSpng(PaintedOverlay());
    if (!SameTexels(DecodeWithSpng(file).get())) state.SkipWithError("libspng did not give the overlay back");
    for (auto _ : state) benchmark::DoNotOptimize(DecodeWithSpng(file));
    Report(state, file.size());
}
BENCHMARK(BM_DecodeSpng)->Unit(benchmark::kMillisecond);

// The cross reads: which part of a read's cost is the library's, which the file's filter.
void BM_DecodeLibpngOfSpngFile(benchmark::State& state) {
    // Differs from BM_DecodeLibpng only in the file and from BM_DecodeSpng only in the reader, so
    // each comparison isolates one cause. The file is the one BM_DecodeSpng already reports the
    // size of.
    const std::vector<uint8_t> file = EncodeWithSpng(PaintedOverlay());
    if (!SameTexels(Png::Decode(file).texture.get()))
        state.SkipWithError("libpng did not give the overlay back");
    for (auto _ : state) benchmark::DoNotOptimize(Png::Decode(file));
}
BENCHMARK(BM_DecodeLibpngOfSpngFile)->Unit(benchmark::kMillisecond);

void BM_DecodeSpngOfLibpngFile(benchmark::State& state) {
    // The opposite pairing: set beside BM_DecodeSpng it shows what the filtered file costs
    // libspng, and beside BM_DecodeLibpng how the two readers compare on the same bytes.
    const std::vector<uint8_t> file = Png::Encode(PaintedOverlay());
    if (!SameTexels(DecodeWithSpng(file).get())) state.SkipWithError("libspng did not give the overlay back");
    for (auto _ : state) benchmark::DoNotOptimize(DecodeWithSpng(file));
}
BENCHMARK(BM_DecodeSpngOfLibpngFile)->Unit(benchmark::kMillisecond);

}  // namespace
