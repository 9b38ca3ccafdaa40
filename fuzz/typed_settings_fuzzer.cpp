// Saved lists from outside: any text under a list key reads as a list or as the default, and a list that is
// read is written back to the same list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"
#include "platform/typed_settings.h"

namespace {

struct Chapter {
    bool isUnlocked = false;
    int chapterUnlockLevel = 0;
    std::string name;
    bool operator==(const Chapter&) const = default;
};
ENGINE_SETTINGS_RECORD(Chapter, isUnlocked, chapterUnlockLevel, name)

template <class T>
void ReadAndWriteBack(engine::SettingsStore& store, std::string_view text) {
    using namespace engine::TypedSettings;
    store.SetString("list", text);
    const std::vector<T> read = GetList<T>(store, "list", {});
    SetList(store, "list", read);
    if (GetList<T>(store, "list", {}) != read) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One runtime for the whole run takes the log lines; its journal is emptied for each input.
    static engine::Runtime runtime;
    runtime.journal().Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SettingsStore store;
    ReadAndWriteBack<int>(store, text);
    ReadAndWriteBack<unsigned>(store, text);
    ReadAndWriteBack<std::string>(store, text);
    ReadAndWriteBack<Chapter>(store, text);
    // std::vector<bool> compares by value like the others.
    ReadAndWriteBack<bool>(store, text);
    return 0;
}
