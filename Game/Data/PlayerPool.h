#pragma once
// PlayerPool: a searchable view over every row of the PlayerTable. The
// first query fills it (one entry per row, in the table's order, the list's
// capacity the row count); it keeps its entries until Clear, after which
// the next query fills it again. Entries are not refreshed when the table
// changes.
//
// A query answers the player ids of the entries that pass the filter, in
// entry order. An entry passes when, in this order: the filter's name (if
// any) equals the row's name exactly (the filter lower-cased its name, the
// row's is compared as stored); a non-zero back number equals column 5; a
// non-zero template id equals column 3; a non-zero code equals the entry's
// code (column 7 when the entry was made); some position of the filter
// other than -1 equals column 10; and the row's template is flagged
// (TemplateFlagTable::IsFlagged).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerRow;

class PlayerFilter : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;  // lower-cased; the empty text for any name
    int32_t m_BackNumber;       // 0 = any
    int32_t m_Code;             // 0 = any
    int32_t m_TemplateId;       // 0 = any
    ScriptingListOf<int32_t>* m_Positions;  // required; -1 entries ignored

    using ScriptingObject::Construct;
    void Construct(ScriptingStringPtr name, int32_t backNumber, int32_t code, int32_t templateId, ScriptingListOf<int32_t>* positions);
    static PlayerFilter* New(ScriptingStringPtr name, int32_t backNumber, int32_t code, int32_t templateId, ScriptingListOf<int32_t>* positions);
};

class PlayerPoolEntry : public ScriptingObject
{
public:
    PlayerRow* m_Row;
    int32_t m_Counter;
    int32_t m_Code;

    using ScriptingObject::Construct;
    // Counter 0, the code from the row's column 7.
    void Construct(PlayerRow* row);

    PlayerRow* get_Row() { return m_Row; }
    int32_t get_Id();
    ScriptingStringPtr get_Name();
    int32_t get_BackNumber();
    int32_t get_TemplateId();
    int32_t get_Position();
    int32_t get_Code() { return m_Code; }
    int32_t get_Counter() { return m_Counter; }
    void ResetCounter() { m_Counter = 0; }
    bool Matches(PlayerFilter* filter);
};

class PlayerPool : public Singleton<PlayerPool>
{
public:
    ScriptingListOf<PlayerPoolEntry*>* m_Entries;  // null until the first fill

    // The ids of the matching entries (a new list, in entry order); true
    // when there is at least one. A filter without positions matches
    // nothing (one log entry).
    static bool Query(PlayerFilter* filter, ScriptingListOf<int32_t>*& ids);
    // Whether the pool holds a non-empty entry list.
    static bool HasEntries();
    // One entry per PlayerTable row, in the table's order.
    static void Fill();
    static void ResetCounters();
    // Removes every entry.
    static void Clear();
};
}  // namespace Game
