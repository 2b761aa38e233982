#pragma once

// Class paths of the host's Java classes that the library calls, with "/"
// as JNI expects, and the native entry the ads manager calls back.
namespace host::classpaths {

inline constexpr char PACKAGE_UTIL[] = "com/framework/common/PackageUtil";
inline constexpr char COMMON[] = "com/framework/common/Common";
inline constexpr char SHARE[] = "com/framework/common/Share";
inline constexpr char NOTIFICATION_UTIL[] = "com/framework/common/NotificationUtil";
inline constexpr char ONLINE_CONFIG[] = "com/framework/common/UmengOnlineConfig";
inline constexpr char ADS_MGR[] = "com/tavol/ads/AdsMgr";
// The Java part of the analytics service (start, startLevel, finishLevel,
// failLevel); every host has it and records what it is told.
inline constexpr char ANALYTICS[] = "com/framework/common/Analytics";

inline constexpr char VIDEO_CLOSED_NATIVE[] = "nativeVideoClosed";
inline constexpr char VIDEO_CLOSED_SIGNATURE[] = "(Z)V";

} // namespace host::classpaths
