#pragma once
// ValueSumTable: rows of five integers (row id, owner key, group key, sub
// key, value) in file order, with a keyed lookup and a keyed sum. Loaded
// with the other tables; nothing in the game calls the two lookups yet.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ValueSumRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_OwnerKey;
    int32_t m_GroupKey;
    int32_t m_SubKey;
    int32_t m_Value;
};

class ValueSumTable : public Singleton<ValueSumTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ValueSumTable";

    ScriptingListOf<ValueSumRow*>* m_Rows;

    void Construct();

    // "ValueSumTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Null at once for an owner key of 0 or below; otherwise the first row in
    // file order with both keys, or null after one log entry (the
    // description and both keys).
    static ValueSumRow* Find(int32_t ownerKey, int32_t subKey);
    // The single-precision sum, in file order, of the values of every row
    // with the owner and group keys; 0 when none matches.
    static float SumValues(int32_t ownerKey, int32_t groupKey);
    static int32_t get_Count();
};
}  // namespace Game
