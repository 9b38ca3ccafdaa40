#pragma once
// Files of the game under the data folder (App::DataFolder() and the folders beside it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

namespace Files {
// Replaces the file at `path` with `bytes` so that a reader (or a crash) sees either the old file or the
// new one whole, never a mix: the bytes go to a temporary file in the same folder, which is flushed to the
// disk and then renamed over `path`. Missing folders are created. On failure the old file is left as it
// was, the temporary is removed, an error is logged, and the result is false.
bool WriteAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path);
}  // namespace Files

}  // namespace engine
