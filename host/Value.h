#pragma once

#include "host/HostObject.h"

#include <string>

namespace host {

// A value crossing the bridge: an argument or a result of a host method.
// Strings are UTF-8 and may be null, as Java strings can be.
class Value {
public:
    enum class Type { VOID, BOOLEAN, INT, STRING, NULL_REFERENCE, OBJECT };

    Value() = default; // VOID
    static Value fromBool(bool value);
    static Value fromInt(int value);
    // Takes the bytes up to the first zero byte, as a Java string made from a
    // zero-terminated byte string would; a byte sequence that is not UTF-8
    // becomes U+FFFD.
    static Value fromString(const std::string& text);
    static Value null();
    // A null `object` gives a null reference.
    static Value fromObject(ObjectRef object);

    Type getType() const { return m_type; }
    bool isReference() const;

    bool asBool() const { return m_type == Type::BOOLEAN && m_int != 0; }
    int asInt() const { return m_type == Type::INT ? m_int : 0; }
    // "" for a null reference or anything that is not a string.
    const std::string& asString() const;
    const ObjectRef& asObject() const { return m_object; }

    // For logs and test messages: true, 5, "text", null, <java/util/HashMap>.
    std::string describe() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    Type m_type = Type::VOID;
    int m_int = 0;
    std::string m_string;
    ObjectRef m_object;
};

} // namespace host
