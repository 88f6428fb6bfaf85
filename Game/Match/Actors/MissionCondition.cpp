#include "Game/Match/Actors/MissionCondition.h"
#include <algorithm>
#include <string>
#include "Game/Data/MatchConditionTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The game mode sub types whose matches count missions.
constexpr int32_t kMissionStoreSubType = 10;
constexpr int32_t kMissionSeasonSubType = 11;

// Batting counters read by the rules.
constexpr int32_t kMissionSacrificeFlies = 2;
constexpr int32_t kMissionSingles = 3;
constexpr int32_t kMissionDoubles = 4;
constexpr int32_t kMissionTriples = 5;
constexpr int32_t kMissionHomeRuns = 6;
constexpr int32_t kMissionBatting7 = 7;
constexpr int32_t kMissionBatting8 = 8;
constexpr int32_t kMissionWalks = 10;
constexpr int32_t kMissionBatting13 = 13;
constexpr int32_t kMissionBatting16 = 16;
// Pitching counters read by the rules.
constexpr int32_t kMissionPitching10 = 10;
constexpr int32_t kMissionPitching13 = 13;
constexpr int32_t kMissionPitching14 = 14;
constexpr int32_t kMissionPitching15 = 15;
// The play-log kind 9064 counts.
constexpr int32_t kMissionLogKind = 4;
// The base occupancy code of loaded bases.
constexpr int32_t kMissionBasesLoaded = 7;

bool MissionMatchRuns()
{
    return MatchContext::get_Controller() != nullptr;
}

bool MissionUserAtBat()
{
    return MissionMatchRuns() && ScriptNotNull(MatchContext::GetBattingTeam())->get_IsUser();
}

bool MissionUserInField()
{
    return MissionMatchRuns() && ScriptNotNull(MatchContext::GetFieldingTeam())->get_IsUser();
}

MatchState* MissionState()
{
    return ScriptNotNull(MatchContext::get_State());
}

BaseRunningLogic* MissionRunning()
{
    return ScriptNotNull(ScriptNotNull(MatchContext::get_Controller())->get_BaseRunning());
}

BatterStatLine* MissionBattingLine(MatchPlayer* player)
{
    if (player == nullptr || player->get_Stats() == nullptr)
        return nullptr;
    return player->get_Stats()->get_Batting();
}

int32_t MissionBattingCounter(MatchPlayer* player, int32_t counter)
{
    BatterStatLine* line = MissionBattingLine(player);
    return line != nullptr ? line->GetStat(counter) : 0;
}

int32_t MissionHits(MatchPlayer* player)
{
    BatterStatLine* line = MissionBattingLine(player);
    return line != nullptr ? line->GetHits() : 0;
}

// Every player of the batting team's batting order, empty entries skipped.
template<class F>
void MissionEachBatter(F visit)
{
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(MatchContext::GetBattingTeam())->get_BattingOrder();
    if (order == nullptr)
        return;
    for (int32_t i = 0; i < order->Length(); ++i)
        if (MatchPlayer* player = (*order)[i])
            visit(player);
}

int32_t MissionSumBattingCounter(int32_t counter)
{
    int32_t sum = 0;
    MissionEachBatter([&](MatchPlayer* player) { sum += MissionBattingCounter(player, counter); });
    return sum;
}

// The current batter of the batting side, or null (an index outside the
// batting order counts as none).
MatchPlayer* MissionCurrentBatter()
{
    MatchTeam* team = ScriptNotNull(MatchContext::GetBattingTeam());
    ScriptingArrayOf<MatchPlayer*>* order = team->get_BattingOrder();
    const int32_t index = team->get_BatterIndex();
    if (order == nullptr || index < 0 || index >= order->Length())
        return nullptr;
    return (*order)[index];
}

FieldMover* MissionMoverOf(MatchPlayer* player)
{
    return player != nullptr ? player->get_Mover() : nullptr;
}

bool MissionMoverOut(MatchPlayer* player)
{
    FieldMover* mover = MissionMoverOf(player);
    return mover != nullptr && mover->get_IsOut();
}

// 8102 to 8105: every starter (stored batting order 8 or less) passes.
template<class F>
int32_t MissionEveryStarter(F passes)
{
    bool all = true;
    MissionEachBatter([&](MatchPlayer* player) {
        PlayerRecord* record = player->get_Record();
        if (!all || record == nullptr || record->m_BattingOrder > 8)
            return;
        if (!passes(player))
            all = false;
    });
    return all ? 1 : 0;
}

