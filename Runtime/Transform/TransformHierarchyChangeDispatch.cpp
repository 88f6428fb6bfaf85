#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <bit>

struct TransformHierarchyChangeDispatch::Entry
{
    uint32_t events = 0; // 0 = free entry
    TransformHierarchyChangeCallback callback = nullptr;
    core::string name;
};

namespace
{
TransformHierarchyChangeDispatch* s_HierarchyDispatch = nullptr;

void CreateHierarchyDispatch(void*)
{
    s_HierarchyDispatch = NUVEX_NEW(TransformHierarchyChangeDispatch, kMemDefault)();
}

void DestroyHierarchyDispatch(void*)
{
    NUVEX_DELETE(s_HierarchyDispatch, kMemDefault);
    s_HierarchyDispatch = nullptr;
}

StaticInitCleanup s_HierarchyDispatchStartup(&CreateHierarchyDispatch, &DestroyHierarchyDispatch, -2);

// Gathering arrays up to this many entries live on the stack.
constexpr uint32_t kStackEntries = 124;

void ReportUnregisteredHierarchyHandle(const char* operation, int32_t handle)
{
    const core::string text = FormatString(
        "TransformHierarchyChangeDispatch::%s: system %d is not registered; nothing was done.", operation, handle);
    DebugStringToFile(text.c_str(), kLogModeError);
}
} // namespace

TransformHierarchyChangeDispatch* GetTransformHierarchyChangeDispatch()
{
    return s_HierarchyDispatch;
}

TransformHierarchyChangeDispatch::TransformHierarchyChangeDispatch()
    : m_RegisteredSystems(0)
{
    m_Entries = static_cast<Entry*>(NUVEX_MALLOC(kMemDefault, sizeof(Entry) * kMaxSystems));
    for (int32_t i = 0; i < kMaxSystems; ++i)
        new (&m_Entries[i]) Entry();
}

TransformHierarchyChangeDispatch::~TransformHierarchyChangeDispatch()
{
    for (int32_t i = 0; i < kMaxSystems; ++i)
        m_Entries[i].~Entry();
    NUVEX_FREE(kMemDefault, m_Entries);
}

int32_t TransformHierarchyChangeDispatch::RegisterSystem(const char* name, uint32_t events,
                                                         TransformHierarchyChangeCallback callback)
{
    if (events == 0 || callback == nullptr)
    {
        const core::string text = FormatString(
            "TransformHierarchyChangeDispatch: system '%s' needs events and a callback", name != nullptr ? name : "");
        DebugStringToFile(text.c_str(), kLogModeError);
        return -1;
    }
    for (int32_t s = 0; s < kMaxSystems; ++s)
    {
        Entry& entry = m_Entries[s];
        if (entry.events != 0)
            continue;
        entry.events = events;
        entry.callback = callback;
        entry.name.assign(name != nullptr ? name : "");
        m_RegisteredSystems |= 1u << s;
        return s;
    }
    DebugStringToFile("TransformHierarchyChangeDispatch only supports up to 31 systems", kLogModeError);
    return -1;
}

void TransformHierarchyChangeDispatch::UnregisterSystem(int32_t& handle)
{
    if (handle == -1)
        return;
    if (!IsSystemRegistered(handle))
    {
        ReportUnregisteredHierarchyHandle("UnregisterSystem", handle);
        handle = -1;
        return;
    }
    Entry& entry = m_Entries[handle];
    m_RegisteredSystems &= ~(1u << handle);
    entry.events = 0;
    entry.callback = nullptr;
    entry.name.assign("");
    handle = -1;
}

bool TransformHierarchyChangeDispatch::IsSystemRegistered(int32_t handle) const
{
    return handle >= 0 && handle < kMaxSystems && (m_RegisteredSystems & (1u << handle)) != 0;
}

uint32_t TransformHierarchyChangeDispatch::GetSystemBit(int32_t handle) const
{
    return IsSystemRegistered(handle) ? 1u << handle : 0;
}

