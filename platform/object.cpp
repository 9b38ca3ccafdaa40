#include "platform/object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/game_object.h"

namespace engine {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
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
}

Object::Object(Kind kind) : id_(g_nextId++), kind_(kind), alive_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
