#pragma once
// Six small tables of the usual pattern: two constants from one row, three
// values one per row, a fixed array of 21 constants from one row, sorted
// rows of four integers, rows keyed by id, and two row lists from two
// assets searched by key. Every cell is a decimal int32 (list A of
// DualListTable ends with a text). IdTripleTable is built but registered
// nowhere; nothing in the game loads it.
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException; the load ends there keeping what
// was read. A missing asset makes the load answer false. Lookups log one
// GameLog.ErrorFormat entry (the table's Describe text, the index or key)
// where they answer nothing.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// Two constants from the first row (column 0, column 1); further rows and
// columns are not read, a missing second column leaves the second value.
// Unload keeps them. Nothing in the game reads them.
class PairConstantTable : public Singleton<PairConstantTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PairConstantTable";
    static inline int32_t s_First = 0;
    static inline int32_t s_Second = 0;

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override {}
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static int32_t get_First() { return s_First; }
    static int32_t get_Second() { return s_Second; }
};

// Exactly three values, column 0 of each row. Any other row count empties
// the list and fails the load. Value 1 is added to a stored count by a
// lobby record; value 2 is the maximum of a lobby slider.
class TripleValueTable : public Singleton<TripleValueTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TripleValueTable";
    static constexpr int32_t kValueCount = 3;
    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    // "TripleValueTable (<count> values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The value at the index; 0 with a log entry at or past the count (a
    // negative index raises ArgumentOutOfRangeException).
    static int32_t Get(int32_t index);
};

// 21 constants from the first row (column i to slot i); the columns past
// them are still parsed, then refused with a log entry each. Unload keeps
// the values. Nothing in the game reads them.
class ConstantArrayTable : public Singleton<ConstantArrayTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ConstantArrayTable";
    static constexpr int32_t kSize = 21;
    ScriptingArrayOf<int32_t>* m_Values;

    void Construct();
    // "ConstantArrayTable (21 values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override {}
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // False outside 0..20; otherwise stores.
    bool Set(int32_t index, int32_t value);
    // The slot; 0 with a log entry at 21 or more (a negative index raises
    // IndexOutOfRangeException).
    static int32_t Get(int32_t index);
};

class OrderedQuadRow : public ScriptingObject
{
public:
    int32_t m_Value0;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;

    // By column 0, then column 1, ascending.
    static int32_t Compare(OrderedQuadRow* a, OrderedQuadRow* b);
};

// Rows of four integers, sorted once after the load by Compare (rows equal
// in both columns keep no defined order).
class OrderedQuadTable : public Singleton<OrderedQuadTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "OrderedQuadTable";
    ScriptingListOf<OrderedQuadRow*>* m_Rows;

    void Construct();
    // "OrderedQuadTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static ScriptingListOf<OrderedQuadRow*>* GetRows();
};

class IdTripleRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Second;
    ScriptingArrayOf<int32_t>* m_Values;  // columns 2, 3, 4
};

// Rows keyed by id (a repeated id raises ArgumentException). Not
// registered: nothing loads it or calls its lookups.
class IdTripleTable : public Singleton<IdTripleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "IdTripleTable";
    DataTableMap* m_Map;

    void Construct();
    // "IdTripleTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The row; null at once for 0, null with a log entry when missing.
    static IdTripleRow* GetRow(int32_t id);
    // Column 1 of the row, 0 when there is none.
    static int32_t GetSecond(int32_t id);
};

// List A: column 0 is not read, column 1 the key, 2 to 10 nine values,
// 11 a text.
class DualListRowA : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 9;
    int32_t m_Key;
    ScriptingArrayOf<int32_t>* m_Values;
    ScriptingStringPtr m_Text;
};

// List B: column 0 the key, 1 to 3 three values.
class DualListRowB : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 3;
    int32_t m_Key;
    ScriptingArrayOf<int32_t>* m_Values;
};

// Two row lists from two assets, searched by a key of the season settings.
// Load reads both lists whatever the first answered, and succeeds only
// when both did.
class DualListTable : public Singleton<DualListTable>, public IDataTable
{
public:
    static constexpr const char* kAssetNameA = "DualListTableA";
    static constexpr const char* kAssetNameB = "DualListTableB";
    ScriptingListOf<DualListRowA*>* m_RowsA;
    ScriptingListOf<DualListRowB*>* m_RowsB;

    void Construct();
    // "DualListTable (<count A>, <count B> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFileA(ScriptingStringPtr label, ScriptingStringPtr assetName);
    bool LoadFileB(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // A new list of the rows with the key in file order; null (not empty)
    // with a log entry when none has it.
    static ScriptingListOf<DualListRowA*>* FindAllA(int32_t key);
    static ScriptingListOf<DualListRowB*>* FindAllB(int32_t key);
};
}  // namespace Game
