#pragma once
// LeagueOpponentTable: the computer clubs a league game can be drawn
// against, by game number (1-based). One row per line, 2 columns:
//
//   0 int32 game number, 1 int32 team id of one opponent
//
// The rows of one game number make its opponent list, in file order.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class LeagueOpponentRow : public ScriptingObject
{
public:
    int32_t m_GameNumber;
    ScriptingListOf<int32_t>* m_TeamIds;

    void Construct();
};

class LeagueOpponentTable : public Singleton<LeagueOpponentTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "LeagueOpponentTable";

    DataTableMap* m_Map;  // game number to its row

    void Construct();

    // "LeagueOpponentTable (<game numbers> games)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The opponents' team ids of the game number; null (after one log entry
    // for a number above 0) when the table has none.
    static ScriptingListOf<int32_t>* Get(int32_t gameNumber);
};
}  // namespace Game
