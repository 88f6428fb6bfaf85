#include "Runtime/Utilities/RuntimeStatic.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstring>
#include <thread>

namespace
{
// One lock for every holder: creation is rare, and a lock word in static
// storage needs no construction order.
constexpr int kSpinLockHeld = -15;
constinit std::atomic<int> s_CreateLock{0};
// Set while this thread holds the lock: an object whose constructor uses
// another runtime static must not wait for itself.
constinit thread_local bool t_HoldsCreateLock = false;

// Answers whether this call took the lock (false when the thread held it).
bool LockCreation()
{
    if (t_HoldsCreateLock)
        return false;
    int expected = 0;
    while (!s_CreateLock.compare_exchange_weak(expected, kSpinLockHeld, std::memory_order_acquire,
                                               std::memory_order_relaxed))
    {
        expected = 0;
        std::this_thread::yield();
    }
    t_HoldsCreateLock = true;
    return true;
}

void UnlockCreation(bool locked)
{
    if (!locked)
        return;
    t_HoldsCreateLock = false;
    s_CreateLock.store(0, std::memory_order_release);
}

void CopyName(char (&destination)[kRuntimeStaticNameCapacity], const char* source)
{
    if (source == nullptr)
        source = "";
    size_t length = strnlen(source, kRuntimeStaticNameCapacity - 1);
    memcpy(destination, source, length);
    destination[length] = '\0';
}
}

RuntimeStaticBase::RuntimeStaticBase(MemLabelId label, size_t size, size_t alignment, ConstructFunction construct,
                                     DestructFunction destruct)
    : m_Label(label)
    , m_Size(size)
    , m_Alignment(alignment < kDefaultMemoryAlignment ? kDefaultMemoryAlignment : alignment)
    , m_Construct(construct)
    , m_Destruct(destruct)
{
    RegisterInitCleanupCallbacks(&m_Node, &RuntimeStaticBase::InitCallback, &RuntimeStaticBase::CleanupCallback, 0,
                                 this);
}

RuntimeStaticBase::~RuntimeStaticBase()
{
    UnregisterInitCleanupCallbacks(&m_Node);
}

void RuntimeStaticBase::Initialize(const char* areaName, const char* objectName, bool createLater)
{
    CopyName(m_AreaName, areaName);
    CopyName(m_ObjectName, objectName);
    if (!createLater)
        Create();
}

void RuntimeStaticBase::Create()
{
    const bool locked = LockCreation();
    if (m_Object.load(std::memory_order_relaxed) == nullptr)
    {
        void* memory = MallocInternal(m_Size, m_Alignment, m_Label, kAllocateOptionNone, "", __LINE__);
        if (memory != nullptr)
        {
            m_Construct(memory);
            m_Object.store(memory, std::memory_order_release);
        }
    }
    UnlockCreation(locked);
}

void RuntimeStaticBase::Destroy()
{
    void* object = m_Object.exchange(nullptr, std::memory_order_acq_rel);
    if (object == nullptr)
        return;
    m_Destruct(object);
    FreeAllocInternal(object, m_Label);
}

void RuntimeStaticBase::InitCallback(void* self)
{
    static_cast<RuntimeStaticBase*>(self)->Create();
}

void RuntimeStaticBase::CleanupCallback(void* self)
{
    static_cast<RuntimeStaticBase*>(self)->Destroy();
}
