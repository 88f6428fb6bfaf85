#pragma once
// CountedIdSet: ids counted in and out, in the order they first arrived,
// with a 32-bit membership mask for a quick test. The mask keeps bit
// (id mod 32), so Contains does not tell apart ids equal modulo 32; an
// entry counted down to 0 stays in the list (its bit is cleared).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"

namespace Game
{
class CountedIdEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Count;

    int32_t get_Id() { return m_Id; }
    int32_t get_Count() { return m_Count; }
};

class CountedIdSet : public ScriptingObject
{
public:
    ScriptingListOf<CountedIdEntry*>* m_Entries;
    FlagSet32 m_Mask;

    // No entries, an empty mask.
    void Construct();

    // Counts the id in once more (a new entry at count 0 first when there
    // is none) and sets its bit.
    void Add(int32_t id);
    // Counts the id out once; at 0 or below its bit is cleared. An id
    // without an entry changes nothing (null); the entry stays in every case.
    CountedIdEntry* Remove(int32_t id);
    void Clear();
    // Bit (id mod 32) of the mask.
    bool Contains(int32_t id) { return m_Mask.IsSet(id); }
    // Entries, counted-out ones included.
    int32_t get_Count() { return m_Entries->m_Size; }
    // The entry at the index; null outside 0 .. Count - 1.
    CountedIdEntry* GetAt(int32_t index);
    // The entry of the id, or null.
    CountedIdEntry* Find(int32_t id);
};
}  // namespace Game
