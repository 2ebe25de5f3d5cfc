/*
 * Numbers objects from 1 and links each to its cell while alive.
 */
#include "platform/core/object.h"

namespace platform {

namespace {
std::uint64_t nextId = 1;
}

Object::Object() : cell_(std::make_shared<ObjectCell>()), id_(nextId++) { cell_->object = this; }

Object::~Object() { cell_->object = nullptr; }

}  // namespace platform
