/*
 * Keeps three tables behind one mutex: host classes by path, the library's native entries by path,
 * name and signature, and the list of recorded calls. Lookups towards the host go through
 * findClass to the class's own methods; calls towards the library go through callNative, which
 * checks the arguments against the signature parsed at registration. The mutex is not recursive,
 * so no method here may call another locking one while it holds the lock.
 */
#include "host/HostRegistry.h"

#include "engine/base/Log.h"

namespace host {

HostRegistry* HostRegistry::getInstance()
{
    static HostRegistry instance;
    return &instance;
}

HostClass& HostRegistry::defineClass(const std::string& classPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] inserts a null pointer for a new path and the next step fills it under the same
    // lock, so findClass never meets an empty slot. Defining a known path again returns the same
    // class with its methods kept.
    std::shared_ptr<HostClass>& slot = m_classes[classPath];
    if (!slot)
        slot = std::make_shared<HostClass>(classPath);
    return *slot;
}

std::shared_ptr<HostClass> HostRegistry::findClass(const std::string& classPath) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_classes.find(classPath);
    return it == m_classes.end() ? nullptr : it->second;
}

void HostRegistry::removeClass(const std::string& classPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.erase(classPath);
}

HostMethod HostRegistry::findStaticMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature) const
{
    // The shared pointer holds the class through the method lookup, even if another thread removes
    // it from the table in between.
    std::shared_ptr<HostClass> hostClass = findClass(classPath);
    return hostClass ? hostClass->getStaticMethod(name, signature) : HostMethod();
}

bool HostRegistry::registerNative(const std::string& classPath, const std::string& name,
                                  const std::string& signature, StaticHandler entry)
{
    auto native = std::make_shared<Native>();
    // Parsed before the table is touched, so a rejected signature leaves an entry registered
    // earlier in place.
    if (!JniSignature::parse(signature, native->parsed)) {
        engine::log("host: native %s.%s: signature '%s' cannot cross the bridge", classPath.c_str(), name.c_str(),
                    signature.c_str());
        return false;
    }
    native->entry = std::move(entry);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces an entry of the same three names; a callNative already running the old one finishes
    // with its own share of it.
    m_natives[NativeKey(classPath, name, signature)] = std::move(native);
    return true;
}

bool HostRegistry::hasNative(const std::string& classPath, const std::string& name,
                             const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_natives.count(NativeKey(classPath, name, signature)) != 0;
}

Value HostRegistry::callNative(const std::string& classPath, const std::string& name, const std::string& signature,
                               const std::vector<Value>& args)
{
    // This copy keeps the entry alive after the lock is released, whatever reset() does to the
    // table meanwhile.
    std::shared_ptr<const Native> native;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_natives.find(NativeKey(classPath, name, signature));
        if (it != m_natives.end())
            native = it->second;
    }
    if (!native) {
        engine::log("host: no native entry %s.%s%s", classPath.c_str(), name.c_str(), signature.c_str());
        return Value();
    }
    if (!native->parsed.accepts(args)) {
        engine::log("host: arguments do not fit the native entry %s.%s%s", classPath.c_str(), name.c_str(),
                    signature.c_str());
        return Value();
    }
    // Outside the lock: an entry may call back into the registry.
    return native->entry(args);
}

void HostRegistry::recordCall(Call call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
}

std::vector<HostRegistry::Call> HostRegistry::getCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<HostRegistry::Call> HostRegistry::getCallsTo(const std::string& classPath,
                                                         const std::string& method) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> found;
    for (const Call& call : m_calls) {
        // The signature is not compared, so overloads of one name come back in the same list.
        if (call.classPath == classPath && call.method == method)
            found.push_back(call);
    }
    return found;
}

void HostRegistry::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void HostRegistry::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.clear();
    m_natives.clear();
    m_calls.clear();
}

} // namespace host
