#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/FileUtilities.h"
#include <cstring>

namespace
{
constexpr size_t kFileCacherBufferAlignment = 16;

void FileCacherSetCommandPath(AsyncReadCommand& command, const core::string& path, MemLabelId label)
{
    core::string labelled(path.c_str(), path.size(), label);
    command.path.swap(labelled);
}
} // namespace

FileCacherRead::FileCacherRead(MemLabelId label, const char* path, size_t cacheSize, bool prefetchNextBlock)
    : m_Label(label)
    , m_CacheSize(cacheSize)
    , m_FileSize(0)
    , m_PathName(GetAbsolutePath(path))
    , m_PrefetchNextBlock(prefetchNextBlock)
{
    m_FileSize = ::GetFileLength(m_PathName.c_str());
    for (CacheSlot& slot : m_Slots)
    {
        slot.buffer = static_cast<uint8_t*>(NUVEX_MALLOC_ALIGNED(m_Label, m_CacheSize, kFileCacherBufferAlignment));
        FileCacherSetCommandPath(slot.command, m_PathName, m_Label);
    }
    FileCacherSetCommandPath(m_DirectReadCommand, m_PathName, m_Label);
}

FileCacherRead::~FileCacherRead()
{
    // The player's clean-up releases the reader before the persistent
    // manager closes its files; the reader finished every command and closed
    // every file when it went, so there is nothing left to wait for.
    AsyncReadManager* reader = GetAsyncReadManagerIfCreated();
    if (reader != nullptr)
    {
        for (CacheSlot& slot : m_Slots)
            reader->WaitDone(slot.command);
    }
    for (CacheSlot& slot : m_Slots)
        NUVEX_FREE(m_Label, slot.buffer);
    if (reader != nullptr)
        reader->ForceCloseFile(m_PathName);
}

bool FileCacherRead::IsPending(int slot) const
{
    return m_Slots[slot].command.status.load() == kAsyncReadInProgress;
}

bool FileCacherRead::HasValidBlock(int slot, int32_t index) const
{
    // A slot whose read failed holds nothing worth handing out: its block
    // is read again.
    return m_Slots[slot].blockIndex == index && m_Slots[slot].command.status.load() != kAsyncReadFailed;
}

bool FileCacherRead::ReadBlock(int32_t index, int slot, bool synchronous)
{
    const uint64_t offset = static_cast<uint64_t>(index) * m_CacheSize;
    if (index < 0 || offset >= m_FileSize)
        return false;
    CacheSlot& target = m_Slots[slot];
    target.command.buffer = target.buffer;
    target.command.size = m_FileSize - offset < m_CacheSize ? m_FileSize - offset : m_CacheSize;
    target.command.offset = offset;
    target.blockIndex = index;
    AsyncReadManager& reader = GetAsyncReadManager();
    if (!synchronous)
    {
        reader.Request(target.command);
        return true;
    }
    reader.SyncRead(target.command);
    return target.command.status.load() == kAsyncReadSucceeded;
}

int FileCacherRead::FindOrReadBlock(int32_t index)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        if (HasValidBlock(slot, index))
            return slot;
    }
    int chosen = -1;
    for (int slot = kSlotCount - 1; slot >= 0 && chosen < 0; --slot)
    {
        if (!IsPending(slot))
            chosen = slot;
    }
    if (chosen < 0)
    {
        GetAsyncReadManager().WaitDone(m_Slots[0].command);
        chosen = 0;
    }
    ReadBlock(index, chosen, true);
    return chosen;
}

bool FileCacherRead::LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end)
{
    const int slot = FindOrReadBlock(index);
    CacheSlot& found = m_Slots[slot];
    // The next block is queued before this one is waited for, so that the
    // reader thread goes from one block straight to the next.
    if (m_PrefetchNextBlock)
    {
        const int other = 1 - slot;
        if (!IsPending(other) && m_Slots[other].locked == 0 && m_Slots[other].blockIndex != index + 1)
            ReadBlock(index + 1, other, false);
    }
    GetAsyncReadManager().WaitDone(found.command);
    bool handedOut = false;
    if (found.blockIndex == index && found.command.status.load() == kAsyncReadSucceeded)
    {
        found.locked = 1;
        *first = found.buffer;
        *end = found.buffer + found.command.size;
        handedOut = true;
    }
    else
    {
        // Past the end of the file, or a read that failed or came back short:
        // an empty block, never the bytes the slot held before.
        *first = *end = found.buffer;
    }

    return handedOut;
}

void FileCacherRead::UnlockCacheBlock(int32_t index)
{
    for (CacheSlot& slot : m_Slots)
    {
        if (slot.blockIndex == index && slot.locked != 0)
        {
            slot.locked = 0;
            return;
        }
    }
}

void FileCacherRead::DirectRead(void* buffer, uint64_t position, uint64_t size)
{
    const uint64_t readable = position < m_FileSize ? (m_FileSize - position < size ? m_FileSize - position : size) : 0;
    if (readable < size)
        ErrorString("m_FileSize - position < size");
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (readable != 0)
    {
        m_DirectReadCommand.buffer = out;
        m_DirectReadCommand.size = readable;
        m_DirectReadCommand.offset = position;
        GetAsyncReadManager().SyncRead(m_DirectReadCommand);
        // How much of a failed read arrived is not known: none of it counts.
        if (m_DirectReadCommand.status.load() != kAsyncReadSucceeded)
            std::memset(out, 0, readable);
    }
    if (readable < size)
        std::memset(out + readable, 0, size - readable);
}
