#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

// A dictionary of engine objects by string key that keeps its keys in the
// order they were first set, so what is built from it comes out in that
// order. It retains its values.
class OrderedDictionary : public engine::Ref {
public:
    static OrderedDictionary* create();
    ~OrderedDictionary() override;

    // Replacing a key keeps its place. A null object is stored as such.
    void setObject(engine::Ref* object, const std::string& key);
    // Null when the key is missing.
    engine::Ref* objectForKey(const std::string& key) const;

    const std::vector<std::pair<std::string, engine::Ref*>>& getEntries() const { return m_entries; }
    size_t count() const { return m_entries.size(); }

private:
    OrderedDictionary() = default;

    std::vector<std::pair<std::string, engine::Ref*>> m_entries;
};
