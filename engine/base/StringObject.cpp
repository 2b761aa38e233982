/*
 * Makes an autoreleased StringObject, so a caller keeping it must retain it.
 */
#include "engine/base/StringObject.h"

namespace engine {

StringObject* StringObject::create(const std::string& text) {
    auto* object = new StringObject(text);
    object->autorelease();
    return object;
}

} // namespace engine
