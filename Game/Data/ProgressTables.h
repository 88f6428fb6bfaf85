#pragma once
// The two tables behind a player's progress state (PlayerGrowthState): the
// progress kinds (ProgressKindTable; a player's state is keyed by its
// player id, so a kind id is a player id) and the level curves they name
// (LevelCurveTable: the amount a progress needs at each level 0 to 98).
//
// Both follow the keyed table pattern: a short row raises
// ArgumentOutOfRangeException, a bad column FormatException, a repeated id
// ArgumentException, none caught. GetRow logs a miss and answers null.
//
// InstallProgressLookups points the progress state's row lookups at these
// two tables; the start-up routine installs them with the table load.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class LevelCurveRow : public ScriptingObject
{
public:
    int32_t m_Id;
    // The amount needed at level i is element i.
    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    int32_t get_Id() { return m_Id; }
    // Element `index`; outside the list raises ArgumentOutOfRangeException.
    int32_t GetValue(int32_t index);
};

class LevelCurveTable : public Singleton<LevelCurveTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "LevelCurveTable";
    // Values per row: columns 1 to 99.
    static constexpr int32_t kValueCount = 99;
    static constexpr int32_t kHighestLevel = kValueCount - 1;

    DataTableMap* m_Rows;

    void Construct();
    // "LevelCurveTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static int32_t get_ValueCount() { return kValueCount; }
    static LevelCurveRow* GetRow(int32_t curveId);
    // 0 for a level of 0 or less or above 98, 0 (after GetRow's log) without
    // a row; otherwise the row's value at the level.
    static int32_t GetValue(int32_t curveId, int32_t level);
    static int32_t get_Count();
};

class ProgressKindRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_FirstValue;
    int32_t m_CurveId;
    int32_t m_MaxLevel;
    // Columns 4 to 6.
    ScriptingArrayOf<int32_t>* m_Values;
    int32_t m_LastValue;

    void Construct();
    int32_t get_Id() { return m_Id; }
    int32_t get_CurveId() { return m_CurveId; }
    int32_t get_MaxLevel() { return m_MaxLevel; }
};

class ProgressKindTable : public Singleton<ProgressKindTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ProgressKindTable";
    static constexpr int32_t kValueCount = 3;

    DataTableMap* m_Rows;

    void Construct();
    // "ProgressKindTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static ProgressKindRow* GetRow(int32_t kindId);
    static int32_t get_Count();
};

// Installs the two tables as the progress state's row lookups (the kind
// row by the state's player id, the curve row by the kind row's curve id).
// The installed lookups do not log: a state made for a player without a
// kind row simply has no rows.
void InstallProgressLookups();
}  // namespace Game