const char* TransformHierarchyChangeDispatch::GetSystemName(int32_t handle) const
{
    return handle >= 0 && handle < kMaxSystems ? m_Entries[handle].name.c_str() : "";
}

void TransformHierarchyChangeDispatch::SetSystemInterested(TransformHierarchy& h, uint32_t index, int32_t handle,
                                                           bool interested)
{
    const uint32_t bit = GetSystemBit(handle);
    if (bit == 0)
    {
        ReportUnregisteredHierarchyHandle("SetSystemInterested", handle);
        return;
    }
    if (interested)
        h.hierarchySystemInterest[index] |= bit;
    else
        h.hierarchySystemInterest[index] &= ~bit;
}

bool TransformHierarchyChangeDispatch::IsSystemInterested(const TransformHierarchy& h, uint32_t index,
                                                          int32_t handle) const
{
    const uint32_t bit = GetSystemBit(handle);
    if (bit == 0)
    {
        ReportUnregisteredHierarchyHandle("IsSystemInterested", handle);
        return false;
    }
    return (h.hierarchySystemInterest[index] & bit) != 0;
}

void TransformHierarchyChangeDispatch::DispatchSubtree(TransformHierarchy& h, uint32_t index, uint32_t events)
{
    Dispatch(h, index, events, kSubtree);
}

void TransformHierarchyChangeDispatch::DispatchSelfAndAncestors(TransformHierarchy& h, uint32_t index, uint32_t events)
{
    Dispatch(h, index, events, kSelfAndAncestors);
}

void TransformHierarchyChangeDispatch::DispatchSelf(TransformHierarchy& h, uint32_t index, uint32_t events)
{
    Dispatch(h, index, events, kSelf);
}

void TransformHierarchyChangeDispatch::Dispatch(TransformHierarchy& h, uint32_t index, uint32_t events,
                                                AffectedSlots affected)
{
    // Only registered systems have events: the loops visit their bits alone.
    uint32_t interested = 0;
    for (uint32_t left = m_RegisteredSystems; left != 0; left &= left - 1)
    {
        const int32_t s = std::countr_zero(left);
        if ((m_Entries[s].events & events) != 0)
            interested |= 1u << s;
    }
    if (interested == 0)
        return;

    uint32_t capacity = 1;
    if (affected == kSubtree)
    {
        capacity = h.deepChildCounts[index];
    }
    else if (affected == kSelfAndAncestors)
    {
        capacity = 0;
        for (int32_t i = static_cast<int32_t>(index); i != -1; i = h.parentIndices[i])
            ++capacity;
    }
    // Raw room: every entry handed to a callback is written first, so the
    // 124 entries need no clearing on every dispatch.
    alignas(TransformAccess) unsigned char stackEntries[sizeof(TransformAccess) * kStackEntries];
    dynamic_array<TransformAccess> heapEntries(kMemTempAlloc);
    TransformAccess* entries = reinterpret_cast<TransformAccess*>(stackEntries);
    if (capacity > kStackEntries)
    {
        heapEntries.resize_uninitialized(capacity);
        entries = heapEntries.data();
    }

    for (uint32_t left = interested; left != 0; left &= left - 1)
    {
        const int32_t s = std::countr_zero(left);
        const uint32_t bit = 1u << s;
        uint32_t count = 0;
        int32_t slot = static_cast<int32_t>(index);
        for (uint32_t k = 0; k < capacity && slot != -1; ++k)
        {
            if ((h.hierarchySystemInterest[slot] & bit) != 0)
                entries[count++] = TransformAccess{&h, static_cast<uint32_t>(slot)};
            slot = affected == kSubtree ? h.nextIndices[slot] : affected == kSelfAndAncestors ? h.parentIndices[slot] : -1;
        }
        // The entry's callback is re-read: an earlier callback may have
        // unregistered the system.
        if (count != 0 && (m_Entries[s].events & events) != 0 && m_Entries[s].callback != nullptr)
            m_Entries[s].callback(entries, count);
    }
}
