#pragma once

#include <string>

namespace host {

// Sharing (host class Share). The image is a file name in the writable path.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void wechatImage(const std::string& title, const std::string& text, const std::string& link,
                             const std::string& image) = 0;
    virtual void shareToWXWithWebpage(const std::string& title, const std::string& text, const std::string& link,
                                      const std::string& image) = 0;
};

} // namespace host