// The result group's view of a finished match: the user's sheet, the other
// side's runs, the winner.
struct MissionResultView
{
    TeamStatSheet* userSheet = nullptr;
    bool userFirst = false;
    int32_t firstRuns = 0;
    int32_t secondRuns = 0;
    int32_t userTeamId = 0;

    int32_t OtherRuns() const { return userFirst ? secondRuns : firstRuns; }
    bool UserWon(TeamStatSheet* first, TeamStatSheet* second) const
    {
        int32_t winner = 0;
        if (firstRuns > secondRuns)
            winner = first != nullptr ? first->get_TeamKey() : 0;
        else if (secondRuns > firstRuns)
            winner = second != nullptr ? second->get_TeamKey() : 0;
        return winner != 0 && winner == userTeamId;
    }
};

template<class F>
void MissionEachPitcherLine(TeamStatSheet* sheet, F visit)
{
    ScriptingListOf<PitcherStatLine*>* lines = sheet != nullptr ? sheet->get_Pitchers() : nullptr;
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        if (PitcherStatLine* line = ScriptListGet(lines, i))
            visit(line);
}
}  // namespace

void MissionCondition::Construct(MatchConditionRow* row, int32_t progress)
{
    MatchConditionRule::Construct(row != nullptr ? progress : -1);
    m_ConditionId = row != nullptr ? row->m_ConditionId : -1;
    m_Target = row != nullptr ? row->m_Target : -1;
    m_Armed = -1;
}

MissionCondition* MissionCondition::New(MatchConditionRow* row, int32_t progress)
{
    MissionCondition* condition = ScriptNew<MissionCondition>();
    condition->Construct(row, progress);
    return condition;
}

int32_t MissionCondition::Judge(int32_t matchOver)
{
    if (MissionMatchRuns() && !MatchContext::IsHandlerKindA())
        return kNoChange;
    if (m_ConditionId == -1)
        return kFailed;
    if (IsCountingMatch())
        Count(matchOver != 0);
    return GetStatus(matchOver != 0);
}

int32_t MissionCondition::GetStatus(bool matchOver)
{
    const int32_t settled = matchOver ? kAchieved : MatchCondition::kOpen;
    switch (m_ConditionId)
    {
        // Without a mission row there is nothing to reach: failed, as the
        // step answers too (the progress, -1, would otherwise equal the
        // target, -1).
        case -1:
            return kFailed;
        case 9063:
        case 9064:
        case 9065:
            return m_Value > m_Target ? kFailed : settled;
        case 9060:
        case 9061:
        case 9062:
        case 9100:
        case 9101:
        case 9102:
            return m_Value >= m_Target ? settled : kNoChange;
        default:
            return m_Value >= m_Target ? kAchieved : kNoChange;
    }
}

ScriptingStringPtr MissionCondition::GetConditionName()
{
    return ScriptingStringNew(("Condition" + std::to_string(m_ConditionId)).c_str());
}

ScriptingStringPtr MissionCondition::GetProgressText()
{
    return ScriptingStringNew((std::to_string(m_Value) + "/" + std::to_string(m_Target)).c_str());
}

bool MissionCondition::IsCountingMatch()
{
    const int32_t subType = GameModeState::get_SubType();
    if (subType != kMissionStoreSubType && subType != kMissionSeasonSubType)
        return false;
    // The game mode picks the store's match (10) or the season's next match
    // (11) as its match when it is entered.
    MatchInfo* info = GameModeState::get_MatchInfo();
    return info != nullptr && info->get_MatchType() == 0;
}

MatchResult* MissionCondition::GetMatchResult()
{
    const int32_t subType = GameModeState::get_SubType();
    if (subType != kMissionStoreSubType && subType != kMissionSeasonSubType)
        return nullptr;
    MatchInfo* info = GameModeState::get_MatchInfo();
    return info != nullptr ? info->get_Result() : nullptr;
}

