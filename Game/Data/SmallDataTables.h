#pragma once
// Three small keyed tables of the server-fed records (every column a
// decimal int32):
// - LevelStepTable: a step per level (level, value, second value). Each
//   load counts its rows by the sign of the second value: 0 or below into
//   NonPositiveCount, above 0 into PositiveCount; a level is below the last
//   one while it is below the sum of the two. Unload keeps the counters.
// - PairListTable: two pairs per id (id, then the first and second value
//   of each pair), both kept also when they are 0.
// - EightColumnTable: rows of eight columns (id, four values, two columns
//   not stored, a last value).
//
// A bad row (too few columns, a column that is not an int32, a repeated
// key) fails the load: Load answers false keeping the rows read before it.
// Lookups of keys a table does not hold answer null, silently.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "Game/Data/IntPair.h"

namespace Game
{
class LevelStepRow : public ScriptingObject
{
public:
    int32_t m_Level;
    int32_t m_LevelCopy;
    int32_t m_Value1;
    int32_t m_Value2;
};

class LevelStepTable : public Singleton<LevelStepTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "LevelStepTable";
    DataTableMap* m_Rows;
    int32_t m_NonPositiveCount;
    int32_t m_PositiveCount;

    void Construct();
    // "LevelStepTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    int32_t get_NonPositiveCount() { return m_NonPositiveCount; }
    void set_NonPositiveCount(int32_t value) { m_NonPositiveCount = value; }
    int32_t get_PositiveCount() { return m_PositiveCount; }
    void set_PositiveCount(int32_t value) { m_PositiveCount = value; }

    static LevelStepRow* GetRow(int32_t level);
};

class PairListRow : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingListOf<IntPair>* m_Pairs;
};

class PairListTable : public Singleton<PairListTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PairListTable";
    static constexpr int32_t kPairCount = 2;
    DataTableMap* m_Rows;

    void Construct();
    // "PairListTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static PairListRow* GetRow(int32_t id);
};

class EightColumnRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Col1;
    int32_t m_Col2;
    int32_t m_Col3;
    int32_t m_Col4;
    int32_t m_Col7;
};

class EightColumnTable : public Singleton<EightColumnTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "EightColumnTable";
    DataTableMap* m_Rows;

    void Construct();
    // "EightColumnTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static EightColumnRow* GetRow(int32_t id);
};
}  // namespace Game
