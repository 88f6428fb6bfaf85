#pragma once
// SeasonState: the whole model of one season mode: the settings record, the
// clubs, the standings, the league stage with its schedule, the postseason
// bracket, the statistics leaders, the candidate pools, the awards, the
// knockout event and the line-up builder of the user's club, and the
// description of the next match. The game keeps two: one in the data hub
// (filled from server replies) and one owned by the application's season
// flow; Init builds every part, and only the mode object and the data
// source are owned elsewhere.
//
// A season runs: Init, then the server's SetSeason, ChangePhase and
// SetRequestValues, the club list filled by the reply handler, LoadTeams;
// per matchday PrepareStage, SetupStageMatch and the match (or
// PlayOutMatches for the games nobody watches), RecordStageMatch,
// UpdateStage; Advance when the server announces the next phase; Reset or
// Release at the end.
//
// Which stage serves a step follows the phase: 1 the league stage, 3 to 6
// the bracket, any other phase none (the matchday queries also take the
// league stage's matchday in phase 2). Every step that cannot go on writes
// a game-log line and answers false (Advance answers its result code).
// Every operation needs an initialised state (after Init, before Release).
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class AwardTable;
class CandidatePoolList;
class GameSchedule;
class GameSlot;
class LeagueStage;
class Matchday;
class MatchInfo;
class MatchTeamBuilder;
class PlayerStore;
class PostseasonBracket;
class SeasonBonuses;
class SeasonClub;
class SeasonClubList;
class SeasonLineupBuilder;
class SeasonSettings;
class StandingsGroupList;
class StatLeaders;
class StatLeadersList;
class StatLineSelection;
class TeamCandidatePool;

class SeasonState : public ScriptingObject
{
public:
    // Advance's answers.
    static constexpr int32_t kAdvanceFailed = 0;
    static constexpr int32_t kAdvanced = 1;
    static constexpr int32_t kAdvanceSeasonEnd = 2;
    static constexpr int32_t kAdvanceRoundOpen = 3;
    static constexpr int32_t kAdvanceStopped = 4;
    // The leaders keep this many places of every title.
    static constexpr int32_t kLeaderRanks = 5;
    // The knockout event's selection of sluggers.
    static constexpr int32_t kSelectionLines = 8;

    NUVEX_MATCH_PROPERTY(SeasonSettings*, Settings)
    NUVEX_MATCH_PROPERTY(SeasonClubList*, Clubs)
    NUVEX_MATCH_PROPERTY(MatchInfo*, NextMatch)
    // Handed on unchanged in the flow's match requests; 0 after Init.
    NUVEX_MATCH_PROPERTY(int32_t, MatchRequestId)
    // Counts season updates; only SetSeason starts it from 0.
    NUVEX_MATCH_PROPERTY(int32_t, ChangeCounter)
    NUVEX_MATCH_PROPERTY(int32_t, MatchArgA)
    // 0 after Init, when it is also the next match's third rules value.
    NUVEX_MATCH_PROPERTY(int32_t, MatchArgB)
    // Games a match request covers when the next match's type is 2 or 3.
    NUVEX_MATCH_PROPERTY(int32_t, GameCount)
    // PrepareLineupBuilder had to create or reset the builder.
    NUVEX_MATCH_PROPERTY(bool, LineupRebuilt)
    // The club whose next game the next-game queries look up instead of
    // the user's; 0 for the user's club. The line-up builder sets it.
    NUVEX_MATCH_PROPERTY(int32_t, FocusTeamId)
    // Implements ISeasonMode; owned elsewhere.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Mode)
    // Implements ICandidateScorer; owned elsewhere.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, DataSource)
    NUVEX_MATCH_PROPERTY(StandingsGroupList*, Standings)
    NUVEX_MATCH_PROPERTY(LeagueStage*, LeagueStage)
    NUVEX_MATCH_PROPERTY(PostseasonBracket*, Bracket)
    NUVEX_MATCH_PROPERTY(StatLeadersList*, Leaders)
    NUVEX_MATCH_PROPERTY(CandidatePoolList*, CandidatePools)
    NUVEX_MATCH_PROPERTY(AwardTable*, Awards)
    // Built on demand for the knockout event.
    NUVEX_MATCH_PROPERTY(StatLineSelection*, StatSelection)
    NUVEX_MATCH_PROPERTY(MatchTeamBuilder*, TeamBuilder)
    NUVEX_MATCH_PROPERTY(SeasonLineupBuilder*, LineupBuilder)
    // Key of this state's StatLeaders and TeamCandidatePool; 1 after Init.
    NUVEX_MATCH_PROPERTY(int32_t, LeagueId)
    bool m_FlowFlagA;
    NUVEX_MATCH_PROPERTY(bool, FlowFlagB)
    // The bonuses the season lays on the other clubs' cards.
    NUVEX_MATCH_PROPERTY(SeasonBonuses*, Bonuses)

    // A settings record (so a holder can share it before Init); every
    // other part null.
    void Construct();

