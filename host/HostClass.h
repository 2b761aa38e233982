#pragma once

#include "host/HostMethod.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace host {

// A class of the host (a Java class on the device): its static methods,
// constructors and instance methods, each under a name and a JNI signature.
class HostClass {
public:
    explicit HostClass(std::string classPath) : m_classPath(std::move(classPath)) {}

    const std::string& getClassPath() const { return m_classPath; }

    // Each returns false (with a log line) for a signature the bridge cannot
    // carry; a second method under the same name and signature replaces the
    // first.
    bool addStaticMethod(const std::string& name, const std::string& signature, StaticHandler handler);
    bool addMethod(const std::string& name, const std::string& signature, InstanceHandler handler);
    // Constructors go by the name "<init>" and return void in JNI terms.
    bool addConstructor(const std::string& signature, ConstructorHandler constructor);
    // Every overload of `name`.
    void removeMethod(const std::string& name);

    // Empty handles when there is no such method.
    HostMethod getStaticMethod(const std::string& name, const std::string& signature) const;
    HostMethod getMethod(const std::string& name, const std::string& signature) const;
    HostMethod getConstructor(const std::string& signature) const;
    // A new object through the constructor of that signature; null when the
    // class has no such constructor.
    Value newObject(const std::string& signature, const std::vector<Value>& args = {}) const;

private:
    bool add(std::shared_ptr<HostMethod::Entry> entry);
    HostMethod find(const std::string& name, const std::string& signature, HostMethod::Binding binding) const;

    std::string m_classPath;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const HostMethod::Entry>> m_methods;
};

} // namespace host
