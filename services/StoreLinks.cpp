#include "services/StoreLinks.h"

#include "app/PackageUtil.h"
#include "foundation/Format.h"

#include "LinkSettings.h"

std::string StoreLinks::appRatingLink()
{
    // The setting is checked at configure time to hold exactly one %s.
    return format(STORE_APP_LINK_FORMAT, PackageUtil::packageName().c_str());
}

std::string StoreLinks::developerPage()
{
    return std::string("https://") + STORE_WEB_HOST + "/store/apps/dev?id=" + MAKER_DEVELOPER_ID;
}

std::string StoreLinks::socialPage()
{
    return MAKER_SOCIAL_PAGE_URL;
}
