#pragma once
// ValueRangeTable: the match set-up values of each match kind. A row holds
// its id, the match kind its code converts to (FromCode), two set-up values
// the match set-up copies and the range [Min, Max] from which one value per
// match is drawn for both teams. Rows are kept by id and in file order;
// Find answers the first row of a kind, the lookup the match set-up uses.
//
// Columns: id, code, setup A, setup B, min, max.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// MatchKind values of the value-range rows.
struct MatchKind
{
    static constexpr int32_t kNone = 4;
    // A row of this kind flags the match set-up that takes it.
    static constexpr int32_t kFlagged = 3;
};

class ValueRangeRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Kind;
    int32_t m_SetupA;
    int32_t m_SetupB;
    int32_t m_Min;
    int32_t m_Max;

    // The match value drawn from the range with the engine's integer draw
    // (upper bound exclusive, so Max + 1): Min and Max are both reachable.
    int32_t DrawValue();
};

class ValueRangeTable : public Singleton<ValueRangeTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ValueRangeTable";
    // The set-up values callers use when no row exists.
    static constexpr int32_t kDefaultSetupA = 1;
    static constexpr int32_t kDefaultSetupB = 12;

    DataTableMap* m_Rows;
    ScriptingListOf<ValueRangeRow*>* m_List;

    void Construct();

    // "ValueRangeTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // The rows of the asset appended to both containers; a short row, a
    // column that is not a decimal integer or a repeated id raises and stops
    // the load (the rows before it stay).
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Code 0 -> 3, 1 -> 0, 4 -> 1, 9 -> 2, any other -> 4 (none).
    static int32_t FromCode(int32_t code);
    // The other way, as the match kinds travel on the wire: kind 0 -> 1,
    // 1 -> 4, 2 -> 9, 3 -> 0; any other kind -> 0.
    static int32_t ToCode(int32_t kind);
    // The row of an id, or null after one log entry (the description, the id).
    static ValueRangeRow* GetById(int32_t id);
    // The first row of a kind in file order, or null after one log entry
    // (the description, the kind).
    static ValueRangeRow* Find(int32_t kind);
    static DataTableMap* get_Rows();
    static ScriptingListOf<ValueRangeRow*>* get_List();
};
}  // namespace Game
