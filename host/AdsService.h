#pragma once

#include <string>

namespace host {

// The host's ads manager. An empty network name lets the host choose. When a
// shown video closes, the host calls the library's native entry
// nativeVideoClosed(completed) of the same class.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void init(const std::string& network) = 0;
    virtual bool isVideoReady(const std::string& network) = 0;
    virtual void showVideo(const std::string& network, bool flag) = 0;
};

} // namespace host
