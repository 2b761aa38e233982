/*
 * Keeps a class's methods in a table keyed by name and signature and hands out handles to them.
 * The three add functions each fill an entry with their own kind of handler and pass it to add(),
 * which refuses unusable signatures; lookups go through find(), which also compares the binding.
 * Handles share ownership of their entry, so one obtained earlier still runs the old handler after
 * its method is replaced or removed.
 */
#include "host/HostClass.h"

#include "engine/base/Log.h"

namespace host {

namespace {

const char kConstructorName[] = "<init>";

} // namespace

bool HostClass::add(std::shared_ptr<HostMethod::Entry> entry)
{
    // Parsing fills entry->parsed, which the constructor check below and every later call depend
    // on.
    if (!JniSignature::parse(entry->signature, entry->parsed)) {
        engine::log("host: %s.%s: signature '%s' cannot cross the bridge", m_classPath.c_str(), entry->name.c_str(),
                    entry->signature.c_str());
        return false;
    }
    if (entry->binding == HostMethod::Binding::CONSTRUCTOR &&
        entry->parsed.getResult() != JniSignature::Kind::VOID) {
        engine::log("host: %s: constructor signature '%s' must return V", m_classPath.c_str(),
                    entry->signature.c_str());
        return false;
    }
    // HostMethod::invoke compares this path with the receiver's class path, so it must be set
    // before the entry is stored.
    entry->classPath = m_classPath;
    // The binding is not part of the key: a static and an instance method with the same name and
    // signature cannot coexist, and the later one wins.
    m_methods[{entry->name, entry->signature}] = std::move(entry);
    return true;
}

bool HostClass::addStaticMethod(const std::string& name, const std::string& signature, StaticHandler handler)
{
    auto entry = std::make_shared<HostMethod::Entry>();
    entry->name = name;
    entry->signature = signature;
    entry->binding = HostMethod::Binding::STATIC;
    entry->staticHandler = std::move(handler);
    return add(std::move(entry));
}

bool HostClass::addMethod(const std::string& name, const std::string& signature, InstanceHandler handler)
{
    auto entry = std::make_shared<HostMethod::Entry>();
    entry->name = name;
    entry->signature = signature;
    entry->binding = HostMethod::Binding::INSTANCE;
    entry->instanceHandler = std::move(handler);
    return add(std::move(entry));
}

bool HostClass::addConstructor(const std::string& signature, ConstructorHandler constructor)
{
    auto entry = std::make_shared<HostMethod::Entry>();
    entry->name = kConstructorName;
    entry->signature = signature;
    entry->binding = HostMethod::Binding::CONSTRUCTOR;
    entry->constructor = std::move(constructor);
    return add(std::move(entry));
}

void HostClass::removeMethod(const std::string& name)
{
    // The map is ordered by name and signature, but the name alone decides here. erase() returns
    // the next iterator, so the loop advances itself only when nothing was removed.
    for (auto it = m_methods.begin(); it != m_methods.end();) {
        if (it->first.first == name)
            it = m_methods.erase(it);
        else
            ++it;
    }
}

HostMethod HostClass::find(const std::string& name, const std::string& signature, HostMethod::Binding binding) const
{
    auto it = m_methods.find({name, signature});
    // An entry of another binding counts as not found, so a static lookup never yields an instance
    // method.
    if (it == m_methods.end() || it->second->binding != binding)
        return HostMethod();
    return HostMethod(it->second);
}

HostMethod HostClass::getStaticMethod(const std::string& name, const std::string& signature) const
{
    return find(name, signature, HostMethod::Binding::STATIC);
}

HostMethod HostClass::getMethod(const std::string& name, const std::string& signature) const
{
    return find(name, signature, HostMethod::Binding::INSTANCE);
}

HostMethod HostClass::getConstructor(const std::string& signature) const
{
    return find(kConstructorName, signature, HostMethod::Binding::CONSTRUCTOR);
}

// The result is also null when the constructor exists but the arguments do not fit its signature;
// construct() logs that case.
Value HostClass::newObject(const std::string& signature, const std::vector<Value>& args) const
{
    HostMethod constructor = getConstructor(signature);
    if (!constructor) {
        engine::log("host: %s has no constructor %s", m_classPath.c_str(), signature.c_str());
        return Value::null();
    }
    return constructor.construct(args);
}

} // namespace host
