#pragma once
// The price of enlarging the user's player storage, by expansion kind, and
// two small tables of plain integer rows. ExpansionCostTable and
// QuadValueTable are registered; ValuePairTable is built but registered
// nowhere, so it holds rows only when something loads it.
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a repeated key ArgumentException;
// the load ends there keeping what was read. A missing asset makes the
// load answer false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ExpansionCostRow : public ScriptingObject
{
public:
    int32_t m_Id;        // 0: kept, not the key
    // 1: the key. 1 = the storage group whose size is the third entry of
    // the player store's size list, 2 = the group of its first entry.
    int32_t m_Kind;
    int32_t m_Value2;    // 2: kept, unread
    int32_t m_Value3;    // 3: kept, unread
    int32_t m_Step;      // 4: places one purchase adds
    int32_t m_MaxSize;   // 5: largest size of the group
    int32_t m_Currency;  // 6: 0 the first currency item, 1 the second, else no price
    int64_t m_Price;     // 7

    // Whether one more purchase stays within the maximum: the expand button
    // is usable, and the confirmation (not the limit message) is shown.
    bool CanExpand(int32_t currentSize);
};

class ExpansionCostTable : public Singleton<ExpansionCostTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ExpansionCostTable";
    DataTableMap* m_Map;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Null at once for a kind of 0 or less (the map is not asked); the row;
    // null with one log entry (Describe, kind) when missing.
    static ExpansionCostRow* Get(int32_t kind);
};

class QuadValueRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
};

class QuadValueTable : public Singleton<QuadValueTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "QuadValueTable";
    ScriptingListOf<QuadValueRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The first row with the id in file order; null, silently, when none.
    static QuadValueRow* Find(int32_t id);
};

// One (first, second) pair of a ValuePairRow.
struct ValuePair
{
    int32_t m_First;
    int32_t m_Second;
};

class ValuePairRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 5;
    static constexpr int32_t kPairCount = 10;
    int32_t m_Id;                           // 0: the key
    ScriptingArrayOf<int32_t>* m_Values;    // 1-5
    ScriptingArrayOf<ValuePair>* m_Pairs;   // 6-25: pair j is 6 + 2j, 7 + 2j
};

class ValuePairTable : public Singleton<ValuePairTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ValuePairTable";
    DataTableMap* m_Map;

    void Construct();
    // "ValuePairTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The row; null at once for 0, null with a log entry when missing.
    static ValuePairRow* Get(int32_t id);
};
}  // namespace Game
