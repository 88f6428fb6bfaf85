#pragma once
// Reference-counted shared blocks. ThreadSharedObject keeps a memory label and
// a reference count that starts at 1 and is changed atomically, so owners on
// different threads may retain and release it; the last release hands the
// object to its release operation.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"

template<typename T, typename ReleaseOp>
class ThreadSharedObject
{
public:
    void Retain() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one releases the object.
    void Release()
    {
        if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            ReleaseOp::Release(static_cast<T*>(this));
    }
    int32_t GetRefCount() const { return m_RefCount.load(std::memory_order_relaxed); }
    MemLabelId GetMemoryLabel() const { return m_MemLabel; }

protected:
    explicit ThreadSharedObject(MemLabelId label) : m_MemLabel(label), m_RefCount(1) {}
    ~ThreadSharedObject() = default;
    ThreadSharedObject(const ThreadSharedObject&) = delete;
    ThreadSharedObject& operator=(const ThreadSharedObject&) = delete;

private:
    MemLabelId m_MemLabel;
    std::atomic<int32_t> m_RefCount;
};

// Release operation that lets the object delete itself.
template<typename T>
struct SharedObjectDeleteReleaseOp
{
    static void Release(T* object) { object->DeleteThis(); }
};

// The shared block behind weak pointers: the weak pointers and the object
// they watch each hold a reference. Derived types add their data and one
// virtual operation of their own. Create blocks with
// NUVEX_NEW(Derived, label)(label, ...) (the label defaults to NewDelete);
// the last Release destroys the block and frees it under that label.
class WeakPtrSharedData : public ThreadSharedObject<WeakPtrSharedData, SharedObjectDeleteReleaseOp<WeakPtrSharedData> >
{
public:
    explicit WeakPtrSharedData(MemLabelId label = kMemNewDelete) : ThreadSharedObject(label) {}
    virtual ~WeakPtrSharedData();
    // Destroys the block and frees it under its label.
    virtual void DeleteThis();
};
