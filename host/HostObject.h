#pragma once

#include <memory>
#include <string>

namespace host {

// An instance of a host class (a Java object on the device). Shared, since
// the library and the host may both hold it.
class HostObject {
public:
    virtual ~HostObject() = default;
    virtual const std::string& getClassPath() const = 0;
};

using ObjectRef = std::shared_ptr<HostObject>;

} // namespace host
