#pragma once
// The user's two ranked ladders (kinds 3 and 4) as the match store keeps
// them, in their least form: a ladder's tier (the position value, the score
// and the tier row the score falls in), its current pairing, and its data:
// the season's result counts and stat sheets, ten slots of recent games, a
// free-length history and the season record's summary and entry lines.
// Plain data with small operations; the ranked replies fill it, the lobby's
// ranked screens read it. Main thread only.
//
// The stat sheets are the match model's, a library above this one: the
// sheet operations go through LeagueGroupData::s_Sheets, which start-up
// installs. Without it a ladder keeps no stat lines (the id lists still
// grow).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BatterStatLine;
class LeagueTierRow;
class PitcherStatLine;
class PlayerRecord;
class TeamStatSheet;

// A ladder tier: Value is the position value (the ordering key of team
// lists), Score the points that select the tier row, Level and Name the
// row's (level 0 and the old name without a row).
class LeagueTier : public ScriptingObject
{
public:
    int32_t m_Value;
    int32_t m_Level;
    int32_t m_Score;
    ScriptingStringPtr m_Name;

    void Construct();
    // Stores value and score, then the tier row of (kind, score): its level
    // and label, or level 0 with the name kept. Returns the row or null.
    LeagueTierRow* Init(int32_t kind, int32_t value, int32_t score);
    // The tier row of (kind, the stored score): its label replaces the
    // name and its level is returned (the stored level stays); no row: 0
    // and nothing changes.
    int32_t RefreshName(int32_t kind);
};

// A team (or the ranked user behind it) as a ladder shows it.
class LeagueTeam : public ScriptingObject
{
public:
    int32_t m_TeamId;
    int32_t m_Value;   // the user id
    int32_t m_Extra;
    ScriptingStringPtr m_Name;
    LeagueTier* m_Tier;
    // What the match set-up replies add: the byte value and profile icon
    // id of the user, the player that the side's team marks (null outside
    // a set-up) and the flag byte.
    int32_t m_ByteValue;
    int32_t m_IconId;
    PlayerRecord* m_Player;
    int32_t m_Flag;

    void Construct();
    // Team lists' order: the smaller tier value first, then the larger team
    // id first; equal on both is equal.
    static int32_t Compare(LeagueTeam* a, LeagueTeam* b);
};

// One game of a ladder: the opponent, four values in wire order (a value,
// the result, the score, the opponent's score), the time value that orders
// the games and whether the game is new to the user.
class StandingRow : public ScriptingObject
{
public:
    LeagueTeam* m_Team;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
    int32_t m_Value4;
    double m_Rate;
    bool m_IsUser;

    void Construct();
    // A row of a team (id, value and name) with its four values and rate;
    // the user's row when the user byte is 1.
    static StandingRow* New(int32_t teamId, int32_t value, ScriptingStringPtr name, int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                            double rate, int32_t userByte);
};

class StandingSlot : public ScriptingObject
{
public:
    StandingRow* m_Row;

    void Construct();
    bool IsEmpty() { return m_Row == nullptr; }
    // Stores only a row that is present.
    void SetRowIfAny(StandingRow* row);

    // The games' order, one consistent order for the sort: empty slots
    // first, then the larger rate first, a rate that is not a number last;
    // equal rates (and two empty slots) are equal.
    static int32_t Compare(StandingSlot* a, StandingSlot* b);
};

// A season record line: an id, three result counts and a fourth value,
// and the batting and pitching lines (absent until read).
class LeagueRecordLine : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Wins;
    int32_t m_ResultB;
    int32_t m_ResultC;
    int32_t m_Value;
    BatterStatLine* m_Batting;
    PitcherStatLine* m_Pitching;

    void Construct();
    // Values 0, both lines absent.
    void Clear();
    int32_t GetGamesPlayed() { return m_Wins + m_ResultB + m_ResultC; }
    // Wins over the games played; 0 when wins or the sum is 0 or less.
    float GetWinRate();
};

