#pragma once
// SampleLeague: the small league of the sample data (Data/Tables/
// SampleLeague.txt), whose matches the at-bat simulation resolves for the
// season plausibility tool, the simulation benchmark and the tests. Each
// row is one player of a team: team id, player id, kind (1 batter, 0
// pitcher), order (batting slot 1 to 9, or rotation slot 1 to 5), field
// position key (1 to 9; 0 for the designated hitter) and his 21 ability
// values (0 to 20). The league's players carry their values themselves:
// they have no player record, so their ability holder answers the row's
// values and their pitch count is kept without the record's fatigue
// bookkeeping.
//
// A league match is a quick match (no stadium) between two teams of the
// table whose starting pitchers are the given rotation slots; StartMatch
// leaves it in MatchContext with its simulator, the caller runs it
// (RunToEnd) and ends it (MatchContext::EndMatch). Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchParts.h"

namespace Game
{
class SampleLeagueRow : public ScriptingObject
{
public:
    static constexpr int32_t kAbilityCount = 21;
    int32_t m_TeamId;
    int32_t m_PlayerId;
    int32_t m_Kind;
    int32_t m_Order;
    int32_t m_PositionKey;
    ScriptingArrayOf<float>* m_Abilities;
};

class SampleLeagueTable : public Singleton<SampleLeagueTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SampleLeague";
    ScriptingListOf<SampleLeagueRow*>* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static ScriptingListOf<SampleLeagueRow*>* get_Rows();
    // The team ids in file order, each once.
    static ScriptingListOf<int32_t>* GetTeamIds();
};

// A league player's abilities: the row's values; the low end of the
// ability scale outside 0 to 20. Nothing to refresh.
class LeagueAbilities : public PlayerAbilities
{
public:
    ScriptingArrayOf<float>* m_Values;
    float GetValue(int32_t ability) override;
    void Refresh() override {}
    int32_t GetSlotKind(int32_t) override { return -1; }
};

class LeaguePlayer : public MatchPlayer
{
public:
    void AddPitches(int32_t count) override;
};

// A league team: its nine batters in batting order, the fielders by
// position key and the starter of its description's starter slot (the
// rotation slot) on the mound.
class SampleLeagueTeam : public MatchTeam
{
public:
    bool Setup(TeamInfo* info) override;
};

class SampleLeagueFactory : public MatchObjectFactory
{
public:
    MatchTeam* NewMatchTeam(MatchController* controller) override;
};

class SampleLeague
{
public:
    // Sets up a quick match of the two teams with its simulator in
    // MatchContext; false when either team is missing from the table.
    static bool StartMatch(int32_t awayTeamId, int32_t homeTeamId, int32_t awayStarterSlot, int32_t homeStarterSlot);
};
}  // namespace Game
