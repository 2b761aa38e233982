/*
 * Cuts byte buffers at a zero byte and replaces text in place.
 */
#include "foundation/StringUtil.h"

#include <algorithm>

std::string StringUtil::dataToString(const Bytes& data)
{
    auto end = std::find(data.begin(), data.end(), static_cast<unsigned char>(0));
    return std::string(data.begin(), end);
}

void StringUtil::stringReplace(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    // Replacing "a" by "aa" in "aba" resumes at index 2 after the first hit and ends with "aabaa".
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}
