# Links to the maker's store pages and to the series' other games, written
# into ${PROJECT_BINARY_DIR}/generated/LinkSettings.h. The defaults are
# placeholders of the right form; a build for a store sets its own.

set(ZARBO_SERIES_GAME1_PACKAGE "com.zarbo.escape.first" CACHE STRING "Package name of the series' first game")
set(ZARBO_SERIES_GAME1_STORE_URL "market://details?id=com.zarbo.escape.first" CACHE STRING "Store link of the series' first game")
set(ZARBO_MAKER_GAMES_PAGE_URL "https://games.zarbo.example/" CACHE STRING "The maker's games web page (offered to Chinese players)")
# The maker's developer page on the store's web site is
# https://<store web host>/store/apps/dev?id=<developer id>: the rate offer,
# the end-of-map panel and the settings open it.
set(ZARBO_STORE_WEB_HOST "store.zarbo.example" CACHE STRING "Host name of the store's web site")
set(ZARBO_MAKER_DEVELOPER_ID "Zarbo+Games" CACHE STRING "The maker's developer id in the store, written as in a query ('+' for a blank)")
# The series links' page of the maker in the store; by default the same page.
set(ZARBO_MAKER_DEVELOPER_PAGE_URL "https://${ZARBO_STORE_WEB_HOST}/store/apps/dev?id=${ZARBO_MAKER_DEVELOPER_ID}" CACHE STRING "The maker's developer page in the app store (the links to the series' other games)")
set(ZARBO_STORE_APP_LINK_FORMAT "market://details?id=%s" CACHE STRING "Link to an app's page in the store app; one %s for the package name")
set(ZARBO_MAKER_SOCIAL_PAGE_URL "https://social.zarbo.example/zarbo-games" CACHE STRING "The maker's social page (the end-of-map panel's follow link)")
set(ZARBO_STORE_WEB_PAGE_URL "https://store.zarbo.example/store/apps/details" CACHE STRING "Web page of an app in the store; the share texts add ?id=<package name>")
# The maker's social pages (settings and about page).
set(ZARBO_MAKER_WEIBO_PAGE_URL "https://weibo.zarbo.example/zarbogames" CACHE STRING "The maker's page on the Weibo microblog")
set(ZARBO_MAKER_FACEBOOK_PAGE_URL "https://facebook.zarbo.example/zarbogames" CACHE STRING "The maker's page on Facebook")
set(ZARBO_MAKER_TWITTER_PAGE_URL "https://twitter.zarbo.example/zarbogames" CACHE STRING "The maker's page on Twitter")

function(zarbo_check_link_setting setting pattern)
  if(NOT "${${setting}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${setting} does not have the required form (see its cache help text)")
  endif()
  # The values go into C string literals.
  if("${${setting}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${setting} must not hold quotes or backslashes")
  endif()
endfunction()

zarbo_check_link_setting(ZARBO_SERIES_GAME1_PACKAGE "^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)+$")
zarbo_check_link_setting(ZARBO_STORE_WEB_HOST "^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]+)?$")
zarbo_check_link_setting(ZARBO_MAKER_DEVELOPER_ID "^[A-Za-z0-9._~+%-]+$")
foreach(setting ZARBO_SERIES_GAME1_STORE_URL ZARBO_MAKER_GAMES_PAGE_URL ZARBO_MAKER_DEVELOPER_PAGE_URL
                ZARBO_MAKER_SOCIAL_PAGE_URL ZARBO_MAKER_WEIBO_PAGE_URL ZARBO_MAKER_FACEBOOK_PAGE_URL
                ZARBO_MAKER_TWITTER_PAGE_URL)
  zarbo_check_link_setting(${setting} "^[a-z][a-z0-9+.-]*://[^ ]+$")
endforeach()
# The package name is formatted in: one conversion, and it is %s.
zarbo_check_link_setting(ZARBO_STORE_APP_LINK_FORMAT "^[a-z][a-z0-9+.-]*://[^ %]*%s[^ %]*$")
# The share texts append the query, so this one carries none of its own.
zarbo_check_link_setting(ZARBO_STORE_WEB_PAGE_URL "^https?://[^ ?#]+$")

configure_file(${PROJECT_SOURCE_DIR}/foundation/LinkSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/LinkSettings.h @ONLY)
