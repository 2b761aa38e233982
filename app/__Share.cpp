/*
 * Both share calls send the same four strings through one shared signature and argument builder,
 * and differ only in the host method they name. Neither returns a result.
 */
#include "app/__Share.h"

#include "app/HostCall.h"

namespace {
const char* const kClass = "com/framework/common/Share";
const char* const kFourStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

std::vector<host::Value> shareArguments(const std::string& title, const std::string& text, const std::string& link,
                                        const std::string& imageFile) {
    // The host tells the values apart by position alone. All four are strings, so a swapped pair
    // would still match the signature.
    return {host::Value::fromString(title), host::Value::fromString(text), host::Value::fromString(link),
            host::Value::fromString(imageFile)};
}
} // namespace

void __Share::wechatImage(const std::string& title, const std::string& text, const std::string& link,
                          const std::string& imageFile) {
    HostCall::callVoid(kClass, "wechatImage", kFourStrings, shareArguments(title, text, link, imageFile));
}

void __Share::shareToWeiXin(const std::string& title, const std::string& text, const std::string& link,
                            const std::string& imageFile) {
    // The host method has another name than this function; the lookup depends on that exact
    // spelling.
    HostCall::callVoid(kClass, "shareToWXWithWebpage", kFourStrings, shareArguments(title, text, link, imageFile));
}
