/*
 * Copies an engine dictionary into a Java HashMap: it looks up the class, makes the map and calls
 * put once per entry, with textOf turning each value into a string. A missing class, constructor
 * result or put method is logged and gives a null value.
 */
#include "services/JniUtils.h"

#include "services/OrderedDictionary.h"

#include "host/HostRegistry.h"

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"

namespace {
const char* const kMapClass = "java/util/HashMap";
const char* const kPutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

std::string textOf(const engine::Ref* object) {
    // A null object fails both casts and becomes "Unknown Object".
    if (auto* text = dynamic_cast<const engine::StringObject*>(object)) return text->getString();
    if (dynamic_cast<const OrderedDictionary*>(object)) return "Dictionary";
    return "Unknown Object";
}
} // namespace

jobject JniUtils::createHashMap(JNIEnv* env, const OrderedDictionary* dictionary) {
    std::shared_ptr<host::HostClass> mapClass = env->findClass(kMapClass);
    if (!mapClass) {
        engine::log("the host has no %s", kMapClass);
        return host::Value::null();
    }
    // The 1 is HashMap's initial capacity, not a limit; the map grows as entries are put.
    jobject map = mapClass->newObject("(I)V", {host::Value::fromInt(1)});
    host::HostMethod put = mapClass->getMethod("put", kPutSignature);
    if (map.getType() != host::Value::Type::OBJECT || !put) {
        engine::log("the host's %s cannot be made or filled", kMapClass);
        return host::Value::null();
    }
    for (const auto& [key, object] : dictionary->getEntries()) {
        put.callOn(map, {host::Value::fromString(key), host::Value::fromString(textOf(object))});
    }
    return map;
}