// The pairing of a ladder's current or last match, made with the ladder's
// kind; the matchmaking replies fill it.
class LeagueGroupMatch : public ScriptingObject
{
public:
    int32_t m_VenueId;
    int32_t m_Kind;
    LeagueTeam* m_Home;
    LeagueTeam* m_Away;

    // Kind 0 and no teams; the ladder sets its kind.
    void Construct();
    // True when both teams are present and the away one is the signed-in
    // user's (UserInfo::get_MyTeamId): the user plays second.
    bool UserIsSecond();
    // True when both teams are present and the away team is the signed-in
    // user's team (its team id is UserInfo::get_MyTeamId).
    bool IsOwnSide();
};

// The sheet operations of the match model, installed by start-up.
struct LeagueSheetAccess
{
    // The line of (instance id, player id, team id) in the sheet, found or
    // added; a null sheet is made first with the keys (instance id, team id).
    BatterStatLine* (*batter)(ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId) = nullptr;
    PitcherStatLine* (*pitcher)(ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId) = nullptr;
    // Every line of the sheet dropped.
    void (*clear)(ScriptingObject* sheet) = nullptr;
};

class LeagueGroupData : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 10;

    static inline LeagueSheetAccess s_Sheets{};

    ScriptingListOf<int32_t>* m_PitcherIds;
    ScriptingListOf<int32_t>* m_SummaryPitcherIds;
    ScriptingListOf<int32_t>* m_BatterIds;
    ScriptingListOf<int32_t>* m_SummaryBatterIds;
    // TeamStatSheets, kept as their script base (the class is above this
    // library); null until first used.
    ScriptingObject* m_Stats;
    ScriptingObject* m_SummaryStats;
    ScriptingListOf<StandingSlot*>* m_Slots;  // always ten
    int32_t m_Wins;
    int32_t m_ResultB;
    int32_t m_ResultC;
    int32_t m_Stage;   // 1 after a clear
    bool m_Closed;
    ScriptingListOf<StandingSlot*>* m_Standings;
    LeagueRecordLine* m_Summary;
    ScriptingListOf<LeagueRecordLine*>* m_Members;

    void Construct();
    // The four id lists, the standings and the members emptied, the
    // summary cleared, stage 1, not closed; the slots, the sheets and the
    // result counts stay.
    void Clear();
    int32_t GetGamesPlayed() { return m_Wins + m_ResultB + m_ResultC; }
    // Wins over the games played; 0 when wins or the sum is 0 or less.
    float GetWinRate();
    void SortSlots();
    void SortStandings();
    // The sums of a result count over the member lines (0 without lines).
    int32_t SumMemberWins();
    int32_t SumMemberResultB();
    int32_t SumMemberResultC();

    // A script class has its one base first, so the addresses agree.
    TeamStatSheet* get_Stats() { return reinterpret_cast<TeamStatSheet*>(m_Stats); }
    TeamStatSheet* get_SummaryStats() { return reinterpret_cast<TeamStatSheet*>(m_SummaryStats); }
    // Null without the installed sheet operations.
    BatterStatLine* GetOrAddBatter(int32_t instanceId, int32_t playerId, int32_t teamId);
    PitcherStatLine* GetOrAddPitcher(int32_t instanceId, int32_t playerId, int32_t teamId);
    BatterStatLine* GetOrAddSummaryBatter(int32_t instanceId, int32_t playerId, int32_t teamId);
    PitcherStatLine* GetOrAddSummaryPitcher(int32_t instanceId, int32_t playerId, int32_t teamId);
    void ClearStats();
    void ClearSummaryStats();
};

// The two sides' values of the match just played, as the slot match report
// sends them.
class MatchSides : public ScriptingObject
{
public:
    int32_t m_UserSide;
    int32_t m_OtherSide;

    void Construct();
    int32_t GetUserSide() { return m_UserSide; }
    int32_t GetOtherSide() { return m_OtherSide; }
    void Set(int32_t userSide, int32_t otherSide);
};
}  // namespace Game
