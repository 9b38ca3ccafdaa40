#pragma once
// Compute programs: a set of drawing kernels that run on the processor over textures.
//
// A kernel is a C++ function registered under an index and a name, with the size of its thread groups and
// the property names of the textures it needs. Textures are bound per kernel by property name; floats, ints
// and vectors are set on the program as a whole and seen by every kernel. Dispatch(kernel, gx, gy, gz) calls
// the kernel's function once per thread group, in order (z, then y, then x); the function walks the threads
// of its group and maps them onto texels itself, so a brush kernel touches its brush rectangle only and
// clips it at the texture's edges. The kernel bodies belong to the scene; this class only runs them.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/texture.h"

namespace engine {

// Three whole numbers: group counts and sizes, group indices, thread ids.
struct Int3 {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Int3&) const = default;
};

// What a kernel's function sees of one thread group of a dispatch.
class KernelGroup {
  public:
    // This group's index in the dispatch, and the threads per group on each axis.
    Int3 Group() const { return group_; }
    Int3 Size() const { return size_; }
    // The id of the group's first thread: Group() × Size() on each axis.
    Int3 FirstThread() const { return {group_.x * size_.x, group_.y * size_.y, group_.z * size_.z}; }
    // The x and y thread ids of the group as a rectangle (a kernel offsets it onto texels and clips it).
    TexelRect ThreadRect() const {
        const Int3 first = FirstThread();
        return {first.x, first.y, size_.x, size_.y};
    }
    // Calls f(Int3 id) for every thread of the group, x fastest.
    template <class F>
    void ForEachThread(F&& f) const {
        const Int3 first = FirstThread();
        for (int z = first.z; z < first.z + size_.z; ++z)
            for (int y = first.y; y < first.y + size_.y; ++y)
                for (int x = first.x; x < first.x + size_.x; ++x) f(Int3{x, y, z});
    }

    // A texture the kernel declared; asking for one it did not declare throws std::out_of_range.
    Texture& BoundTexture(std::string_view property) const;
    // Program-wide values; one never set reads 0.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;

  private:
    friend class ComputeProgram;
    KernelGroup(const class ComputeProgram& program,
                const std::vector<std::pair<std::string, Texture*>>& textures, Int3 size)
        : program_(program), textures_(textures), size_(size) {}

    const ComputeProgram& program_;
    const std::vector<std::pair<std::string, Texture*>>& textures_;
    Int3 size_;
    Int3 group_;
};

struct KernelDefinition {
    std::string name;
    // Threads per group on each axis (each at least 1).
    Int3 groupSize{8, 8, 1};
    // Property names of the textures the kernel needs; a dispatch runs only when all of them are bound.
    std::vector<std::string> textures;
    std::function<void(const KernelGroup&)> body;
};

class ComputeProgram : public Object {
  public:
    explicit ComputeProgram(std::string name);

    const std::string& Name() const { return name_; }

    // Registers a kernel at an index (indices may leave gaps), replacing any kernel there and its bindings.
    // A group size below 1 on an axis is taken as 1; a negative index or a kernel without a body is an
    // error logged.
    void DefineKernel(int index, KernelDefinition kernel);
    // The index of the kernel of that name, or -1 (with an error logged) when there is none.
    int FindKernel(std::string_view name) const;
    bool HasKernel(int index) const;

    // Binds a texture to one of the kernel's declared texture properties. An unknown kernel or a property
    // the kernel does not declare is an error logged, and nothing is bound.
    void BindTexture(int kernel, std::string_view property, Texture& texture);
    // The texture bound there, or nullptr (never bound, or destroyed since).
    Texture* BoundTexture(int kernel, std::string_view property) const;

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, Vector4 value);
    // Values as set; one never set reads 0.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;

    // Runs the kernel over gx × gy × gz thread groups. Nothing runs, and an error is logged, when the kernel
    // is unknown, a count is negative, or one of its textures is unbound or gone; a zero count runs nothing
    // silently. Returns false when the dispatch was refused.
    bool Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

  private:
    struct Kernel {
        KernelDefinition definition;
        std::map<std::string, Ref<Texture>, std::less<>> bindings;
    };

    Kernel* KernelAt(int index);
    const Kernel* KernelAt(int index) const;
    void Fail(std::string_view message) const;

    std::string name_;
    std::vector<std::optional<Kernel>> kernels_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
