#include "platform/object.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

Object::Object(Kind kind) : id_(g_nextId++), kind_(kind), alive_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
