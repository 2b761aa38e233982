/*
 * Parses a signature into parameter kinds and a result kind, then compares Values with them.
 * parseType reads one type and moves the position past it; parse calls it for each parameter and
 * once more for the result. Class names other than java/lang/String all become OBJECT, so accepts
 * and returns cannot tell two object types apart.
 */
#include "host/JniSignature.h"

namespace host {

namespace {

bool parseType(const std::string& text, size_t& pos, JniSignature::Kind& kind)
{
    if (pos >= text.size())
        return false;
    char c = text[pos++];
    switch (c) {
    case 'Z': kind = JniSignature::Kind::BOOLEAN; return true;
    case 'I': kind = JniSignature::Kind::INT; return true;
    case 'V': kind = JniSignature::Kind::VOID; return true;
    case 'L': {
        size_t end = text.find(';', pos);
        if (end == std::string::npos || end == pos)
            return false;
        std::string className = text.substr(pos, end - pos);
        // Catches a forgotten ';': in "(Ljava/lang/String)V;" the name would otherwise swallow
        // ")V".
        if (className.find_first_of("()[;") != std::string::npos)
            return false;
        kind = className == "java/lang/String" ? JniSignature::Kind::STRING : JniSignature::Kind::OBJECT;
        pos = end + 1;
        return true;
    }
    default:
        return false;
    }
}

bool fits(JniSignature::Kind kind, const Value& value)
{
    switch (kind) {
    case JniSignature::Kind::VOID: return value.getType() == Value::Type::VOID;
    case JniSignature::Kind::BOOLEAN: return value.getType() == Value::Type::BOOLEAN;
    case JniSignature::Kind::INT: return value.getType() == Value::Type::INT;
    case JniSignature::Kind::STRING:
        return value.getType() == Value::Type::STRING || value.getType() == Value::Type::NULL_REFERENCE;
    case JniSignature::Kind::OBJECT: return value.isReference();
    }
    return false;
}

} // namespace

bool JniSignature::parse(const std::string& text, JniSignature& out)
{
    JniSignature result;
    size_t pos = 0;
    if (text.empty() || text[pos++] != '(')
        return false;
    while (pos < text.size() && text[pos] != ')') {
        Kind kind;
        // V is valid only as a result, so "(V)V" fails. The order matters too: kind is set only
        // once parseType succeeds.
        if (!parseType(text, pos, kind) || kind == Kind::VOID)
            return false;
        result.m_parameters.push_back(kind);
    }
    if (pos >= text.size())
        return false;
    ++pos; // ')'
    // Nothing may follow the result: "()VV" stops at position 3 of 4 and fails.
    if (!parseType(text, pos, result.m_result) || pos != text.size())
        return false;
    // Written only on success, so a failed parse leaves the caller's object unchanged.
    out = result;
    return true;
}

bool JniSignature::accepts(const std::vector<Value>& args) const
{
    if (args.size() != m_parameters.size())
        return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(m_parameters[i], args[i]))
            return false;
    }
    return true;
}

bool JniSignature::returns(const Value& result) const
{
    return fits(m_result, result);
}

} // namespace host
