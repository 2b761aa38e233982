/*
 * Loads a fragment program's text through FileUtils and keeps it as plain data beside a map of
 * float uniforms.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

ShaderProgram* ShaderProgram::createWithFragmentFile(const std::string& fragmentFile) {
    auto* program = new ShaderProgram();
    if (program->initWithFragmentFile(fragmentFile)) {
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

bool ShaderProgram::initWithFragmentFile(const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // Existence is the one condition checked: a file that is found makes a program even when its
    // text is empty.
    if (!files->isFileExist(fragmentFile)) {
        log("ShaderProgram: fragment program '%s' not found", fragmentFile.c_str());
        return false;
    }
    m_fragmentFile = fragmentFile;
    m_fragmentSource = files->getStringFromFile(fragmentFile);
    return true;
}

float ShaderProgram::getUniformFloat(const std::string& name) const {
    // Uses find() because operator[] would add an entry for each unknown name.
    auto it = m_uniforms.find(name);
    return it == m_uniforms.end() ? 0.0f : it->second;
}

} // namespace engine
