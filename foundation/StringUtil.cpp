#include "foundation/StringUtil.h"

#include <algorithm>

std::string StringUtil::dataToString(const Bytes& data)
{
    auto end = std::find(data.begin(), data.end(), static_cast<unsigned char>(0));
    return std::string(data.begin(), end);
}
