# Per-build ids and keys of the analytics service and the host's SDKs,
# written into ${PROJECT_BINARY_DIR}/generated/SdkSettings.h. The defaults
# are placeholders of the right form, except the analytics key, whose default
# is the key this game has always shipped with. A malformed value fails the
# configure step naming only its setting: the values are never printed.

set(ZARBO_ANALYTICS_APP_KEY "b8e3f6a1c4d7e2b9f5a0c3d6" CACHE STRING "Analytics app key (also starts the online parameters): 24 lower-case hex digits")
set(ZARBO_GDT_APP_ID "1000000001" CACHE STRING "GDT app id: 10 decimal digits")
set(ZARBO_GDT_BANNER_ID "1000000000000000001" CACHE STRING "GDT banner placement id: 19 decimal digits")
set(ZARBO_GDT_INTERSTITIAL_ID "1000000000000000002" CACHE STRING "GDT interstitial placement id: 19 decimal digits")
set(ZARBO_ADMOB_BANNER_ID "ca-app-pub-0000000000000000/0000000001" CACHE STRING "AdMob banner ad unit: publisher id, '/', 10 digits")
set(ZARBO_ADMOB_INTERSTITIAL_ID "ca-app-pub-0000000000000000/0000000002" CACHE STRING "AdMob interstitial ad unit: publisher id, '/', 10 digits")
set(ZARBO_CHARTBOOST_ID "000000000000000000000001" CACHE STRING "Chartboost app id: 24 lower-case hex digits")
set(ZARBO_CHARTBOOST_SIGNATURE "0000000000000000000000000000000000000001" CACHE STRING "Chartboost app signature (secret): 40 lower-case hex digits")
set(ZARBO_BAIDU_APP_ID "00000001" CACHE STRING "Baidu ads app id: 8 lower-case hex digits")
set(ZARBO_QIHU_BANNER_ID "QH00000001" CACHE STRING "Qihoo 360 banner id: 10 letters and digits")
set(ZARBO_QIHU_INTERSTITIAL_ID "QH00000002" CACHE STRING "Qihoo 360 interstitial id: 10 letters and digits")
set(ZARBO_KTPLAY_KEY "KT0000001" CACHE STRING "Social service app key (secret): 9 letters and digits")
set(ZARBO_KTPLAY_SECRET "0000000000000000000000000000000000000001" CACHE STRING "Social service app secret: 40 lower-case hex digits")
set(ZARBO_WECHAT_APP_ID "wx0000000000000001" CACHE STRING "WeChat app id: 18 characters")
set(ZARBO_MAKER_APP_PACKAGE "com.tavol.apps" CACHE STRING "Package id of the maker's own app")

function(zarbo_check_sdk_setting setting pattern)
  if(NOT "${${setting}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${setting} does not have the required form (see its cache help text)")
  endif()
endfunction()

zarbo_check_sdk_setting(ZARBO_ANALYTICS_APP_KEY "^[0-9a-f]+$")
zarbo_check_sdk_setting(ZARBO_GDT_APP_ID "^[0-9]+$")
zarbo_check_sdk_setting(ZARBO_GDT_BANNER_ID "^[0-9]+$")
zarbo_check_sdk_setting(ZARBO_GDT_INTERSTITIAL_ID "^[0-9]+$")
zarbo_check_sdk_setting(ZARBO_ADMOB_BANNER_ID "^ca-app-pub-[0-9]+/[0-9]+$")
zarbo_check_sdk_setting(ZARBO_ADMOB_INTERSTITIAL_ID "^ca-app-pub-[0-9]+/[0-9]+$")
zarbo_check_sdk_setting(ZARBO_CHARTBOOST_ID "^[0-9a-f]+$")
zarbo_check_sdk_setting(ZARBO_CHARTBOOST_SIGNATURE "^[0-9a-f]+$")
zarbo_check_sdk_setting(ZARBO_BAIDU_APP_ID "^[0-9a-f]+$")
zarbo_check_sdk_setting(ZARBO_QIHU_BANNER_ID "^[0-9A-Za-z]+$")
zarbo_check_sdk_setting(ZARBO_QIHU_INTERSTITIAL_ID "^[0-9A-Za-z]+$")
zarbo_check_sdk_setting(ZARBO_KTPLAY_KEY "^[0-9A-Za-z]+$")
zarbo_check_sdk_setting(ZARBO_KTPLAY_SECRET "^[0-9a-f]+$")
zarbo_check_sdk_setting(ZARBO_WECHAT_APP_ID "^[0-9A-Za-z]+$")
zarbo_check_sdk_setting(ZARBO_MAKER_APP_PACKAGE "^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)+$")

# CMake regular expressions have no counted repetition, so lengths are
# checked apart.
function(zarbo_check_sdk_length setting length)
  string(LENGTH "${${setting}}" actual)
  if(NOT actual EQUAL ${length})
    message(FATAL_ERROR "${setting} must be ${length} characters long")
  endif()
endfunction()

zarbo_check_sdk_length(ZARBO_ANALYTICS_APP_KEY 24)
zarbo_check_sdk_length(ZARBO_GDT_APP_ID 10)
zarbo_check_sdk_length(ZARBO_GDT_BANNER_ID 19)
zarbo_check_sdk_length(ZARBO_GDT_INTERSTITIAL_ID 19)
zarbo_check_sdk_length(ZARBO_CHARTBOOST_ID 24)
zarbo_check_sdk_length(ZARBO_CHARTBOOST_SIGNATURE 40)
zarbo_check_sdk_length(ZARBO_BAIDU_APP_ID 8)
zarbo_check_sdk_length(ZARBO_QIHU_BANNER_ID 10)
zarbo_check_sdk_length(ZARBO_QIHU_INTERSTITIAL_ID 10)
zarbo_check_sdk_length(ZARBO_KTPLAY_KEY 9)
zarbo_check_sdk_length(ZARBO_KTPLAY_SECRET 40)
zarbo_check_sdk_length(ZARBO_WECHAT_APP_ID 18)
foreach(setting ZARBO_ADMOB_BANNER_ID ZARBO_ADMOB_INTERSTITIAL_ID)
  if(NOT "${${setting}}" MATCHES "/[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "${setting} must end in '/' and a 10-digit unit number")
  endif()
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/services/SdkSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/SdkSettings.h @ONLY)
