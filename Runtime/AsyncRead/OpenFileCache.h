#pragma once
// A small cache of files kept open for reading, so that reading a file block
// by block does not reopen it for every block. Ten slots; when all are taken
// the least recently used one is closed and reused.
//
// Not thread-safe: each cache is guarded by its owner's lock.
#include <cstddef>
#include <cstdint>
#include <utility>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/File.h"

class OpenFileCache
{
public:
    static constexpr int kSlotCount = 10;

    // The paths the cache keeps are allocated under `label`.
    explicit OpenFileCache(MemLabelId label);
    // Closes every open file.
    ~OpenFileCache();
    OpenFileCache(const OpenFileCache&) = delete;
    OpenFileCache& operator=(const OpenFileCache&) = delete;

    // The open file for `path` (compared byte for byte), opening it for
    // reading in the least recently used slot when no slot holds it. When it
    // cannot be opened, logs "Could not open file <path> for read", leaves
    // that slot free and answers null. The file stays owned by the cache and
    // valid until the cache closes it: the next call may do so.
    File* GetOpenFile(core::string_ref path);
    // Closes the slot holding `path`, if any.
    void CloseFile(core::string_ref path);
    // Closes every slot.
    void CloseAll();

private:
    template<size_t... Index>
    OpenFileCache(MemLabelId label, std::index_sequence<Index...>);
    int FindSlot(core::string_ref path) const;
    void FreeSlot(int slot);
    // Keeps the use counter from overflowing: renumbers the stamps 1..n in
    // their current order.
    void RenumberStamps();

    File m_Files[kSlotCount];
    core::string m_Paths[kSlotCount]; // empty for a free slot
    int32_t m_Stamps[kSlotCount];     // last use; 0 for a free slot
    int32_t m_Counter;
    MemLabelId m_Label;
};
