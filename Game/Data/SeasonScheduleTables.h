#pragma once
// The season's schedule tables, each a list of rows per key in file order:
//
// RegularScheduleTable: the regular season's games per season type. Seven
// columns: season type id, group (a byte: the day the game belongs to),
// side A, side B (team ids; side B plays away), flag A, flag B (bytes),
// value A.
// SettingsRowTable: the postseason series of a bracket format. Ten int32
// columns, numbered from 1: the format key, then the series' set-up values
// (see SeasonScheduleBuilder::BuildSettingsEntries for which go where).
// SeriesPairingTable: the home and away pattern of a series' games, per
// series key. Three columns: series key, home, away (1 group A, anything
// else group B; also the team placeholder when that group has no club).
//
// A short row or a bad number fails the load (the rows before it stay).
// Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class RegularScheduleRow : public ScriptingObject
{
public:
    int32_t m_SeasonTypeId;
    uint8_t m_Group;
    int32_t m_SideA;
    int32_t m_SideB;
    uint8_t m_FlagA;
    uint8_t m_FlagB;
    int32_t m_ValueA;
};

class SettingsRow : public ScriptingObject
{
public:
    static constexpr int32_t kColumnCount = 10;

    // Column n (from 1) at index n - 1; column 1 is the key.
    ScriptingArrayOf<int32_t>* m_Columns;

    int32_t get_Key() { return Column(1); }
    // Column n counted from 1; 0 outside 1..10.
    int32_t Column(int32_t n);
};

class SeriesPairingRow : public ScriptingObject
{
public:
    int32_t m_SeriesKey;
    int32_t m_Home;
    int32_t m_Away;
};

class RegularScheduleTable : public Singleton<RegularScheduleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RegularScheduleTable";

    ScriptingDictionaryOf<int32_t, ScriptingListOf<RegularScheduleRow*>*>* m_Lists;

    void Construct();
    // "RegularScheduleTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The rows of a season type in file order; null when it has none.
    static ScriptingListOf<RegularScheduleRow*>* GetRows(int32_t seasonTypeId);
};

class SettingsRowTable : public Singleton<SettingsRowTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SettingsRowTable";

    ScriptingDictionaryOf<int32_t, ScriptingListOf<SettingsRow*>*>* m_Lists;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static ScriptingListOf<SettingsRow*>* GetRows(int32_t key);
};

class SeriesPairingTable : public Singleton<SeriesPairingTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SeriesPairingTable";

    ScriptingDictionaryOf<int32_t, ScriptingListOf<SeriesPairingRow*>*>* m_Lists;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static ScriptingListOf<SeriesPairingRow*>* GetRows(int32_t seriesKey);
};
}  // namespace Game
