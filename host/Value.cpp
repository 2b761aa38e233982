/*
 * Builds the values that cross the bridge, each a type tag plus the one field that the tag
 * selects. The factory functions are where the rules are enforced: text is cut at its first zero
 * byte and repaired to well-formed UTF-8, and an empty object reference turns into a null
 * reference. The readers rely on this and check only the tag.
 */
#include "host/Value.h"

#include <cstdint>
#include <cstring>

namespace host {

namespace {

// Length of the well-formed UTF-8 sequence at `text[i]`, or 0.
size_t utf8SequenceLength(const std::string& text, size_t i)
{
    const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length;
    uint32_t codePoint;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms, and a stray
    // continuation byte such as 0x82 falls through to 0. For E2 82 AC the lead gives 2, then 2 <<
    // 6 | 2 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 AF, for example, decodes to 0x2F, below the 0x800 that three bytes must reach.
    if (codePoint < minimum[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

std::string toWellFormedUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so good text right after a broken sequence survives: E2 82
            // 41 becomes two U+FFFD and then "A".
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace

Value Value::fromBool(bool value)
{
    Value v;
    v.m_type = Type::BOOLEAN;
    v.m_int = value ? 1 : 0;
    return v;
}

Value Value::fromInt(int value)
{
    Value v;
    v.m_type = Type::INT;
    v.m_int = value;
    return v;
}

Value Value::fromString(const std::string& text)
{
    Value v;
    v.m_type = Type::STRING;
    v.m_string = toWellFormedUtf8(std::string(text.c_str(), std::strlen(text.c_str())));
    return v;
}

Value Value::null()
{
    Value v;
    v.m_type = Type::NULL_REFERENCE;
    return v;
}

Value Value::fromObject(ObjectRef object)
{
    // Keeps the rule that an OBJECT holds a reference, which describe() dereferences without a
    // check.
    if (!object)
        return null();
    Value v;
    v.m_type = Type::OBJECT;
    v.m_object = std::move(object);
    return v;
}

bool Value::isReference() const
{
    return m_type == Type::STRING || m_type == Type::NULL_REFERENCE || m_type == Type::OBJECT;
}

const std::string& Value::asString() const
{
    static const std::string empty;
    return m_type == Type::STRING ? m_string : empty;
}

std::string Value::describe() const
{
    switch (m_type) {
    case Type::VOID: return "void";
    case Type::BOOLEAN: return m_int ? "true" : "false";
    case Type::INT: return std::to_string(m_int);
    case Type::STRING: return "\"" + m_string + "\"";
    case Type::NULL_REFERENCE: return "null";
    case Type::OBJECT: return "<" + m_object->getClassPath() + ">";
    }
    return "?";
}

bool Value::operator==(const Value& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::BOOLEAN:
    case Type::INT: return m_int == other.m_int;
    case Type::STRING: return m_string == other.m_string;
    case Type::OBJECT: return m_object == other.m_object; // identity, as Java's ==
    // VOID and NULL_REFERENCE carry no data, so equal tags are enough.
    default: return true;
    }
}

} // namespace host