    // Life cycle.
    void Init(int32_t mode, int32_t subMode, ScriptingObject* seasonMode, ScriptingObject* dataSource);
    void InitDefault(int32_t mode, ScriptingObject* seasonMode, ScriptingObject* dataSource) { Init(mode, 0, seasonMode, dataSource); }
    // Every part emptied in place, phase 9.
    void Reset();
    // Reset, then every part dropped; the integers and flags stay.
    void Release();

    // Settings reads.
    int32_t get_Phase();
    int32_t get_CurrentDay();
    int32_t get_UserTeamId();
    int32_t get_SeasonTypeId();
    int32_t get_PendingPhase();
    int32_t get_PendingDay();
    int32_t get_ProgressStep();
    int32_t get_DayFlag();
    // The flow's fixed values.
    int32_t get_ConstantA() { return 10; }
    int32_t get_ConstantB() { return 10; }
    int32_t get_ConstantC() { return 1; }
    int32_t get_ConstantD() { return 1; }
    int32_t get_ConstantE() { return 0; }
    // The next match's type, entry key and second rules value.
    int32_t get_NextMatchType();
    int32_t get_NextEntryKey();
    int32_t get_NextRuleValue2();
    bool get_FlowFlagA() { return m_FlowFlagA; }
    void set_FlowFlagA(bool value) { m_FlowFlagA = value; }
    // The same with a warning that names the new value.
    void SetFlowFlagALogged(bool value);
    void SetFlowFlagBAlso(bool value) { m_FlowFlagB = value; }

    // Writes, mostly from server replies.
    void SetSeason(int32_t userTeamId, int32_t seasonTypeId, bool count);
    void SetPhaseInfo(int32_t phase, int32_t seasonTypeId, int32_t day);
    void SetPending(int32_t phase, int32_t day, bool count);
    // Builds the stage of a new phase; nothing but the settings when the
    // phase is unchanged. True.
    bool ChangePhase(int32_t phase, int32_t day, int32_t dayFlag);
    void SetRequestValues(int32_t a, int32_t b, bool flag);
    void SetRequestValueA(int32_t a);
    void SetMatchdayIndex(int32_t value);
    void SetMatchdayLimit(int32_t value);
    void SetMatchArgA(int32_t value) { m_MatchArgA = value; }
    void SetMatchArgB(int32_t value) { m_MatchArgB = value; }
    // Only positive counts are kept.
    void SetGameCount(int32_t count);
    void SetProgressStep(int32_t value);
    void SetDayFlag(int32_t value);
    // Standings groups, leaders and candidate pools of the filled clubs.
    bool LoadTeams();
    // The standings groups emptied and rebuilt from the clubs' standings,
    // then ranked; false and a log without clubs.
    bool RebuildStandings();
    void SetNextMatchKind(int32_t entryKey, int32_t matchType, int32_t ruleValue);

    // Queries.
    SeasonClub* GetCurrentGame();
    PlayerStore* GetUserTeamStore();
    bool IsUserTeam(int32_t teamId);
    bool IsRegularPhase();
    bool IsPendingFinal();
    bool HasSettings() { return true; }
    bool HasTeamBuilder() { return m_TeamBuilder != nullptr; }
    bool IsMatchType2or3();
    bool IsMatchType3();
    int32_t GetBatchCount();
    StatLeaders* GetStatLeaders();
    TeamCandidatePool* GetCandidatePool();
    Matchday* GetStageMatchday();
    bool HasPendingMatchday();
    bool CanPlayMatchday();
    GameSchedule* GetStageGames(int32_t phase, int32_t index);
    GameSchedule* GetStageGamesOfPhase(int32_t index) { return GetStageGames(get_Phase(), index); }
    GameSlot* GetFocusGame();
    int32_t GetFocusGameValue();
    int32_t GetFocusGameCode();
    // Day x 100 + game number of the focus (or user's) club's next game.
    int32_t GetNextGameCode();

    // Stage steps; each true on success.
    bool BuildLeagueStage();
    bool BuildBracket();
    bool ValidateBracket();
    bool AdvanceBracket(int32_t round);
    bool PrepareStage();
    bool UpdateStage();
    bool SetupStageMatch();
    bool RecordStageMatch();
    // The rest of the matchday without display: each game set up, given a
    // result (SeasonRules::ScenarioSetup) and recorded until none is left;
    // stops at the first game it cannot record (those before stay).
    bool PlayOutMatches(bool requireReady, bool quick);
    int32_t Advance(bool apply);
    bool RefreshAwards(bool force);
    bool UpdateLeaders();
    bool UpdateCandidatePools();
    bool BuildStatSelection();
    bool BuildMatchTeams();
    bool ClearMatchTeams();
    bool PrepareLineupBuilder();
    bool ClearLineupBuilder();

private:
    // 1 the league stage, 2 the bracket, 0 none.
    int32_t StageGroup();
    int32_t ChangeToPending();
    int32_t PrepareAfterAdvance();
};
}  // namespace Game
