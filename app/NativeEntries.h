#pragma once

namespace host {
class HostRegistry;
}

// Hands the library's native entries to the host: each under its host
// class path, method name and JNI signature, the way the host's Java
// classes declare them. Start-up does this once; tests after resetting the
// registry.
class NativeEntries {
public:
    NativeEntries() = delete;

    static void registerAll(host::HostRegistry& registry);
};
