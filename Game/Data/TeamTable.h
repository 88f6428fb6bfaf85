#pragma once
// TeamTable: one row per edition of a club, with the assets, look and
// stadium of that edition. A team id carries its edition: team id / 100.
// One row per line, 10 columns:
//
//   0 team id, 1 club id, 2-3 the two numbers of the information line,
//   4 away asset name, 5 home asset name, 6 look id, 7 stadium id,
//   8-9 kept, unread
//
// The loader links each row to its club (ClubTable) and its icon set
// (IconSetTable, same id as the team) once, at load: both tables are
// registered, and so loaded, before this one.
//
// Two maps: every row by team id, and per club the row with the greatest
// team id (the club's latest edition), whatever the file order.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ClubRow;
class IconSetRow;

class TeamRow : public ScriptingObject
{
public:
    // Slots of m_AssetNames.
    static constexpr int32_t kHomeAsset = 0;
    static constexpr int32_t kAwayAsset = 1;

    int32_t m_TeamId;
    int32_t m_ClubId;
    int32_t m_InfoValue1;
    int32_t m_InfoValue2;
    // Slot 0: the asset used when the team plays at home (column 5); slot 1:
    // away (column 4).
    ScriptingArrayOf<ScriptingStringPtr>* m_AssetNames;
    int32_t m_LookId;
    int32_t m_StadiumId;
    int32_t m_Reserved1;
    int32_t m_Reserved2;
    // Taken at load; null when the club or icon-set table had no such row.
    ClubRow* m_Club;
    IconSetRow* m_IconSet;

    void Construct();
};

class TeamTable : public Singleton<TeamTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TeamTable";
    // team id / kEditionDivisor is the edition.
    static constexpr int32_t kEditionDivisor = 100;

    DataTableMap* m_Map;      // team id to row
    DataTableMap* m_ClubMap;  // club id to its row with the greatest team id

    void Construct();

    // "TeamTable (<teams> teams, <clubs> clubs)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties both maps.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Adds the row under its team id (a repeated id raises), then makes it
    // its club's row unless that club already has one with an id at least
    // as great.
    void AddRow(TeamRow* row);

    // Every miss logs, 0 and negative ids included.
    static TeamRow* GetRow(int32_t teamId);
    // The club's latest team; a miss logs.
    static TeamRow* GetLatestByClub(int32_t clubId);
    // The first row in file order of the club and edition; a miss logs the
    // description, the club id and the edition.
    static TeamRow* FindByClubAndEdition(int32_t clubId, int32_t edition);
    // ClubGroupTable row (ClubTable row (team's club id).group id).value;
    // 0 when any of the three rows is missing.
    static int32_t GetGroupValue(int32_t teamId);
    static int32_t get_Count();
};
}  // namespace Game
