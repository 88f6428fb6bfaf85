#include "Runtime/AsyncRead/OpenFileCache.h"
#include "Runtime/Logging/LogAssert.h"
#include <climits>

template<size_t... Index>
OpenFileCache::OpenFileCache(MemLabelId label, std::index_sequence<Index...>)
    : m_Paths{((void)Index, core::string(label))...}, m_Stamps{}, m_Counter(0), m_Label(label)
{
}

OpenFileCache::OpenFileCache(MemLabelId label) : OpenFileCache(label, std::make_index_sequence<kSlotCount>())
{
}

OpenFileCache::~OpenFileCache()
{
    CloseAll();
}

int OpenFileCache::FindSlot(core::string_ref path) const
{
    // Free slots hold an empty path, which must not match an empty request.
    for (int i = 0; i < kSlotCount; ++i)
    {
        if (m_Stamps[i] != 0 && m_Paths[i].compare(path) == 0)
            return i;
    }
    return -1;
}

void OpenFileCache::FreeSlot(int slot)
{
    m_Files[slot].Close();
    m_Paths[slot].clear();
    m_Stamps[slot] = 0;
}

void OpenFileCache::RenumberStamps()
{
    int32_t next = 0;
    int32_t renumbered[kSlotCount] = {};
    for (;;)
    {
        int oldest = -1;
        for (int i = 0; i < kSlotCount; ++i)
        {
            if (m_Stamps[i] != 0 && renumbered[i] == 0 && (oldest < 0 || m_Stamps[i] < m_Stamps[oldest]))
                oldest = i;
        }
        if (oldest < 0)
            break;
        renumbered[oldest] = ++next;
    }
    for (int i = 0; i < kSlotCount; ++i)
        m_Stamps[i] = renumbered[i];
    m_Counter = next;
}

File* OpenFileCache::GetOpenFile(core::string_ref path)
{
    if (m_Counter == INT32_MAX)
        RenumberStamps();
    ++m_Counter;

    const int found = FindSlot(path);
    if (found >= 0)
    {
        m_Stamps[found] = m_Counter;
        return &m_Files[found];
    }

    // The smallest stamp, lowest index first, so free slots (stamp 0) go
    // before any open one.
    int slot = 0;
    for (int i = 1; i < kSlotCount; ++i)
    {
        if (m_Stamps[i] < m_Stamps[slot])
            slot = i;
    }
    FreeSlot(slot);

    if (m_Files[slot].OpenPath(path, kFileOpenRead))
    {
        m_Stamps[slot] = m_Counter;
        m_Paths[slot].assign(path.data(), path.size());
        return &m_Files[slot];
    }

    core::string message("Could not open file ", m_Label);
    message.append(path.data(), path.size());
    message += " for read";
    ErrorString(message.c_str());
    return nullptr;
}

void OpenFileCache::CloseFile(core::string_ref path)
{
    const int slot = FindSlot(path);
    if (slot >= 0)
        FreeSlot(slot);
}

void OpenFileCache::CloseAll()
{
    for (int i = 0; i < kSlotCount; ++i)
    {
        if (m_Stamps[i] != 0)
            FreeSlot(i);
    }
}
