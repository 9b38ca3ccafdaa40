/*
 * Changes a material's keywords and properties, looking names up by view so that a key string is
 * built only for a new property.
 */
#include "platform/material.h"

namespace engine {

void Material::DisableKeyword(std::string_view keyword) {
    const auto found = keywords_.find(keyword);
    // Disabling a keyword that is not enabled does nothing.
    if (found != keywords_.end()) keywords_.erase(found);
}

void Material::Set(std::string_view property, Value value) {
    const auto found = properties_.find(property);
    if (found != properties_.end())
        found->second = std::move(value);
    else
        properties_.emplace(std::string(property), std::move(value));
}

}  // namespace engine
