/*
 * Keeps its pairs in a vector and finds a key by scanning from the front, so setting and getting
 * both take longer as entries are added.
 */
#include "services/OrderedDictionary.h"

OrderedDictionary* OrderedDictionary::create() {
    auto* dictionary = new OrderedDictionary();
    dictionary->autorelease();
    return dictionary;
}

OrderedDictionary::~OrderedDictionary() {
    for (auto& entry : m_entries) {
        if (entry.second) entry.second->release();
    }
}

void OrderedDictionary::setObject(engine::Ref* object, const std::string& key) {
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            engine::assignRetained(entry.second, object);
            return;
        }
    }
    // Each stored object holds one reference, which the destructor gives back; a null entry holds
    // none.
    if (object) object->retain();
    m_entries.emplace_back(key, object);
}

engine::Ref* OrderedDictionary::objectForKey(const std::string& key) const {
    for (const auto& entry : m_entries) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}
