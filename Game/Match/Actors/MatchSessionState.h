#pragma once
// MatchSessionState: the model of the match-session feature. Two users (in
// mode 0 one user for both sides) bring registered teams into a lobby, take
// sides, signal ready and play one match; the model also keeps the team
// records, season lines and standings the server sends. It holds no network
// code: the protocol handlers write it, the session screens read it and the
// session flow starts the session match from its sides and MatchInfo.
//
// The match also reads its current record's flag and mode values (the
// starter threshold of the pitching decisions). The session owner fills the
// record; a new state holds an empty one, so that a match always has a
// record to read.
//
// Sides: SideIndex 0 is the away side (bats first), 1 the home side; the
// side index is the side number of the TeamInfo the side fills in the
// MatchInfo's team list. Group and sheet indexes outside 0..2 are ignored
// (and logged) by every group, total and standings operation. Main thread
// only; the bootstrap calls Init once right after creating the singleton.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Match/Model/MatchProperty.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class MatchInfo;
class MatchRules;
class TeamInfo;
class SessionSide;
class SessionRecords;
class SessionRecordGroup;
class SessionMatchEntry;
class EntryRequest;
class ChoiceList;
class StandingsSheet;
class TeamRecord;
class TeamRecordList;
class TeamRecordSummary;
class RankEntry;
class BatterStatLine;
class PitcherStatLine;

class MatchSessionRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, FlagValue)
    NUVEX_MATCH_PROPERTY(int32_t, ModeValue)
};

// The lobby states and who sets them.
struct LobbyState
{
    static constexpr int32_t kNone = 13;          // Init, Reset
    static constexpr int32_t kModeZeroLobby = 0;  // the flow's return in mode 0
    static constexpr int32_t kOpen = 3;           // reply 7210; mode 1 closes
    static constexpr int32_t kEntrySent = 4;
    static constexpr int32_t kStarting = 5;
    static constexpr int32_t kBothReadyModeOne = 6;
    static constexpr int32_t kClosed = 8;         // other modes' closes
    static constexpr int32_t kStartingLoaded = 10;
    static constexpr int32_t kBothReady = 11;
};

class MatchSessionState : public Singleton<MatchSessionState>
{
public:
    static constexpr int32_t kGroupCount = 3;
    // The stat codes of the record leader queries.
    static constexpr int32_t kStatHits = 117;
    static constexpr int32_t kStatHomeRuns = 107;
    static constexpr int32_t kStatStrikeouts = 211;
    static constexpr int32_t kStatEra = 219;

    NUVEX_MATCH_PROPERTY(MatchSessionRecord*, Current)
    int32_t m_Phase;
    NUVEX_MATCH_PROPERTY(MatchInfo*, MatchInfo)
    NUVEX_MATCH_PROPERTY(int32_t, MatchCode)
    NUVEX_MATCH_PROPERTY(SessionRecords*, Records)
    NUVEX_MATCH_PROPERTY(SessionSide*, FirstSide)
    NUVEX_MATCH_PROPERTY(SessionSide*, SecondSide)
    // An OLE automation date: days since 30 December 1899.
    NUVEX_MATCH_PROPERTY(double, ScheduleTime)
    int32_t m_LevelId;
    int32_t m_OptionA;
    int32_t m_OptionB;
    EntryRequest* m_Entry;
    ChoiceList* m_ChoicesA;
    TeamRecordSummary* m_RecordSummary;
    int32_t m_RangeMin;
    int32_t m_StadiumId;
    ChoiceList* m_ChoicesB;
    int32_t m_LobbyState;
    int32_t m_SlotCount;
    bool m_OpponentReady;
    bool m_UserReady;
    float m_StartFloatValue;
    int32_t m_StartIntValue;
    int32_t m_PendingRulesValue;
    bool m_HasPendingRulesValue;
    ScriptingStringPtr m_OpponentName;
    // The opponent's user id, from the match start.
    int32_t m_OpponentUserId;

