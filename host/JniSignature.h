#pragma once

#include "host/Value.h"

#include <string>
#include <vector>

namespace host {

// A JNI method signature such as "(Ljava/lang/String;I)V", limited to the
// types the bridge carries: boolean (Z), int (I), void results (V), strings
// and other objects (L...;).
class JniSignature {
public:
    enum class Kind { VOID, BOOLEAN, INT, STRING, OBJECT };

    // False for malformed text or a type the bridge does not carry.
    static bool parse(const std::string& text, JniSignature& out);

    const std::vector<Kind>& getParameters() const { return m_parameters; }
    Kind getResult() const { return m_result; }

    // Whether `args` fit the parameters: a string parameter takes a string
    // or null, an object parameter any reference.
    bool accepts(const std::vector<Value>& args) const;
    // Whether `result` is what a method of this signature may return.
    bool returns(const Value& result) const;

private:
    std::vector<Kind> m_parameters;
    Kind m_result = Kind::VOID;
};

} // namespace host
