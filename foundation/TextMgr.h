#pragma once

#include <map>
#include <string>

// Every text the game shows, by its text id ("TID_..."), from the table
// "Texts.csv" (columns "TID", "CN", "EN"). The table is read once, in the
// device language of that moment: Chinese reads "CN", any other language
// "EN". A missing table leaves no texts, so every lookup answers "".
class TextMgr {
public:
    // The manager, created and loaded on first use.
    static TextMgr* getInstance();
    // getValue of the manager.
    static std::string VALUE(const std::string& id);

    // The text of `id` with every backslash-n pair turned into a line feed;
    // "" for an unknown id. When an id appears twice the first row holds.
    std::string getValue(const std::string& id) const;

    // Tests: forgets the texts; the next use reads the table again, in the
    // language in force then.
    static void reset();

private:
    TextMgr();

    std::map<std::string, std::string> m_texts;
};
