#pragma once

#include "host/HostClass.h"
#include "host/HostMethod.h"
#include "host/Value.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace host {

// Stands in for the host's Java side. The library looks host methods up here
// by class path ("com/example/Util"), method name and JNI signature, exactly
// as it would through JNI; whoever plays the host (the desktop host, a
// recording fake in tests) defines the classes. A missing class or method
// makes the lookup fail, and the caller returns its failure value.
//
// The other direction: the library registers its native entries here, and
// the host calls them by the same three names.
//
// Every call of a host method is recorded, oldest first. The library calls
// the host from its main thread; native entries may be called from any
// thread.
class HostRegistry {
public:
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<Value> args;
    };

    static HostRegistry* getInstance();

    // The class of that path, made empty when it does not exist yet.
    HostClass& defineClass(const std::string& classPath);
    // Null when the host has no such class.
    std::shared_ptr<HostClass> findClass(const std::string& classPath) const;
    void removeClass(const std::string& classPath);

    // The library's usual lookup: an empty handle when the class or the
    // method is missing.
    HostMethod findStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature) const;

    // Native entries (the library's functions that the host calls).
    bool registerNative(const std::string& classPath, const std::string& name, const std::string& signature,
                        StaticHandler entry);
    bool hasNative(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // Runs the entry and returns its result; void and a log line when the
    // library registered none, or when `args` do not fit the signature.
    Value callNative(const std::string& classPath, const std::string& name, const std::string& signature,
                     const std::vector<Value>& args = {});

    void recordCall(Call call);
    std::vector<Call> getCalls() const;
    // The recorded calls of one method, oldest first.
    std::vector<Call> getCallsTo(const std::string& classPath, const std::string& method) const;
    void clearCalls();

    // Tests: no classes, no natives, no recorded calls.
    void reset();

private:
    HostRegistry() = default;

    struct Native {
        JniSignature parsed;
        StaticHandler entry;
    };
    using NativeKey = std::tuple<std::string, std::string, std::string>;

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<HostClass>> m_classes;
    std::map<NativeKey, std::shared_ptr<const Native>> m_natives;
    std::vector<Call> m_calls;
};

} // namespace host
