#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

// A fragment program read from a resource file, with float uniforms by name.
// The software renderer does not run the program's text; the nodes that use
// a program read their parameters from its uniforms (a sprite in HSL mode,
// see Sprite::setHSLProgram).
class ShaderProgram : public Ref {
public:
    // Null and a log line when the file is not on the search paths.
    static ShaderProgram* createWithFragmentFile(const std::string& fragmentFile);

    const std::string& getFragmentFile() const { return m_fragmentFile; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }

    void setUniformFloat(const std::string& name, float value) { m_uniforms[name] = value; }
    // 0 for a uniform never set.
    float getUniformFloat(const std::string& name) const;

protected:
    ShaderProgram() = default;

private:
    bool initWithFragmentFile(const std::string& fragmentFile);

    std::string m_fragmentFile;
    std::string m_fragmentSource;
    std::map<std::string, float> m_uniforms;
};

} // namespace engine
