#include "platform/object.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), alive_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
