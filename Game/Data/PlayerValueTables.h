#pragma once
// The numbers behind a player card, four tables keyed by the player id of
// the player table:
// - PlayerPositionTable: one value per position code (13 elements, indexed
//   by the code; elements 0 and 1 stay 0, columns 1 to 11 fill 2 to 12);
// - PitchMixTable and PitchMixRateTable, one row shape: main (14 elements,
//   columns 1 to 13 into elements 1 to 13, element 0 stays 0) and extra
//   (8 elements, columns 14 to 21);
// - PlayerAbilityTable: a code (column 3), then ten triples from column 4
//   (main element j, paired elements 2j and 2j + 1) and column 34 into
//   paired element 20; columns 1 and 2 are not read.
// Each is a registered data table (the match group) following the table
// pattern: a short row, a bad column or a repeated id stops the load with
// its error, the rows read before it stay; a lookup of an unknown id logs
// and answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerPositionRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 13;

    int32_t m_Id;
    // By position code; 0 and 1 are never filled.
    ScriptingArrayOf<int32_t>* m_Values;

    void Construct();
};

class PlayerPositionTable : public Singleton<PlayerPositionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerPositionTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PlayerPositionRow* GetRow(int32_t id);
    static int32_t get_Count();
};

class PitchMixRow : public ScriptingObject
{
public:
    static constexpr int32_t kMainCount = 14;
    static constexpr int32_t kExtraCount = 8;

    int32_t m_Id;
    ScriptingArrayOf<int32_t>* m_Main;   // element 0 never filled
    ScriptingArrayOf<int32_t>* m_Extra;

    void Construct();
};

// The pitch-mix weights and the pitch-mix rates: two assets of one shape.
class PitchMixTable : public Singleton<PitchMixTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PitchMixTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PitchMixRow* GetRow(int32_t id);
    static int32_t get_Count();
};

class PitchMixRateTable : public Singleton<PitchMixRateTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PitchMixRateTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PitchMixRow* GetRow(int32_t id);
    static int32_t get_Count();
};

class PlayerAbilityRow : public ScriptingObject
{
public:
    static constexpr int32_t kMainCount = 10;
    static constexpr int32_t kPairedCount = 21;
    static constexpr int32_t kColumnCount = 35;

    int32_t m_Id;
    int32_t m_Code;
    // Null until the row's columns are parsed.
    ScriptingArrayOf<int32_t>* m_Main;
    ScriptingArrayOf<int32_t>* m_Paired;
};

class PlayerAbilityTable : public Singleton<PlayerAbilityTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerAbilityTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PlayerAbilityRow* GetRow(int32_t id);
    static int32_t get_Count();
    static DataTableMap* get_Rows();
};
}  // namespace Game
