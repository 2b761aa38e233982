#pragma once

#include <string>

// Sharing through the host ("com/framework/common/Share"). The image is a
// bare file name in the writable path; the host finds that folder through
// the native entry nativeGetWritablePath. A finished share comes back
// through nativeShareSuccessNotification (ShareNativeEntries.h).
class __Share {
public:
    __Share() = delete;

    // Shares an image with a title, a text and a link.
    static void wechatImage(const std::string& title, const std::string& text, const std::string& link,
                            const std::string& imageFile);
    // Shares a web page (the link) with a title, a text and an image.
    static void shareToWeiXin(const std::string& title, const std::string& text, const std::string& link,
                              const std::string& imageFile);
};