    void Construct();
    // Stores a challenge's mode and value in the entry request (the
    // invitation record), keeping its target.
    void SetInvitation(uint8_t mode, int32_t value);

    // Lobby 13, the slot count from SessionConstantTable index 0 (a
    // negative count gives no slots), ready flags clear, phase and match
    // code 0, options 1 and 1; a new MatchInfo of mode 1, reset; the first
    // side home and the user's, the second away; new records with the slots,
    // three reset groups and an empty ranking map; a new entry request and
    // record summary; then the pending rules value applied.
    void Init();
    // Lobby 13, ready flags clear, phase and match code 0; nothing else.
    void Reset();
    // Logs the old and the new phase as a warning, then stores it.
    void SetPhase(int32_t phase);
    int32_t get_Phase() { return m_Phase; }
    void set_Phase(int32_t phase) { m_Phase = phase; }
    bool HasMatchInfo() { return m_MatchInfo != nullptr; }
    MatchInfo* GetMatchInfo() { return m_MatchInfo; }
    int32_t GetMatchCode() { return m_MatchCode; }

    // Session mode, level, stadium and options, applied to the MatchInfo's
    // rules: the level's value range gives the rules' start inning (its
    // minimum) and innings (its maximum), option A the first scene value,
    // option B the second, the pending rules value the first value.
    void SetSessionMode(int32_t mode);
    int32_t GetSessionMode();
    int32_t GetRangeCode();
    void SetLevel(int32_t levelId);
    // Entry levels 0 to 3 apply level + 1; any other nothing.
    void ApplyEntryLevel();
    // An unavailable stadium is replaced by the first available one.
    void SetStadium(int32_t id);
    int32_t GetStadiumId();
    int32_t GetRulesValueA();
    int32_t GetRulesValueB();
    // The first option A row of the key, else the first of key 0.
    void SetOptionAByKey(int32_t key);
    void SetOptionA(int32_t id);
    // Option B's row of the id (the key), else the first row of key 0.
    void SetOptionBByKey(int32_t key);
    void SetOptionB(int32_t id);
    void SetPendingRulesValue(int32_t value);
    void ApplyPendingRulesValue();
    // SetLevel, SetStadium, SetOptionA, SetOptionB in this order.
    void ApplyMatchSettings(int32_t levelId, int32_t stadiumId, int32_t optionA, int32_t optionB);

    // Sides and teams. SetSideTeam writes the team id into the TeamInfo of
    // the side's side number (and its side value 0 in mode 0) first; a team
    // id below 1 then clears the side, a team without a TeamTable row
    // answers false, otherwise the side takes the team, its look value as
    // emblem, side value 0 and the team's players. False for a null side.
    bool SetSideTeam(int32_t teamId, SessionSide* side);
    bool SetFirstSideTeam(int32_t teamId);
    bool SetSecondSideTeam(int32_t teamId);
    bool SetAwayTeam(int32_t teamId);
    bool SetHomeTeam(int32_t teamId);
    SessionSide* AwaySide();
    SessionSide* HomeSide();
    int32_t AwayTeamId();
    int32_t HomeTeamId();
    int32_t FirstTeamId();
    int32_t SecondTeamId();
    int32_t FirstSideIndex();
    int32_t SecondSideIndex();
    // The first side takes the index, the second the other one.
    void SetFirstSideIndex(int32_t sideIndex);
    // The first side when its team is the id, else the second.
    SessionSide* SideOfTeam(int32_t teamId);
    SessionSide* SideByIndex(int32_t index);
    // 0 when either side is missing.
    int32_t TeamIdBySideIndex(int32_t index);
    void SetSideValue(SessionSide* side, int32_t value);
    void SetFirstSideExtra(int32_t value);
    int32_t FirstSideExtra();
    void SetSecondSideExtra(int32_t value);
    int32_t SecondSideExtra();
    // The TeamInfo of a side number in the MatchInfo's team list, or null.
    TeamInfo* TeamInfoOfSide(int32_t sideIndex);

