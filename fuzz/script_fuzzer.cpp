// Scripts from outside: the parser must turn any bytes into a script or a line-numbered error, and any script
// it accepts must play on a fresh runtime (its set-up lines, then half a second of the rest) without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/script_player.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace {
constexpr double kPlaySeconds = 0.5;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::Script::Parse(text);
    auto* script = std::get_if<engine::Script>(&parsed);
    if (!script) {
        if (std::get<engine::ScriptError>(parsed).line < 1) __builtin_trap();
        return 0;
    }
    engine::Runtime runtime;
    engine::BuildList builds;
    // Something for click and expect lines to find: a button, and two objects that share a name.
    builds.AddScene("Fuzz", [] {
        engine::GameObject* button = engine::GameObject::Create("button");
        button->Add<engine::UiRect>()->sizeDelta = {200, 100};
        button->Add<engine::Image>();
        engine::GameObject::Create("twin", button);
        engine::GameObject::Create("twin");
    });
    runtime.SetBuildList(std::move(builds));
    engine::ScriptPlayer player(runtime, std::move(*script));
    player.ApplySetUp();
    runtime.Start(0);
    player.Play(kPlaySeconds);
    return 0;
}
