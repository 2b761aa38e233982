/*
 * Turns each service interface into a host class whose static methods unpack the argument Values,
 * call the service and wrap its result. bindHostServices defines the map and analytics classes in
 * every case, and the others only for services that are present. Each lambda holds its own share
 * of its service, which therefore lives as long as the handler does. The handlers index args
 * without a check, so a call must bring arguments that fit the signature.
 */
#include "host/HostServiceBindings.h"

#include "host/HostClassPaths.h"
#include "host/HostMap.h"
#include "host/HostRegistry.h"

namespace host {

namespace {

// A method is looked up by its signature as well as its name, so these texts must match the
// library's character for character. The part after ')' is the result: a string here, V for
// nothing, Z for a boolean.
const char kStringResult[] = "()Ljava/lang/String;";
const char kStringToVoid[] = "(Ljava/lang/String;)V";
const char kStringToBool[] = "(Ljava/lang/String;)Z";
const char kFourStringsToVoid[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The lambdas copy the shared pointer, so all four handlers reach the same service object and read
// its values at call time, not at binding time.
void bindPackage(HostRegistry& registry, std::shared_ptr<PackageService> service)
{
    HostClass& c = registry.defineClass(classpaths::PACKAGE_UTIL);
    c.addStaticMethod("versionName", kStringResult,
                      [service](const std::vector<Value>&) { return Value::fromString(service->versionName()); });
    c.addStaticMethod("packageName", kStringResult,
                      [service](const std::vector<Value>&) { return Value::fromString(service->packageName()); });
    // "()I" promises an int, so the result has to be wrapped with fromInt; a value of another type
    // would not fit the signature.
    c.addStaticMethod("versionCode", "()I",
                      [service](const std::vector<Value>&) { return Value::fromInt(service->versionCode()); });
    c.addStaticMethod("installed", kStringToBool, [service](const std::vector<Value>& args) {
        return Value::fromBool(service->installed(args[0].asString()));
    });
}

void bindPlatform(HostRegistry& registry, std::shared_ptr<PlatformService> service)
{
    HostClass& c = registry.defineClass(classpaths::COMMON);
    c.addStaticMethod("openUrl", kStringToVoid, [service](const std::vector<Value>& args) {
        service->openUrl(args[0].asString());
        // A void method still has to return a Value; the default one is void, which is what a
        // signature ending in V accepts.
        return Value();
    });
    c.addStaticMethod("openApp", kStringToBool, [service](const std::vector<Value>& args) {
        return Value::fromBool(service->openApp(args[0].asString()));
    });
}

void bindShare(HostRegistry& registry, std::shared_ptr<ShareService> service)
{
    HostClass& c = registry.defineClass(classpaths::SHARE);
    // The four strings are title, text, link and image, in that order. They share one type, so a
    // swapped pair would pass the signature check unnoticed.
    c.addStaticMethod("wechatImage", kFourStringsToVoid, [service](const std::vector<Value>& args) {
        service->wechatImage(args[0].asString(), args[1].asString(), args[2].asString(), args[3].asString());
        return Value();
    });
    c.addStaticMethod("shareToWXWithWebpage", kFourStringsToVoid, [service](const std::vector<Value>& args) {
        service->shareToWXWithWebpage(args[0].asString(), args[1].asString(), args[2].asString(),
                                      args[3].asString());
        return Value();
    });
}

void bindNotification(HostRegistry& registry, std::shared_ptr<NotificationService> service)
{
    HostClass& c = registry.defineClass(classpaths::NOTIFICATION_UTIL);
    // The signature gives a string followed by an int, the text and the delay in seconds:
    // ("Hello", 60) asks for that text a minute later.
    c.addStaticMethod("localNotification", "(Ljava/lang/String;I)V", [service](const std::vector<Value>& args) {
        service->localNotification(args[0].asString(), args[1].asInt());
        return Value();
    });
}

void bindOnlineConfig(HostRegistry& registry, std::shared_ptr<OnlineConfigService> service)
{
    HostClass& c = registry.defineClass(classpaths::ONLINE_CONFIG);
    c.addStaticMethod("updateOnlineConfigWithAppkey", kStringToVoid, [service](const std::vector<Value>& args) {
        service->updateOnlineConfigWithAppkey(args[0].asString());
        return Value();
    });
    c.addStaticMethod("getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;",
                      [service](const std::vector<Value>& args) {
                          // Keeps a missing parameter apart from an empty one: no value becomes a
                          // null reference, while "" stays a string. Both fit a string result.
                          std::optional<std::string> value = service->getConfigParams(args[0].asString());
                          return value ? Value::fromString(*value) : Value::null();
                      });
}

void bindAds(HostRegistry& registry, std::shared_ptr<AdsService> service)
{
    HostClass& c = registry.defineClass(classpaths::ADS_MGR);
    c.addStaticMethod("init", kStringToVoid, [service](const std::vector<Value>& args) {
        service->init(args[0].asString());
        return Value();
    });
    c.addStaticMethod("isVideoReady", kStringToBool, [service](const std::vector<Value>& args) {
        return Value::fromBool(service->isVideoReady(args[0].asString()));
    });
    // The trailing Z is the second parameter, which is why args[1] is read as a boolean while
    // args[0] is a string.
    c.addStaticMethod("showVideo", "(Ljava/lang/String;Z)V", [service](const std::vector<Value>& args) {
        service->showVideo(args[0].asString(), args[1].asBool());
        return Value();
    });
}

// The analytics service sends nothing anywhere here; the registry's record of
// its calls is what a test or a run looks at.
void bindAnalytics(HostRegistry& registry)
{
    HostClass& c = registry.defineClass(classpaths::ANALYTICS);
    // One handler without captures serves all four methods, since each returns void and none looks
    // at its arguments.
    auto ignore = [](const std::vector<Value>&) { return Value(); };
    c.addStaticMethod("start", "(Ljava/lang/String;Ljava/lang/String;)V", ignore);
    for (const char* report : {"startLevel", "finishLevel", "failLevel"})
        c.addStaticMethod(report, kStringToVoid, ignore);
}

} // namespace

// A null service only skips its binding: lookups of that class fail on a fresh registry, but a
// class defined there by an earlier call stays.
void bindHostServices(HostRegistry& registry, const HostServices& services)
{
    HostMap::defineClass(registry);
    bindAnalytics(registry);
    if (services.package)
        bindPackage(registry, services.package);
    if (services.platform)
        bindPlatform(registry, services.platform);
    if (services.share)
        bindShare(registry, services.share);
    if (services.notification)
        bindNotification(registry, services.notification);
    if (services.onlineConfig)
        bindOnlineConfig(registry, services.onlineConfig);
    if (services.ads)
        bindAds(registry, services.ads);
}

} // namespace host
