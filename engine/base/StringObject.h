#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

// A string that can travel where a Ref is expected (a posted notification's
// object, a node's user object). Receivers test for it with dynamic_cast.
class StringObject : public Ref {
public:
    static StringObject* create(const std::string& text);

    const std::string& getString() const { return m_string; }

protected:
    explicit StringObject(std::string text) : m_string(std::move(text)) {}

private:
    std::string m_string;
};

} // namespace engine
