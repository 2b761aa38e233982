#pragma once

#include "host/Value.h"

#include <string>
#include <vector>

// The one road from the game to a static method of the host: look it up by
// class path, method name and JNI signature, call it with the arguments in
// order and hand back the result by value. When the host lacks the class or
// the method nothing is called and the caller's failure value comes back.
class HostCall {
public:
    static void callVoid(const char* classPath, const char* method, const char* signature,
                         const std::vector<host::Value>& args = {});
    static bool callBool(const char* classPath, const char* method, const char* signature,
                         const std::vector<host::Value>& args = {});
    // -1 when the method is missing.
    static int callInt(const char* classPath, const char* method, const char* signature,
                       const std::vector<host::Value>& args = {});
    // A null result and a missing method both give "".
    static std::string callString(const char* classPath, const char* method, const char* signature,
                                  const std::vector<host::Value>& args = {});
};