    // Team slots.
    void SetSlot(int32_t index, int32_t teamId);
    int32_t GetSlot(int32_t index);
    void ClearSlots();
    bool HasTeamInSlots(int32_t teamId);
    bool AddTeamToSlot(int32_t teamId);
    void RemoveTeamFromSlot(int32_t teamId);
    bool ApplySlotToFirstSide(int32_t index);

    // Records and statistics.
    void SetGroupInfo(int32_t group, int32_t a, int32_t b, int32_t c);
    void ClearGroupEntries();
    void AddGroupEntry(int32_t group, SessionMatchEntry* entry);
    void ClearSeasonLines();
    void AddSeasonPitcher(int32_t playerId, ScriptingArrayOf<int32_t>* counters);
    void AddSeasonBatter(int32_t playerId, ScriptingArrayOf<int32_t>* counters);
    void SetPitcherTotals(int32_t group, ScriptingArrayOf<int32_t>* counters);
    void SetBatterTotals(int32_t group, ScriptingArrayOf<int32_t>* counters);
    void ResetTotals();
    void SetStandingValue(int32_t sheet, int32_t row, int32_t column, int32_t value);
    float GetStandingRate(int32_t sheet, int32_t row, int32_t kind);
    void FillStandingRow(int32_t sheet, int32_t a, int32_t b, ScriptingArrayOf<int32_t>* values, ScriptingArrayOf<float>* values2);
    void ReadStandingRow(int32_t sheet, int32_t a, int32_t b, ScriptingArrayOf<int32_t>*& values);
    void ReadStandingColumn(int32_t sheet, int32_t a, ScriptingArrayOf<int32_t>*& values);
    ScriptingArrayOf<SessionRecordGroup*>* GetGroups();
    ScriptingArrayOf<StandingsSheet*>* GetStandings();
    ScriptingArrayOf<PitcherStatLine*>* GetPitcherTotals();
    ScriptingArrayOf<BatterStatLine*>* GetBatterTotals();
    ScriptingDictionaryOf<int32_t, ScriptingListOf<RankEntry*>*>* GetRankings();
    // The first record of the list with that list position, or null.
    TeamRecord* FindRecord(bool ranked, int32_t position);
    void SetTeamRecordLists(TeamRecordList* records, TeamRecordList* ranked);
    ChoiceList* GetChoicesA();
    ChoiceList* GetChoicesB();

    // Team records and rankings.
    static bool IsFloatKind(int32_t kind);
    void GetRecordLeader(bool ranked, int32_t kind, int32_t& value, int32_t& teamId);
    void GetRecordLeaderRate(bool ranked, int32_t kind, float& value, int32_t& teamId);
    ScriptingListOf<RankEntry*>* GetRanking(int32_t statCode);
    void BuildRanking(int32_t statCode, ScriptingListOf<RankEntry*>*& list);

    // The replies and messages that write the model, as their handlers call
    // it once they have read a payload.
    void OnSlotsReply(double date, ScriptingArrayOf<int32_t>* teamIds);
    // The records replace the summary's list; the leaders are computed
    // only for a complete reply (one cut short by an invalid record keeps
    // the records before it and the leaders as they were).
    void OnTeamRecordsReply(ScriptingListOf<TeamRecord*>* records, bool complete = true);
    // The sender's ready flag (the user's or the opponent's) takes ready;
    // with both flags up the lobby state is 6 in mode 1, else 11.
    void OnReadyMessage(bool fromUser, bool ready = true);
    void OnSessionClosedMessage();
    void OnSideIndexesMessage(int32_t awayTeamId, int32_t homeTeamId);

private:
    MatchRules* Rules();
    bool CheckGroup(int32_t group, const char* operation);
    TeamRecordList* RecordList(bool ranked);
};
}  // namespace Game
