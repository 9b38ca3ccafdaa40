/*
 * Forwards each settings call to the store of the current runtime. The store is looked up anew
 * each time, so two calls reach different stores when the current runtime changes between them.
 */
#include "platform/settings.h"

#include "platform/runtime.h"

namespace engine::Settings {
SettingsStore& Store() {
    return Runtime::Current().settings();
}
int GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
float GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
// The result is a string of its own, so it stays good when the key is written again.
std::string GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
void Save() {
    Store().Save();
}
}  // namespace engine::Settings
