#pragma once
// Materials: the named values and switches a renderer's shader would read. Nothing is drawn; every value
// reads back as it was set.
//
// A material is an asset held by std::shared_ptr: a scene hands one material to many renderers' slots, so a
// change to it shows on all of them. To change one renderer alone, take Renderer::OwnMaterial, its own copy.
//
// Each property name holds one value of one kind (colour, float, vector or texture); setting a name again
// replaces its value, whatever kind it had. Reading a name that is unset, or of another kind, gives the
// kind's default: black (0, 0, 0, 1), 0, the zero vector or no texture. Has says whether the name is set.
// Whole-number shader values ("_Show_overlayTexture") are floats here.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/texture.h"

namespace engine {

class Material {
  public:
    // The colour property a material's "colour" means when no property is named (the colour tween).
    static constexpr std::string_view kMainColour = "_BaseColor";

    explicit Material(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    // Draw order among transparent things; the sticker levels raise it one step per sticker.
    int renderQueue = 0;

    void SetColour(std::string_view property, Color value) { Set(property, value); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetVector(std::string_view property, Vector4 value) { Set(property, value); }
    // The material keeps a weak reference: once the texture is destroyed the property reads no texture.
    void SetTexture(std::string_view property, Texture* texture) { Set(property, Ref<Texture>(texture)); }

    Color GetColour(std::string_view property) const { return Read<Color>(property); }
    float GetFloat(std::string_view property) const { return Read<float>(property); }
    Vector4 GetVector(std::string_view property) const { return Read<Vector4>(property); }
    Texture* GetTexture(std::string_view property) const { return Read<Ref<Texture>>(property).Get(); }
    bool Has(std::string_view property) const { return properties_.contains(property); }

    // Shader variant switches, off until enabled.
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

  private:
    using Value = std::variant<Color, float, Vector4, Ref<Texture>>;

    void Set(std::string_view property, Value value);
    template <class T>
    T Read(std::string_view property) const {
        const auto found = properties_.find(property);
        if (found == properties_.end()) return T{};
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    std::map<std::string, Value, std::less<>> properties_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
