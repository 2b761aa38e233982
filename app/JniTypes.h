#pragma once

#include "host/Value.h"

namespace host {
class HostRegistry;
}

// Desktop stand-ins for the JNI types that the native entries take and
// return, so the entries keep the shape the host's Java side declares. The
// environment is the host registry (the way to the host's classes), the
// calling class is its class path, and Java strings and objects are values
// of the bridge.
using JNIEnv = host::HostRegistry;
using jclass = const char*;
using jboolean = bool;
using jstring = host::Value;
using jobject = host::Value;
