#pragma once

namespace engine {

// Reference-counted base of every engine object. An object starts with one
// reference held by its creator; `autorelease` hands that reference to the
// frame's pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Number of live Ref objects, for leak checks in tests.
    static long liveObjectCount();

protected:
    Ref();

private:
    unsigned int m_referenceCount = 1;
};

// Retains `value` and releases what `slot` held before.
template <typename T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
