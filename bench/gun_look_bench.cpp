// The gun's saved look applied as the gun shows, with a 2048 × 2048 painted picture on file, beside a bare
// Png::Load of the same file: the look keeps the decoded picture itself, so the two should be within a few
// per cent of each other (no extra copy of the pixels).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/engine.h"
#include "platform/runtime.h"
#include "progression/gun_customization_loading_manager.h"

namespace {

using namespace engine;
using drillmoor::GunCustomizationLoadingManager;

constexpr int kSide = GunCustomizationLoadingManager::kOverlaySide;

// A folder with the painting where the painting stage leaves it, made once.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / "drillmoor-gun-look-bench";
        std::filesystem::remove_all(data);
        Texture2D painting("painting", kSide, kSide);
        std::mt19937 random(7);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Broad bands of colour with some grain, as paint leaves it.
                const auto grain = static_cast<uint8_t>(random() % 24);
                painting.SetPixel32(x, y,
                                    {static_cast<uint8_t>((x / 64) * 8 + grain),
                                     static_cast<uint8_t>((y / 96) * 10 + grain), 90, 255});
            }
        Png::Save(painting, data.string() + "/files/../SavedImgaes/Pistol Overlay.png");
        return data;
    }();
    return folder;
}

std::filesystem::path PaintingFile() {
    return DataFolder().string() + "/files/../SavedImgaes/Pistol Overlay.png";
}

void BM_BarePngLoad(benchmark::State& state) {
    const std::filesystem::path file = PaintingFile();
    for (auto _ : state) {
        PngReadResult read = Png::Load(file);
        if (!read) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.texture.get());
    }
}
BENCHMARK(BM_BarePngLoad)->Unit(benchmark::kMillisecond);

void BM_GunLookActivation(benchmark::State& state) {
    RuntimeOptions options;
    options.dataFolder = DataFolder();
    Runtime runtime(options);
    GameObject* gun = nullptr;
    BuildList builds;
    builds.AddScene("Range", [&gun] {
        gun = GameObject::Create("pistol");
        gun->SetActive(false);
        auto* look = gun->Add<GunCustomizationLoadingManager>();
        look->customizationPrefix = "Pistol";
        look->gunRenderer = GameObject::Create("body", gun)->Add<MeshRenderer>();
        look->gunRenderer->SetMaterial(std::make_shared<Material>("PistolBody"));
        look->pistolTop = GameObject::Create("slide", gun)->Add<MeshRenderer>();
        look->pistolTop->SetMaterial(std::make_shared<Material>("PistolSlide"));
    });
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    TypedSettings::SetBool("Pistol Has Overlay Saved", true);
    for (auto _ : state) {
        gun->SetActive(true);
        state.PauseTiming();
        if (!gun->Get<GunCustomizationLoadingManager>()->Overlay()) state.SkipWithError("no painting shown");
        gun->SetActive(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GunLookActivation)->Unit(benchmark::kMillisecond);

}  // namespace
