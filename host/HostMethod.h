#pragma once

#include "host/JniSignature.h"
#include "host/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

using StaticHandler = std::function<Value(const std::vector<Value>& args)>;
using InstanceHandler = std::function<Value(HostObject& self, const std::vector<Value>& args)>;
using ConstructorHandler = std::function<ObjectRef(const std::vector<Value>& args)>;

// A method found on a host class: what a JNI method id is to the library.
// An empty handle (lookup failed) converts to false. Calling checks the
// arguments against the signature and records the call with the registry;
// a call that does not fit logs a line, calls nothing and returns the zero
// value of its type (false, 0, "", null).
class HostMethod {
public:
    enum class Binding { STATIC, INSTANCE, CONSTRUCTOR };
    struct Entry {
        std::string classPath;
        std::string name;
        std::string signature;
        JniSignature parsed;
        Binding binding = Binding::STATIC;
        StaticHandler staticHandler;       // STATIC
        InstanceHandler instanceHandler;   // INSTANCE
        ConstructorHandler constructor;    // CONSTRUCTOR
    };

    HostMethod() = default;
    explicit HostMethod(std::shared_ptr<const Entry> entry) : m_entry(std::move(entry)) {}

    explicit operator bool() const { return m_entry != nullptr; }
    const std::string& getClassPath() const;
    const std::string& getName() const;
    const std::string& getSignature() const;

    // Static methods, by result type.
    void callVoid(const std::vector<Value>& args = {}) const;
    bool callBoolean(const std::vector<Value>& args = {}) const;
    int callInt(const std::vector<Value>& args = {}) const;
    // A null string comes back as "".
    std::string callString(const std::vector<Value>& args = {}) const;
    Value call(const std::vector<Value>& args = {}) const;

    // Instance methods: `object` must be an object of the method's class.
    Value callOn(const Value& object, const std::vector<Value>& args = {}) const;
    // Constructors: the new object, or null.
    Value construct(const std::vector<Value>& args = {}) const;

private:
    Value invoke(Binding binding, const Value* object, const std::vector<Value>& args) const;
    bool resultIs(JniSignature::Kind kind, const char* call) const;

    std::shared_ptr<const Entry> m_entry;
};

} // namespace host