void MissionCondition::Count(bool matchOver)
{
    switch (m_ConditionId)
    {
        case 8001:
            if (MissionUserAtBat())
            {
                int32_t hits = 0;
                MissionEachBatter([&](MatchPlayer* player) { hits += MissionHits(player); });
                m_Value = hits;
            }
            return;
        case 8002:
        case 8003:
        case 8004:
        case 8010:
        case 8030:
        case 8050:
        case 8060:
        case 8070:
            if (MissionUserAtBat())
            {
                int32_t counter = kMissionSingles;
                switch (m_ConditionId)
                {
                    case 8003: counter = kMissionDoubles; break;
                    case 8004: counter = kMissionTriples; break;
                    case 8010: counter = kMissionHomeRuns; break;
                    case 8030: counter = kMissionWalks; break;
                    case 8050: counter = kMissionSacrificeFlies; break;
                    case 8060: counter = kMissionBatting7; break;
                    case 8070: counter = kMissionBatting8; break;
                    default: break;
                }
                m_Value = MissionSumBattingCounter(counter);
            }
            return;
        case 8011:
        case 8012:
        case 8013:
        case 8014:
            if (MissionUserAtBat() && MissionState()->get_SituationCode() == 12 &&
                MissionState()->get_CallCode() == 10 + (m_ConditionId - 8011))
                m_Value += 1;
            return;
        case 8020:
            if (MissionUserAtBat())
            {
                int32_t sum = 0;
                for (int32_t slot = 1; slot <= 3; ++slot)
                    if (FieldMover* mover = MissionRunning()->GetRunnerAtSlot(slot))
                        sum += MissionBattingCounter(mover->get_Player(), kMissionBatting13);
                m_Value = sum;
            }
            return;
        case 8021:
            if (MissionUserAtBat())
            {
                BaseRunningLogic* running = MissionRunning();
                FieldMover* runner = running->GetRunnerAtSlot(3);
                if (runner != nullptr && running->get_StealStarted() && runner->m_Base == 4)
                    m_Value = MissionBattingCounter(runner->get_Player(), kMissionBatting13);
            }
            return;
        case 8040:
            if (MissionUserAtBat())
            {
                MatchState* state = MissionState();
                if (state->get_HitKind() == 100 && !state->get_Foul() && state->get_Contact())
                    m_Value += 1;
            }
            return;
        case 8061:
        case 8062:
        case 8063:
            if (MissionUserAtBat())
            {
                MatchPlayer* batter = MissionCurrentBatter();
                if (batter != nullptr && MissionBattingCounter(batter, kMissionBatting7) > m_ConditionId - 8061)
                    m_Value += 1;
            }
            return;
        case 8071:
            if (MissionMatchRuns())
            {
                MatchTeam* home = ScriptNotNull(MatchContext::GetHomeTeam());
                MatchTeam* away = ScriptNotNull(MatchContext::GetAwayTeam());
                if (!home->get_IsUser() && !away->get_IsUser())
                    return;
                Scoreboard* board = ScriptNotNull(MatchContext::GetScoreboard());
                const bool awayLine = !home->get_IsUser();
                int32_t most = 0;
                for (int32_t inning = 1; inning <= MatchContext::GetInning(); ++inning)
                    most = std::max(most, board->GetInningRuns(inning, awayLine));
                m_Value = most;
            }
            return;
        case 8072:
            if (MissionUserAtBat() && MissionState()->get_SituationCode() == 6 && MatchContext::GetRunsThisHalf() > 0)
                m_Value += 1;
            return;
        case 8073:
        case 8074:
            if (MissionUserAtBat())
            {
                BaseRunningLogic* running = MissionRunning();
                const int32_t occupancy = running->GetBaseState();
                const bool bases = m_ConditionId == 8073 ? occupancy >= 2 : occupancy == kMissionBasesLoaded;
                if (bases && running->CountRunners(3) > 0)
                    m_Value += 1;
            }
            return;
        case 8100:
            if (MissionUserAtBat())
            {
                int32_t cycles = 0;
                MissionEachBatter([&](MatchPlayer* player) {
                    if (MissionBattingCounter(player, kMissionSingles) > 0 && MissionBattingCounter(player, kMissionDoubles) > 0 &&
                        MissionBattingCounter(player, kMissionTriples) > 0 && MissionBattingCounter(player, kMissionHomeRuns) > 0)
                        ++cycles;
                });
                m_Value = cycles;
            }
            return;
        case 8102:
            if (MissionUserAtBat())
                m_Value = MissionEveryStarter([](MatchPlayer* player) { return MissionHits(player) > 0; });
            return;
        case 8103:
            if (MissionUserAtBat())
                m_Value = MissionEveryStarter([](MatchPlayer* player) {
                    BatterStatLine* line = MissionBattingLine(player);
                    return line != nullptr && line->GetOnBase() > 0.0f;
                });
            return;
        case 8104:
            if (MissionUserAtBat())
                m_Value = MissionEveryStarter([](MatchPlayer* player) { return MissionBattingCounter(player, kMissionBatting7) > 0; });
            return;
        case 8105:
            if (MissionUserAtBat())
                m_Value = MissionEveryStarter([](MatchPlayer* player) { return MissionBattingCounter(player, kMissionBatting8) > 0; });
            return;
        case 9001:
            if (MissionUserInField())
            {
                int32_t sum = 0;
                ScriptingArrayOf<MatchPlayer*>* staff = ScriptNotNull(MatchContext::GetFieldingTeam())->get_PitchingStaff();
                for (int32_t i = 0; staff != nullptr && i < staff->Length(); ++i)
                {
                    MatchPlayer* pitcher = (*staff)[i];
                    PlayerMatchStats* stats = pitcher != nullptr ? pitcher->get_Stats() : nullptr;
                    if (stats != nullptr && stats->get_Pitching() != nullptr && stats->HasPitched())
                        sum += stats->get_Pitching()->GetStat(kMissionPitching10);
                }
                m_Value = sum;
            }
            return;
        case 9002:
        case 9003:
            if (MissionUserInField() && MissionState()->get_SituationCode() == 5 &&
                MissionState()->get_Swung() == (m_ConditionId == 9003))
                m_Value += 1;
            return;
        case 9004:
            if (MissionUserInField())
            {
                MatchState* state = MissionState();
                if (state->get_Strikes() == 2 && state->get_Balls() == 3 && state->get_SituationCode() == 5)
                    m_Value += 1;
            }
            return;
        case 9010:
        case 9011:
        case 9012:
            if (MissionUserInField())
            {
                const int32_t code = MissionRunning()->get_PlayCode();
                const int32_t low = m_ConditionId == 9012 ? 4 : 1;
                const int32_t high = m_ConditionId == 9011 ? 3 : 6;
                MatchPlayer* batter = code >= low && code <= high ? MissionCurrentBatter() : nullptr;
                if (batter != nullptr && MissionMoverOut(batter))
                    m_Value += 1;
            }
            return;
        case 9020:
            if (MissionUserInField())
            {
                BaseRunningLogic* running = MissionRunning();
                const int32_t code = running->get_PlayCode();
                if (code != 7 && code != 8)
                    return;
                for (int32_t slot = 0; slot <= 3; ++slot)
                {
                    FieldMover* runner = running->GetRunnerAtSlot(slot);
                    if (runner != nullptr && runner->get_IsOut())
                    {
                        m_Value += 1;
                        return;
                    }
                }
            }
            return;
        case 9030:
            if (MissionUserInField())
            {
                MatchState* state = MissionState();
                for (int32_t position = 11; position <= 13; ++position)
                {
                    FieldMover* runner = MissionMoverOf(MatchContext::GetPlayerAtPosition(position));
                    if (runner == nullptr || state->get_Contact() || state->get_SituationCode() == 3)
                        continue;
                    if (runner->m_Forced && state->get_SituationCode() == 4)
                        continue;
                    StealOrders* orders = state->get_Steals();
                    if (orders == nullptr || !orders->GetGo(position - 10))
                        continue;
                    if (state->get_Outs() >= 3 && !runner->get_IsOut())
                        continue;
                    m_Value += 1;
                }
            }
            return;
        case 9031:
            if (MissionUserInField())
            {
                MatchState* state = MissionState();
                if (state->get_PickoffBase() != 5)
                    return;
                for (int32_t position = 11; position <= 13; ++position)
                {
                    FieldMover* runner = MissionMoverOf(MatchContext::GetPlayerAtPosition(position));
                    if (runner == nullptr || !runner->get_IsOut())
                        continue;
                    const bool counts = state->get_Contact() ? !runner->m_Forced : runner->m_Base > position - 10;
                    if (counts)
                        m_Value += 1;
                }
            }
            return;
        case 9050:
        case 9051:
        case 9052:
            if (MissionUserInField())
            {
                if (m_Armed != 1)
                {
                    const bool loaded = MissionRunning()->GetBaseState() == kMissionBasesLoaded;
                    const int32_t outs = MatchContext::GetOuts();
                    if (loaded && (m_ConditionId == 9050 || (m_ConditionId == 9051 && outs == 0) || (m_ConditionId == 9052 && outs == 2)))
                        m_Armed = 1;
                }
                else if (MatchContext::GetOuts() == 3 && MatchContext::GetRunsThisHalf() == 0)
                    m_Value += 1;
            }
            return;
        default:
            CountResult(matchOver);
            return;
    }
}

