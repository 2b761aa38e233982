/*
 * Each typed call looks its method up through find() and then either invokes it or returns the
 * failure value of its type. No lookup result is kept here, so every call asks the registry again.
 */
#include "app/HostCall.h"

#include "host/HostRegistry.h"

namespace {
host::HostMethod find(const char* classPath, const char* method, const char* signature) {
    return host::HostRegistry::getInstance()->findStaticMethod(classPath, method, signature);
}
} // namespace

void HostCall::callVoid(const char* classPath, const char* method, const char* signature,
                        const std::vector<host::Value>& args) {
    // A HostMethod that was not found tests false, which makes the call a silent no-op.
    if (host::HostMethod found = find(classPath, method, signature)) found.callVoid(args);
}

bool HostCall::callBool(const char* classPath, const char* method, const char* signature,
                        const std::vector<host::Value>& args) {
    host::HostMethod found = find(classPath, method, signature);
    // False can mean either the host's own answer or a missing method; the caller can't tell them
    // apart.
    return found ? found.callBoolean(args) : false;
}

int HostCall::callInt(const char* classPath, const char* method, const char* signature,
                      const std::vector<host::Value>& args) {
    host::HostMethod found = find(classPath, method, signature);
    return found ? found.callInt(args) : -1;
}

std::string HostCall::callString(const char* classPath, const char* method, const char* signature,
                                 const std::vector<host::Value>& args) {
    host::HostMethod found = find(classPath, method, signature);
    return found ? found.callString(args) : std::string();
}
