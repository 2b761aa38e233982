/*
 * Wraps std::map so that each listed value holds one reference, taken on insert or copy and
 * dropped on replacement, erase, clear or destruction.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <map>

namespace engine {

// An ordered map that retains its values while they are listed.
template <typename K, typename T>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap& other) : m_items(other.m_items) {
        for (auto& entry : m_items) entry.second->retain();
    }
    RefMap& operator=(const RefMap& other) {
        if (this != &other) {
            // The copy takes its references before the old ones go; its destructor then releases
            // the former contents.
            RefMap copy(other);
            m_items.swap(copy.m_items);
        }
        return *this;
    }
    ~RefMap() { clear(); }

    void insert(const K& key, T* value) {
        if (!value) return;
        // Retaining first matters when the same value is inserted again under its key: releasing
        // its only reference first would delete it.
        value->retain();
        auto it = m_items.find(key);
        if (it != m_items.end()) {
            it->second->release();
            it->second = value;
        } else {
            m_items.emplace(key, value);
        }
    }
    T* at(const K& key) const {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second;
    }
    void erase(const K& key) {
        auto it = m_items.find(key);
        if (it == m_items.end()) return;
        T* value = it->second;
        // The entry leaves the map before the release, since a destructor that runs here may use
        // this map again.
        m_items.erase(it);
        value->release();
    }
    void clear() {
        std::map<K, T*> old;
        old.swap(m_items);
        for (auto& entry : old) entry.second->release();
    }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    typename std::map<K, T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::map<K, T*>::const_iterator end() const { return m_items.end(); }

private:
    std::map<K, T*> m_items;
};

} // namespace engine
