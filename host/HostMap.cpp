/*
 * Offers scripts of host calls a map object backed by a plain list of pairs, searched from the
 * front by Value equality, so each put or get takes time linear in the number of entries.
 */
#include "host/HostMap.h"

#include "host/HostRegistry.h"

namespace host {

const char* const HostMap::CLASS_PATH = "java/util/HashMap";
const char* const HostMap::PUT_SIGNATURE = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

void HostMap::defineClass(HostRegistry& registry)
{
    HostClass& mapClass = registry.defineClass(CLASS_PATH);
    mapClass.addConstructor("()V", [](const std::vector<Value>&) { return std::make_shared<HostMap>(); });
    // The initial capacity is a hint only.
    mapClass.addConstructor("(I)V", [](const std::vector<Value>&) { return std::make_shared<HostMap>(); });
    // The cast and the two indexes hold because HostMethod::invoke checks the class path and the
    // arguments before it runs a handler.
    mapClass.addMethod("put", PUT_SIGNATURE, [](HostObject& self, const std::vector<Value>& args) {
        return static_cast<HostMap&>(self).put(args[0], args[1]);
    });
}

const std::string& HostMap::getClassPath() const
{
    static const std::string path = CLASS_PATH;
    return path;
}

Value HostMap::put(const Value& key, const Value& value)
{
    for (auto& entry : m_entries) {
        // Replacing keeps the entry's place: putting a, b and then a again leaves the order a, b
        // and returns a's first value.
        if (entry.first == key) {
            Value previous = entry.second;
            entry.second = value;
            return previous;
        }
    }
    m_entries.emplace_back(key, value);
    return Value::null();
}

Value HostMap::get(const Value& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return Value::null();
}

} // namespace host
