#pragma once
// A lazily created process-wide object. The holder is a module's static
// object; the object itself is allocated under the holder's label when first
// used (from any thread: creation happens once) or at engine start-up, and
// destroyed at engine shutdown, so the engine can start again with a fresh one.
#include <atomic>
#include <cstddef>
#include <new>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

inline constexpr size_t kRuntimeStaticNameCapacity = 32; // 31 characters and the terminator

class RuntimeStaticBase
{
public:
    RuntimeStaticBase(const RuntimeStaticBase&) = delete;
    RuntimeStaticBase& operator=(const RuntimeStaticBase&) = delete;

    // Copies the names (each cut to 31 characters; null reads as empty); with
    // `createLater` false the object is created at once.
    void Initialize(const char* areaName, const char* objectName, bool createLater);
    // Creates the object unless it exists; safe from any thread.
    void Create();
    // Destroys and frees the object and clears the pointer. Main thread only,
    // while no other thread uses the object.
    void Destroy();

    bool IsCreated() const { return m_Object.load(std::memory_order_acquire) != nullptr; }
    const char* GetAreaName() const { return m_AreaName; }
    const char* GetObjectName() const { return m_ObjectName; }
    MemLabelId GetLabel() const { return m_Label; }
    size_t GetAlignment() const { return m_Alignment; }

protected:
    using ConstructFunction = void (*)(void* memory);
    using DestructFunction = void (*)(void* object);

    RuntimeStaticBase(MemLabelId label, size_t size, size_t alignment, ConstructFunction construct,
                      DestructFunction destruct);
    // Unregisters the start-up node; the object, when it still exists, is left
    // to the process's end.
    ~RuntimeStaticBase();

    void* GetObject()
    {
        void* object = m_Object.load(std::memory_order_acquire);
        if (object == nullptr)
        {
            Create();
            object = m_Object.load(std::memory_order_acquire);
        }
        return object;
    }

private:
    static void InitCallback(void* self);
    static void CleanupCallback(void* self);

    std::atomic<void*> m_Object{nullptr};
    MemLabelId m_Label;
    size_t m_Size;
    size_t m_Alignment;
    ConstructFunction m_Construct;
    DestructFunction m_Destruct;
    char m_AreaName[kRuntimeStaticNameCapacity] = {};
    char m_ObjectName[kRuntimeStaticNameCapacity] = {};
    InitCleanupNode m_Node;
};

// The holder of one `T`, which must be default-constructible.
template<typename T>
class RuntimeStatic : public RuntimeStaticBase
{
public:
    explicit RuntimeStatic(const char* areaName, const char* objectName, bool createLater = true,
                           MemLabelId label = kMemManager)
        : RuntimeStaticBase(label, sizeof(T), alignof(T), &Construct, &Destruct)
    {
        Initialize(areaName, objectName, createLater);
    }

    // The object, created on first use; null only when its allocation failed.
    T* Get() { return static_cast<T*>(GetObject()); }
    T* operator->() { return Get(); }
    T& operator*() { return *Get(); }

private:
    static void Construct(void* memory) { new (memory) T(); }
    static void Destruct(void* object) { static_cast<T*>(object)->~T(); }
};
