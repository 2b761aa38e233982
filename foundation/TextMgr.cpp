/*
 * Loads one language's texts into a map on first use and answers lookups from it; a change of
 * device language shows only after reset() has dropped the instance.
 */
#include "foundation/TextMgr.h"

#include "foundation/StringUtil.h"
#include "foundation/TableReader.h"

#include "engine/platform/Device.h"

namespace {

TextMgr* s_instance = nullptr;

} // namespace

TextMgr* TextMgr::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new TextMgr();
    return s_instance;
}

std::string TextMgr::VALUE(const std::string& id)
{
    return getInstance()->getValue(id);
}

TextMgr::TextMgr()
{
    const char* language = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE ? "CN" : "EN";
    TableReader::readRows("Texts.csv", [&](const Row& row) {
        // Both cells are looked up before the insert, so a row that throws stores nothing and
        // readRows() ends with the rows before it.
        const std::string& id = row["TID"];
        const std::string& text = row[language];
        m_texts.emplace(id, text); // keeps the first row of an id
    });
}

std::string TextMgr::getValue(const std::string& id) const
{
    auto found = m_texts.find(id);
    if (found == m_texts.end())
        return std::string();
    std::string text = found->second;
    // Works on the copy; the map keeps the raw pair.
    StringUtil::stringReplace(text, "\\n", "\n");
    return text;
}

void TextMgr::reset()
{
    delete s_instance;
    s_instance = nullptr;
}
