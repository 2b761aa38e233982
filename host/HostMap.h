#pragma once

#include "host/HostObject.h"
#include "host/Value.h"

#include <utility>
#include <vector>

namespace host {

class HostRegistry;

// The host's map class, "java/util/HashMap": constructors "()V" and "(I)V"
// and "put". Keys are equal as Java strings are (by text); entries are kept
// in the order first put, so tests can read them back in order.
class HostMap : public HostObject {
public:
    static const char* const CLASS_PATH;
    static const char* const PUT_SIGNATURE;

    // Defines the class on `registry`.
    static void defineClass(HostRegistry& registry);

    const std::string& getClassPath() const override;

    // The previous value under `key`, or null.
    Value put(const Value& key, const Value& value);
    // Null when absent.
    Value get(const Value& key) const;
    size_t size() const { return m_entries.size(); }
    const std::vector<std::pair<Value, Value>>& getEntries() const { return m_entries; }

private:
    std::vector<std::pair<Value, Value>> m_entries;
};

} // namespace host
