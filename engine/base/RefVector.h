/*
 * Wraps std::vector so that each slot holds one reference to its item. Insertions and copies
 * retain, removals release, and moves and swaps transfer the references without changing any
 * count. Lookups return plain pointers without an extra reference, so a caller that keeps one past
 * the item's removal must retain it.
 */
#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A vector that retains its elements while they are listed.
template <typename T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : m_items(other.m_items) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // Copy and swap: the new items are retained before the old ones are released, so items
            // present in both vectors survive.
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector(RefVector&& other) noexcept { m_items.swap(other.m_items); }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            m_items.swap(other.m_items);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        // Null is skipped on entry, which lets the loops here call through each item unchecked.
        if (!item) return;
        item->retain();
        m_items.push_back(item);
    }
    void insert(size_t index, T* item) {
        if (!item) return;
        item->retain();
        // An index past the end appends.
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
    }
    void eraseObject(T* item) {
        auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it == m_items.end()) return;
        // Only the first match goes, matching the one reference released below; a duplicate keeps
        // its own slot and reference.
        m_items.erase(it);
        item->release();
    }
    void erase(size_t index) {
        if (index >= m_items.size()) return;
        // Saved because the slot is gone by the time the item is released.
        T* item = m_items[index];
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    void clear() {
        std::vector<T*> old;
        // Emptying the member first means a destructor triggered by the releases sees an empty
        // vector, not one being iterated.
        old.swap(m_items);
        for (T* item : old) item->release();
    }
    bool contains(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    long indexOf(const T* item) const {
        auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<long>(it - m_items.begin());
    }
    T* at(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    T* front() const { return m_items.empty() ? nullptr : m_items.front(); }
    T* back() const { return m_items.empty() ? nullptr : m_items.back(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void swap(RefVector& other) { m_items.swap(other.m_items); }

    // Stable reorder without touching reference counts.
    template <typename Less>
    void stableSort(Less less) { std::stable_sort(m_items.begin(), m_items.end(), less); }

    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }
    // Exposes the raw list for reading; the pointers stay valid only while something holds a
    // reference to the items.
    const std::vector<T*>& items() const { return m_items; }

private:
    void retainAll() {
        for (T* item : m_items) item->retain();
    }
    std::vector<T*> m_items;
};

} // namespace engine
