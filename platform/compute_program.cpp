/*
 * Keeps kernels in slots by index, with texture bindings per kernel and values shared by the whole
 * program. Dispatch checks the kernel, the counts and the textures first, then calls the body once
 * per group with a KernelGroup through which it reads textures and values. Refusals go through
 * Fail, which logs them under the program's name.
 */
#include "platform/compute_program.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {
// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Value>
Value ValueOr0(const std::map<std::string, Value, std::less<>>& values, std::string_view name) {
    auto found = values.find(name);
    return found == values.end() ? Value{} : found->second;
}

// The key string is built only the first time a name is set; later sets overwrite the value in
// place.
template <class Value>
void Store(std::map<std::string, Value, std::less<>>& values, std::string_view name, Value value) {
    auto found = values.find(name);
    if (found == values.end())
        values.emplace(std::string(name), value);
    else
        found->second = value;
}
}  // namespace

// A linear search over the textures Dispatch resolved for this kernel, in their declared order.
Texture& KernelGroup::BoundTexture(std::string_view property) const {
    for (const auto& [name, texture] : textures_)
        if (name == property) return *texture;
    throw std::out_of_range("kernel asked for undeclared texture " + std::string(property));
}

// Values are read from the program at the moment of the call; the group holds no copy of them.
float KernelGroup::GetFloat(std::string_view name) const {
    return program_.GetFloat(name);
}
int KernelGroup::GetInt(std::string_view name) const {
    return program_.GetInt(name);
}
Vector4 KernelGroup::GetVector(std::string_view name) const {
    return program_.GetVector(name);
}

ComputeProgram::ComputeProgram(std::string name) : name_(std::move(name)) {}

void ComputeProgram::DefineKernel(int index, KernelDefinition kernel) {
    if (index < 0 || !kernel.body)
        return Fail("cannot define kernel " + std::to_string(index) + " " + kernel.name);
    // A size of {8, 0, -1} becomes {8, 1, 1}, so each group has at least one thread.
    kernel.groupSize = {std::max(kernel.groupSize.x, 1), std::max(kernel.groupSize.y, 1),
                        std::max(kernel.groupSize.z, 1)};
    // Defining index 3 in an empty program makes four slots, and 0 to 2 stay empty until defined.
    // The vector never shrinks.
    if (static_cast<size_t>(index) >= kernels_.size()) kernels_.resize(index + 1);
    kernels_[index] = Kernel{std::move(kernel), {}};
}

int ComputeProgram::FindKernel(std::string_view name) const {
    // Empty slots are skipped, and when two kernels share a name the lowest index wins.
    for (size_t i = 0; i < kernels_.size(); ++i)
        if (kernels_[i] && kernels_[i]->definition.name == name) return static_cast<int>(i);
    Fail("no kernel named " + std::string(name));
    return -1;
}

bool ComputeProgram::HasKernel(int index) const {
    return KernelAt(index) != nullptr;
}

void ComputeProgram::BindTexture(int kernel, std::string_view property, Texture& texture) {
    Kernel* target = KernelAt(kernel);
    if (!target)
        return Fail("no kernel " + std::to_string(kernel) + " to bind " + std::string(property) + " to");
    const std::vector<std::string>& declared = target->definition.textures;
    if (std::find(declared.begin(), declared.end(), property) == declared.end())
        return Fail("kernel " + target->definition.name + " has no texture " + std::string(property));
    // Binding the same property again replaces the earlier texture.
    target->bindings.insert_or_assign(std::string(property), Ref<Texture>(texture));
}

Texture* ComputeProgram::BoundTexture(int kernel, std::string_view property) const {
    const Kernel* target = KernelAt(kernel);
    if (!target) return nullptr;
    auto found = target->bindings.find(property);
    return found == target->bindings.end() ? nullptr : found->second.Get();
}

// Floats, ints and vectors live in separate maps, so one name can hold a value of each type, and a
// value set as an int is not seen by GetFloat.
void ComputeProgram::SetFloat(std::string_view name, float value) {
    Store(floats_, name, value);
}
void ComputeProgram::SetInt(std::string_view name, int value) {
    Store(ints_, name, value);
}
void ComputeProgram::SetVector(std::string_view name, Vector4 value) {
    Store(vectors_, name, value);
}
float ComputeProgram::GetFloat(std::string_view name) const {
    return ValueOr0(floats_, name);
}
int ComputeProgram::GetInt(std::string_view name) const {
    return ValueOr0(ints_, name);
}
Vector4 ComputeProgram::GetVector(std::string_view name) const {
    return ValueOr0(vectors_, name);
}

bool ComputeProgram::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const Kernel* target = KernelAt(kernel);
    if (!target) {
        Fail("no kernel " + std::to_string(kernel) + " to dispatch");
        return false;
    }
    const KernelDefinition& definition = target->definition;
    if (groupsX < 0 || groupsY < 0 || groupsZ < 0) {
        Fail("kernel " + definition.name + " dispatched with a negative group count");
        return false;
    }
    // Every texture is resolved before the first group runs, so a missing one stops the whole dispatch.
    std::vector<std::pair<std::string, Texture*>> textures;
    for (const std::string& property : definition.textures) {
        Texture* texture = BoundTexture(kernel, property);
        if (!texture) {
            Fail("kernel " + definition.name + " has no texture bound as " + property);
            return false;
        }
        textures.emplace_back(property, texture);
    }
    // The group refers to the program and to the local texture list, so a kernel body must not
    // keep it beyond its call.
    KernelGroup group(*this, textures, definition.groupSize);
    for (int z = 0; z < groupsZ; ++z)
        for (int y = 0; y < groupsY; ++y)
            for (int x = 0; x < groupsX; ++x) {
                // One group object serves the whole dispatch and only its index changes. With 8
                // threads per group on x, group 2 starts at thread 16.
                group.group_ = {x, y, z};
                definition.body(group);
            }
    // A zero count also ends here with true, but only after the kernel and its textures have
    // passed the checks above.
    return true;
}

ComputeProgram::Kernel* ComputeProgram::KernelAt(int index) {
    // The const overload does the lookup; casting the const away is sound because this object is
    // itself not const here.
    return const_cast<Kernel*>(std::as_const(*this).KernelAt(index));
}

const ComputeProgram::Kernel* ComputeProgram::KernelAt(int index) const {
    // The bounds are tested before the slot is read, and an undefined slot counts as no kernel.
    if (index < 0 || static_cast<size_t>(index) >= kernels_.size() || !kernels_[index]) return nullptr;
    // Points into kernels_, so it holds only until DefineKernel grows the vector or replaces this
    // slot.
    return &*kernels_[index];
}

void ComputeProgram::Fail(std::string_view message) const {
    Log::Error("ComputeProgram " + name_ + ": " + std::string(message));
}

}  // namespace engine
