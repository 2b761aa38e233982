#pragma once

#include "engine/base/Ref.h"

// A pointer that holds one reference on what it points to, for plain records
// that stage code copies freely. A scene object's node may be removed from
// the scene while the object still names it (a timeline row that removes its
// node); the reference keeps it alive, so the object never points at freed
// memory.
template <typename T>
class RetainedPtr {
public:
    RetainedPtr() = default;
    RetainedPtr(T* pointer) : m_pointer(pointer) { retain(); }
    RetainedPtr(const RetainedPtr& other) : m_pointer(other.m_pointer) { retain(); }
    RetainedPtr& operator=(const RetainedPtr& other)
    {
        reset(other.m_pointer);
        return *this;
    }
    RetainedPtr& operator=(T* pointer)
    {
        reset(pointer);
        return *this;
    }
    ~RetainedPtr() { release(); }

    T* get() const { return m_pointer; }
    operator T*() const { return m_pointer; }
    T* operator->() const { return m_pointer; }

private:
    void reset(T* pointer)
    {
        // Retain first: `pointer` may be the only thing keeping itself alive.
        if (pointer)
            pointer->retain();
        release();
        m_pointer = pointer;
    }
    void retain()
    {
        if (m_pointer)
            m_pointer->retain();
    }
    void release()
    {
        if (m_pointer)
            m_pointer->release();
    }

    T* m_pointer = nullptr;
};
