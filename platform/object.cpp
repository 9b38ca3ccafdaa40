/*
 * Gives objects their ids and life slots, and stops the program with a message when an empty Ref
 * is followed. A slot's count rises when its object goes, so a Ref that kept the earlier count
 * reads empty even after the slot is reused.
 */
#include "platform/object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/game_object.h"

namespace engine {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the name with malloc, so it is copied and then freed here; on
    // failure the raw type name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : type.name();
    std::free(name);
    return readable;
}
}  // namespace

void detail::FollowedAnEmptyRef(const std::type_info& type) {
    std::string where = "outside any component";
    const Object* running = RunningIn::Current();
    if (running && running->kind_ == Object::Kind::GameObject)
        where = "in the code of \"" + static_cast<const GameObject*>(running)->name + "\"";
    else if (running && running->kind_ != Object::Kind::Other)
        where = "in the code of \"" + static_cast<const Component*>(running)->Owner().name + "\"";
    std::fprintf(stderr, "Ref<%s> followed while empty (never set, or its object destroyed), %s\n",
                 Demangled(type).c_str(), where.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {
uint64_t g_nextId = 1;
// Never freed (see detail::Lives).
std::vector<uint32_t>& Counts() {
    static auto* counts = new std::vector<uint32_t>();
    return *counts;
}
std::vector<uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<uint32_t>();
    return *slots;
}
}  // namespace

uint32_t detail::Lives::Take() {
    std::vector<uint32_t>& free = FreeSlots();
    if (!free.empty()) {
        const uint32_t slot = free.back();
        free.pop_back();
        return slot;
    }
    std::vector<uint32_t>& counts = Counts();
    counts.push_back(0);
    // push_back may have moved the table, so the pointer that CountOf reads is renewed.
    counts_ = counts.data();
    return static_cast<uint32_t>(counts.size() - 1);
}

void detail::Lives::Release(uint32_t slot) {
    // The first object in a slot has count 0; its Refs stop matching at 1, which is what Refs to
    // the next object there record.
    ++counts_[slot];
    FreeSlots().push_back(slot);
}

Object::Object(Kind kind) : id_(g_nextId++), life_(detail::Lives::Take()), kind_(kind) {}

Object::~Object() {
    detail::Lives::Release(life_);
}

}  // namespace engine
