#pragma once
// Layer names and masks. Layers are numbers 0 to 31; the scenes name the ones they use.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::Layers {
inline constexpr int kCount = 32;
// -1 for a name no layer has.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
void SetName(int layer, std::string name);
// The mask with the bit of each named layer; unknown names add nothing.
uint32_t Mask(std::initializer_list<std::string_view> names);
constexpr uint32_t Bit(int layer) {
    return layer >= 0 && layer < kCount ? (1u << layer) : 0u;
}
}  // namespace engine::Layers
