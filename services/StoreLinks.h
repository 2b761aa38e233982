#pragma once

#include <string>

// The links the offers open, made from the build's link settings
// (cmake/ZarboLinkSettings.cmake) and the host's package name.
class StoreLinks {
public:
    StoreLinks() = delete;

    // This app's page in the store app (rating).
    static std::string appRatingLink();
    // The maker's developer page on the store's web site (its other games):
    // https://<store web host>/store/apps/dev?id=<developer id>.
    static std::string developerPage();
    // The maker's social page.
    static std::string socialPage();
};
