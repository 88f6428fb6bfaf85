#pragma once
// Test helpers of the player record: the player tables filled from rows in
// their text form while a PlayerRecordTables lives, emptied after.
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/Players/PlayerSideTables.h"
#include "Game/Data/TuningTables.h"

namespace PlayerRecordTesting
{
struct PlayerRowDesc
{
    int id = 0;
    int position = 2;
    int style = 1;
    int pitchingStyle = 1;
    int templateId = 0;  // 0: id * 100 + 3
    std::vector<int> partIds = {0, 0, 0};
};

inline void UnloadPlayerTables()
{
    Game::PlayerTable::get_Instance()->Unload();
    Game::PlayerExtraTable::get_Instance()->Unload();
    Game::PlayerSlotTable::get_Instance()->Unload();
    Game::PlayerPositionTable::get_Instance()->Unload();
    Game::PitchMixTable::get_Instance()->Unload();
    Game::PitchMixRateTable::get_Instance()->Unload();
    Game::PlayerTextTable::get_Instance()->Unload();
    Game::PlayerLookTable::get_Instance()->Unload();
    Game::PlayerPartTable::get_Instance()->Unload();
    Game::BallTuning::get_Instance()->Unload();
}

class PlayerRecordTables
{
public:
    PlayerRecordTables() { UnloadPlayerTables(); }
    ~PlayerRecordTables() { UnloadPlayerTables(); }
    PlayerRecordTables(const PlayerRecordTables&) = delete;
    PlayerRecordTables& operator=(const PlayerRecordTables&) = delete;

    // A 24-column player row: column k holds id * 100 + k where the description
    // sets nothing, "Name<id>" as the name.
    void AddPlayer(const PlayerRowDesc& desc)
    {
        std::string row = std::to_string(desc.id);
        for (int k = 1; k < 24; ++k)
        {
            row += "\t";
            if (k == 3 && desc.templateId != 0)
                row += std::to_string(desc.templateId);
            else if (k == 8)
                row += "Name" + std::to_string(desc.id);
            else if (k == 10)
                row += std::to_string(desc.position);
            else if (k == 11)
                row += std::to_string(desc.style);
            else if (k == 12)
                row += std::to_string(desc.pitchingStyle);
            else if (k >= 15 && k <= 17)
                row += std::to_string(desc.partIds[k - 15]);
            else if (k >= 18 && k <= 21)
                row += "T" + std::to_string(k);
            else
                row += std::to_string(desc.id * 100 + k);
        }
        m_Players += row + "\n";
    }
    // Base detail values, by detail index.
    void AddBaseStats(int id, const std::vector<int>& values)
    {
        std::string row = std::to_string(id);
        for (int v : values)
            row += "\t" + std::to_string(v);
        m_BaseStats += row + "\n";
    }
    // Eight slots: slot i has skill id ids[i] and values (10 i + 1, 10 i + 2).
    void AddSkills(int id, const std::vector<int>& ids)
    {
        std::string row = std::to_string(id);
        for (int i = 0; i < 8; ++i)
            row += "\t" + std::to_string(ids[i]) + "\t" + std::to_string(10 * i + 1) + "\t" + std::to_string(10 * i + 2);
        m_Skills += row + "\n";
    }
    // Aptitudes of positions 2 to 12 (11 values).
    void AddPositions(int id, const std::vector<int>& values)
    {
        std::string row = std::to_string(id);
        for (int v : values)
            row += "\t" + std::to_string(v);
        m_Positions += row + "\n";
    }
    // Columns 1 to 21 hold first, first + 1, ...
    void AddPitchMix(int id, int first) { m_Mix += MixRow(id, first); }
    void AddPitchMixRates(int id, int first) { m_Rates += MixRow(id, first); }
    // Every table row a complete player needs, with skill ids 101 to 108.
    void AddCompletePlayer(const PlayerRowDesc& desc)
    {
        AddPlayer(desc);
        AddBaseStats(desc.id, std::vector<int>(21, 50));
        AddSkills(desc.id, {101, 102, 103, 104, 105, 106, 107, 108});
        AddPositions(desc.id, std::vector<int>(11, 60));
        AddPitchMix(desc.id, 1);
        AddPitchMixRates(desc.id, 100);
    }
    void SetFloor(float floor) { m_Floor = floor; }
    // Another table's asset, for tests that load one more table themselves.
    void SetAsset(const std::string& name, const std::string& text) { m_Assets.Set(name, text); }

    // Hands every table its rows.
    void Load()
    {
        m_Assets.Set("PlayerTable", m_Players);
        m_Assets.Set("PlayerExtraTable", m_BaseStats);
        m_Assets.Set("PlayerSlotTable", m_Skills);
        m_Assets.Set("PlayerPositionTable", m_Positions);
        m_Assets.Set("PitchMixTable", m_Mix);
        m_Assets.Set("PitchMixRateTable", m_Rates);
        std::string tuning;
        for (int i = 0; i < 24; ++i)
            tuning += (i == 1 ? FloatText(m_Floor) : std::string("0")) + "\n";
        m_Assets.Set("BallTuning", tuning);
        UnloadPlayerTables();
        Game::PlayerTable::get_Instance()->Load();
        Game::PlayerExtraTable::get_Instance()->Load();
        Game::PlayerSlotTable::get_Instance()->Load();
        Game::PlayerPositionTable::get_Instance()->Load();
        Game::PitchMixTable::get_Instance()->Load();
        Game::PitchMixRateTable::get_Instance()->Load();
        Game::BallTuning::get_Instance()->Load();
    }

private:
    static std::string MixRow(int id, int first)
    {
        std::string row = std::to_string(id);
        for (int k = 1; k <= 21; ++k)
            row += "\t" + std::to_string(first + k - 1);
        return row + "\n";
    }
    static std::string FloatText(float v)
    {
        std::string text = std::to_string(v);
        return text;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    std::string m_Players;
    std::string m_BaseStats;
    std::string m_Skills;
    std::string m_Positions;
    std::string m_Mix;
    std::string m_Rates;
    float m_Floor = -1000.0f;
};
}  // namespace PlayerRecordTesting