void MissionCondition::CountResult(bool matchOver)
{
    switch (m_ConditionId)
    {
        case 9060:
        case 9061:
        case 9062:
        case 9063:
        case 9064:
        case 9065:
        case 9100:
        case 9101:
        case 9102:
            break;
        default:
            // 8015, 8101, 9005 to 9009, 9032, 9040 and ids without a rule.
            return;
    }
    if (!matchOver)
        return;
    MatchResult* result = GetMatchResult();
    if (result == nullptr)
        return;
    TeamStatSheet* first = result->GetSideSheet(0);
    TeamStatSheet* second = result->GetSideSheet(1);
    MissionResultView view;
    view.userTeamId = s_MyTeamId != nullptr ? s_MyTeamId() : 0;
    view.userFirst = first != nullptr && first->get_TeamKey() == view.userTeamId;
    view.userSheet = view.userFirst ? first : second;
    view.firstRuns = result->HasScoreboard() ? result->AwayRuns() : 0;
    view.secondRuns = result->HasScoreboard() ? result->HomeRuns() : 0;

    switch (m_ConditionId)
    {
        case 9060:
            MissionEachPitcherLine(view.userSheet, [&](PitcherStatLine* line) {
                if (line->GetStat(kMissionPitching13) > 0)
                    m_Value = 1;
            });
            return;
        case 9061:
        case 9062:
        {
            m_Value = 0;
            ScriptingListOf<PitcherStatLine*>* lines = view.userSheet != nullptr ? view.userSheet->get_Pitchers() : nullptr;
            if (ScriptListCount(lines) == 1 && ScriptListGet(lines, 0) != nullptr)
                m_Value = ScriptListGet(lines, 0)->GetStat(m_ConditionId == 9061 ? kMissionPitching14 : kMissionPitching15);
            return;
        }
        case 9063:
        case 9065:
            m_Value = view.OtherRuns();
            return;
        case 9064:
        {
            const int32_t side = view.userFirst ? 1 : 0;
            int32_t count = 0;
            PlayLog* log = result->get_PlayLog();
            for (int32_t i = 0; log != nullptr && i < log->get_Count(); ++i)
            {
                PlayLogEvent* entry = log->GetAt(i);
                if (entry != nullptr && entry->get_Type() == kMissionLogKind && entry->get_Half() == side)
                    ++count;
            }
            m_Value = count;
            return;
        }
        case 9100:
            if (view.UserWon(first, second))
                m_Value = 1;
            return;
        case 9101:
        {
            int32_t count = 0;
            ScriptingListOf<BatterStatLine*>* lines = view.userSheet != nullptr ? view.userSheet->get_Batters() : nullptr;
            for (int32_t i = 0; i < ScriptListCount(lines); ++i)
                if (BatterStatLine* line = ScriptListGet(lines, i); line != nullptr && line->GetStat(kMissionBatting16) > 0)
                    ++count;
            m_Value = count;
            return;
        }
        case 9102:
            if (view.UserWon(first, second) && result->get_ExtraValue() > 0)
                m_Value = 1;
            return;
        default:
            return;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionCondition, Game::MatchConditionRule, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionCondition");
NUVEX_SCRIPT_FIELD(Game::MissionCondition, m_ConditionId);
NUVEX_SCRIPT_FIELD(Game::MissionCondition, m_Target);
NUVEX_SCRIPT_FIELD(Game::MissionCondition, m_Armed);
NUVEX_SCRIPT_METHOD(Game::MissionCondition, GetStatus);
NUVEX_SCRIPT_METHOD(Game::MissionCondition, IsCountingMatch);
NUVEX_SCRIPT_METHOD(Game::MissionCondition, GetMatchResult);
