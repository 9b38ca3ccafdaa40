#pragma once
// The saved settings of the running game: int, float and string values by key. Reads see every write at
// once; the store commits by itself at the end of a frame with changes (at most once a second), when the app
// pauses and when it quits, and Save() commits at once.

#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace engine::Settings {
int GetInt(std::string_view key, int def = 0);
float GetFloat(std::string_view key, float def = 0.f);
std::string GetString(std::string_view key, std::string_view def = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
}  // namespace engine::Settings
