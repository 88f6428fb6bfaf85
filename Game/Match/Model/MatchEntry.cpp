#include "Game/Match/Model/MatchEntry.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// A packed line-score value: the inning in the low 16 bits, its runs in
// the high 16 bits; below this there are no runs.
constexpr uint32_t kEntryRunsUnit = 65536u;
constexpr int32_t kEntryLineupSlots = 9;
constexpr int32_t kEntryBatterErrorCounter = 14;
constexpr int32_t kEntryPitcherErrorCounter = 17;
constexpr int32_t kEntryFirstPitcherCode = 10;
constexpr int32_t kEntryLaterPitcherCode = 11;
// A player entry's pitch code up to this value means "has not pitched".
constexpr int32_t kEntryNoPitchCode = 4;
// The play states a restored match goes on from.
constexpr int32_t kEntryGameOverState = 35;
constexpr int32_t kEntryHalfOverState = 31;
constexpr int32_t kEntryAtBatState = 16;
constexpr int32_t kEntryPlayState = 3;

// Every runs-carrying value of a side's line score: the scoreboard's
// inning, then the runs added to the side.
void EntryApplyLineScore(Scoreboard* board, MatchEntrySide* side, bool home)
{
    ScriptingListOf<int32_t>* values = ScriptNotNull(side)->m_PackedLineScore;
    const int32_t count = ScriptListCount(values);
    for (int32_t i = 0; i < count; ++i)
    {
        const uint32_t value = static_cast<uint32_t>(ScriptListGet(values, i));
        if (value < kEntryRunsUnit)
            continue;
        board->SetInning(static_cast<int32_t>(value & 0xFFFFu));
        board->AddRuns(static_cast<int32_t>(value >> 16), home);
    }
}

MatchEntryPlayer* EntryFindById(MatchEntrySide* side, int32_t playerId)
{
    ScriptingListOf<MatchEntryPlayer*>* players = side->m_Players;
    const int32_t count = ScriptListCount(players);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryPlayer* entry = ScriptListGet(players, i);
        if (entry != nullptr && entry->m_PlayerId == playerId)
            return entry;
    }
    return nullptr;
}

MatchEntryPlayer* EntryFindBySlot(MatchEntrySide* side, int32_t slot, int32_t sub)
{
    ScriptingListOf<MatchEntryPlayer*>* players = side->m_Players;
    const int32_t count = ScriptListCount(players);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryPlayer* entry = ScriptListGet(players, i);
        if (entry != nullptr && entry->m_BattingSlot == slot && entry->m_BattingSub == sub)
            return entry;
    }
    return nullptr;
}

MatchEntryPlayer* EntryFindByOrder(MatchEntrySide* side, int32_t order)
{
    ScriptingListOf<MatchEntryPlayer*>* players = side->m_Players;
    const int32_t count = ScriptListCount(players);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryPlayer* entry = ScriptListGet(players, i);
        if (entry != nullptr && entry->m_PitchingOrder == order)
            return entry;
    }
    return nullptr;
}

// Walks a side's counter list, looking the player up again only when the
// id differs from the previous entry's; visit gets the (possibly null)
// player with each counter.
template<class Find, class Visit>
void EntryEachCounter(ScriptingListOf<MatchEntryCounter*>* counters, Find find, Visit visit)
{
    const int32_t count = ScriptListCount(counters);
    bool looked = false;
    int32_t lastId = 0;
    decltype(find(0)) found = nullptr;
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryCounter* counter = ScriptNotNull(ScriptListGet(counters, i));
        if (!looked || counter->m_PlayerId != lastId)
        {
            found = find(counter->m_PlayerId);
            lastId = counter->m_PlayerId;
            looked = true;
        }
        visit(found, counter);
    }
}

void EntryRestoreLineup(MatchTeam* team, MatchEntrySide* side)
{
    ScriptingListOf<ScriptingObject*>* substitutions = side->m_Substitutions;
    const int32_t count = ScriptListCount(substitutions);
    for (int32_t i = 0; i < count; ++i)
    {
        SubstitutionPair* pair = ScriptNotNull(ScriptCast<SubstitutionPair>(ScriptListGet(substitutions, i)));
        team->Substitute(pair->m_PlayerOutId, pair->m_PlayerInId);
    }
    MatchPlayer* pitcher = ScriptNotNull(team->GetPitcher());
    // The two pitcher values the server keeps as one.
    pitcher->m_Fatigue = side->m_PitcherValue;
    pitcher->m_FatigueLoad = side->m_PitcherValue;
    team->SetBatterIndex(side->m_BatterIndex);
}

void EntryRestoreKeyedRecords(MatchTeam* team, MatchEntrySide* side)
{
    ScriptingListOf<MatchEntryKeyedRecord*>* records = side->m_KeyedRecords;
    const int32_t count = ScriptListCount(records);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryKeyedRecord* record = ScriptNotNull(ScriptListGet(records, i));
        MatchPlayer* player = team->FindPlayer(record->m_Key);
        if (player != nullptr && player->m_Stats != nullptr)
            player->m_Stats->ApplyKeyed(record);
    }
}

// The counters of a side go to the lines of the players' match records.
void EntryRestoreCounters(MatchTeam* team, MatchEntrySide* side, int32_t sideIndex)
{
    EntryEachCounter(side->m_BatterCounters, [team](int32_t id) { return team->FindBatter(id); },
        [sideIndex](MatchPlayer* player, MatchEntryCounter* counter) {
            PlayerMatchStats* record = PitchingDecisions::RecordOf(player, sideIndex);
            if (record != nullptr && record->m_Batting != nullptr)
                record->m_Batting->SetFromServer(counter->m_Counter, counter->m_Value);
        });
    EntryEachCounter(side->m_PitcherCounters, [team](int32_t id) { return team->FindPitcher(id); },
        [sideIndex](MatchPlayer* player, MatchEntryCounter* counter) {
            PlayerMatchStats* record = PitchingDecisions::RecordOf(player, sideIndex);
            if (record != nullptr && record->m_Pitching != nullptr)
                record->m_Pitching->SetFromServer(counter->m_Counter, counter->m_Value);
        });
    // The extra counters may be absent.
    if (side->m_ExtraCounters == nullptr)
        return;
    EntryEachCounter(side->m_ExtraCounters, [team](int32_t id) { return team->FindPlayer(id); },
        [](MatchPlayer* player, MatchEntryCounter* counter) {
            if (player != nullptr && player->m_Stats != nullptr)
                player->m_Stats->SetExtra(counter->m_Counter, counter->m_Value);
        });
}

void EntryResetTeamPlayers(DefenseGroup* defense, MatchTeam* team)
{
    ScriptingArrayOf<MatchPlayer*>* lists[2] = {team->get_BattingOrder(), team->get_PitchingStaff()};
    for (ScriptingArrayOf<MatchPlayer*>* list : lists)
    {
        for (int32_t i = 0; list != nullptr && i < list->Length(); ++i)
        {
            if (MatchPlayer* player = (*list)[i])
                defense->ResetPlayer(player);
        }
    }
}

// A copy of every counter and batted ball of both sides: the match goes on
// counting in its own table.
SprayChart* EntryCopySpray(SprayChart* source)
{
    SprayChart* copy = ScriptNew<SprayChart>();
    for (int32_t side = 0; side < 2; ++side)
    {
        SpraySide* from = ScriptNotNull(source->GetSide(side));
        SpraySide* to = copy->GetSide(side);
        for (int32_t index = 0; index < SpraySide::kCounterCount; ++index)
            (*to->m_Counters)[index] = from->GetCounter(index);
        const int32_t balls = ScriptListCount(from->m_Entries);
        for (int32_t i = 0; i < balls; ++i)
            ScriptListAdd(to->m_Entries, ScriptListGet(from->m_Entries, i));
    }
    return copy;
}

void EntryFillTotals(ScoreTotals* totals, MatchEntrySide* side)
{
    totals->m_Hits = side->m_TotalsHits;
    totals->m_WalksAndHitBatters = side->m_TotalsWalksAndHitBatters;
    totals->m_Errors = side->m_TotalsErrors;
}

// The side's totals from its sheet; false when the sheet has no batting or
// no pitching lines.
bool EntryTotalsFromSheet(ScoreTotals* totals, TeamStatSheet* sheet)
{
    BatterStatLine* batting = sheet->SumBatters();
    PitcherStatLine* pitching = sheet->SumPitchers();
    if (batting == nullptr || pitching == nullptr)
        return false;
    totals->m_Hits = batting->GetHits();
    totals->m_WalksAndHitBatters = batting->get_WalksAndHbp();
    totals->m_Errors = batting->GetStat(kEntryBatterErrorCounter) + pitching->GetStat(kEntryPitcherErrorCounter);
    return true;
}
}  // namespace

void MatchEntryCounter::Construct(int32_t playerId, int32_t counter, int32_t value)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_Counter = counter;
    m_Value = value;
}

void MatchEntrySide::Construct()
{
    ScriptingObject::Construct();
    m_PackedLineScore = ScriptListNew<int32_t>(kLineScoreCapacity);
}

int32_t MatchEntrySide::TotalRuns()
{
    int32_t runs = 0;
    const int32_t count = ScriptListCount(m_PackedLineScore);
    for (int32_t i = 0; i < count; ++i)
        runs += static_cast<int32_t>(static_cast<uint32_t>(ScriptListGet(m_PackedLineScore, i)) >> 16);
    return runs;
}

void MatchEntry::Construct()
{
    ScriptingObject::Construct();
    m_AwaySide = ScriptNew<MatchEntrySide>();
    m_HomeSide = ScriptNew<MatchEntrySide>();
    m_RunnerOnFirst = MatchEntryRunner{0, 0};
    m_RunnerOnSecond = MatchEntryRunner{0, 0};
    m_RunnerOnThird = MatchEntryRunner{0, 0};
    m_NumberedValues = ScriptNewArray<int32_t>(kNumberedValues);
    m_ValuePairs = ScriptNewArray<int32_t>(kValuePairs * 2);
    m_TrailingInts = ScriptNewArray<int32_t>(kTrailingInts);
}

int32_t MatchEntry::GetNumberedValue(int32_t n)
{
    return n >= 1 && n <= kNumberedValues && m_NumberedValues != nullptr ? (*m_NumberedValues)[n - 1] : 0;
}

void MatchEntry::SetNumberedValue(int32_t n, int32_t value)
{
    if (n >= 1 && n <= kNumberedValues && m_NumberedValues != nullptr)
        (*m_NumberedValues)[n - 1] = value;
}

bool MatchEntry::ApplyTo(MatchController* controller, bool quick)
{
    ScriptNotNull(controller);
    PitchingDecisions::ResetCurrent();
    MatchTeam* away = ScriptNotNull(controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(controller->m_HomeTeam);
    MatchEntrySide* awaySide = ScriptNotNull(m_AwaySide);
    MatchEntrySide* homeSide = ScriptNotNull(m_HomeSide);

    EntryRestoreLineup(away, awaySide);
    EntryRestoreLineup(home, homeSide);
    EntryRestoreKeyedRecords(away, awaySide);
    EntryRestoreKeyedRecords(home, homeSide);

    if (!m_Completed)
    {
        EntryRestoreCounters(away, awaySide, 0);
        EntryRestoreCounters(home, homeSide, 1);

        // Score and count.
        MatchState* state = ScriptNotNull(controller->m_State);
        Scoreboard* board = ScriptNotNull(state->m_Scoreboard);
        EntryApplyLineScore(board, awaySide, false);
        EntryApplyLineScore(board, homeSide, true);
        board->SetInning(m_Inning);
        board->SetHalf(m_Half);
        state->m_Outs = m_Outs;
        state->m_Balls = state->m_CountRule == 1 ? 3 : m_Balls;
        state->m_Strikes = state->m_CountRule == 1 ? 2 : m_Strikes;
        controller->PrepareHalfInning(0, quick);
        if (!quick)
        {
            ScriptNotNull(controller->m_Running)->ClearRunners();
            DefenseGroup* defense = ScriptNotNull(controller->m_Defense);
            defense->ResetPositions();
            EntryResetTeamPlayers(defense, ScriptNotNull(controller->GetBattingTeam()));
            EntryResetTeamPlayers(defense, ScriptNotNull(controller->GetFieldingTeam()));
            defense->TakeFieldingPositions();
            defense->TakeBasePositions();
            ScriptNotNull(controller->m_Fielders)->Reset();
        }

        // Runners, each linked to the pitcher responsible for him.
        const MatchEntryRunner runners[3] = {m_RunnerOnFirst, m_RunnerOnSecond, m_RunnerOnThird};
        MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
        MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
        for (int32_t base = 0; base < 3; ++base)
        {
            if (runners[base].m_RunnerId <= 0)
                continue;
            ScriptNotNull(controller->m_Defense)->PlaceRunner(11 + base, runners[base].m_RunnerId);
            if (MatchPlayer* runner = batting->FindBatter(runners[base].m_RunnerId))
            {
                if (MatchPlayer* pitcher = fielding->FindPitcher(runners[base].m_PitcherId))
                    PitchingDecisions::LinkRecords(runner, pitcher);
            }
        }

        // Play log.
        PlayLog* plays = ScriptNotNull(controller->m_Plays);
        const int32_t events = m_Plays != nullptr ? m_Plays->get_Count() : 0;
        for (int32_t i = 0; i < events; ++i)
            plays->Add(m_Plays->GetAt(i));
        if (controller->m_ModeRecords != nullptr)
            controller->m_ModeRecords->ResetAfterReport();

        if (!quick && m_MatchType != 3 && m_SideTable != nullptr)
            controller->m_Spray = EntryCopySpray(m_SideTable);

        // Decisions. The staffs' records carry the lines restored above, so
        // only the staffs' decision state starts afresh (Restore sets the
        // save requirements); clearing the records would lose the counters.
        PitchingDecisions* decisions = ScriptNotNull(controller->m_Decisions);
        decisions->Restore(m_WinningPitcher, m_LosingPitcher, m_SavingPitcher, homeSide->m_SaveRequirement, awaySide->m_SaveRequirement);
        if (controller->m_ModeRecords != nullptr)
            controller->m_ModeRecords->ResetAfterReport();

        // The state the match goes on from, at the next fixed step.
        int32_t next = kEntryPlayState;
        if (state->IsGameOver())
            next = kEntryGameOverState;
        else if (m_Outs > 2)
            next = kEntryHalfOverState;
        else if (m_ResumeAtBat)
            next = kEntryAtBatState;
        controller->ChangeState(next, false);
    }

    ScriptNotNull(MatchContext::get_Info());
    PitchCycleSteps::get_Current()->ApplyModifiers(controller);
    return true;
}

bool MatchEntry::IsOver()
{
    const int32_t away = ScriptNotNull(m_AwaySide)->TotalRuns();
    const int32_t home = ScriptNotNull(m_HomeSide)->TotalRuns();
    if (m_Inning <= 8)
        return false;
    if (m_Half == 0)
        return away < home && m_Outs > 2;
    return away < home || (away != home && m_Outs > 2);
}

bool MatchEntry::FillResult(MatchInfo* info)
{
    MatchResult* result = ScriptNotNull(info)->m_Result;
    if (result == nullptr)
        return false;
    result->Clear();
    MatchEntrySide* awaySide = ScriptNotNull(m_AwaySide);
    MatchEntrySide* homeSide = ScriptNotNull(m_HomeSide);

    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, GameSettings::MaxInnings);
    result->m_Scoreboard = board;
    EntryFillTotals(board->m_AwayTotals, awaySide);
    EntryApplyLineScore(board, awaySide, false);
    EntryFillTotals(board->m_HomeTotals, homeSide);
    EntryApplyLineScore(board, homeSide, true);
    board->SetInning(m_Inning);
    board->SetHalf(m_Half);

    // A side without a sheet leaves the rest of the sheets undone.
    TeamStatSheet* sheet = nullptr;
    if (BuildStatSheet(sheet, awaySide))
    {
        result->m_AwaySheet = sheet;
        EntryTotalsFromSheet(board->m_AwayTotals, sheet);
        if (BuildStatSheet(sheet, homeSide))
        {
            result->m_HomeSheet = sheet;
            EntryTotalsFromSheet(board->m_HomeTotals, sheet);
        }
    }

    result->m_WinningPitcher = m_WinningPitcher;
    result->m_LosingPitcher = m_LosingPitcher;
    result->m_SavingPitcher = m_SavingPitcher;
    if (m_Plays == nullptr)
        return false;
    result->m_PlayLog = m_Plays;
    return true;
}

void MatchEntry::NormalizePlayers(MatchEntrySide* side)
{
    ScriptingListOf<MatchEntryPlayer*>* players = ScriptNotNull(side)->m_Players;
    const int32_t count = ScriptListCount(players);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchEntryPlayer* entry = ScriptNotNull(ScriptListGet(players, i));
        if (entry->m_BattingSlot <= 8)
            entry->m_BattingSub = 1;
        if (entry->m_PitchCode <= kEntryNoPitchCode)
            entry->m_PitchingOrder = 0;
    }
    ScriptingListOf<ScriptingObject*>* substitutions = side->m_Substitutions;
    const int32_t pairs = ScriptListCount(substitutions);
    for (int32_t i = 0; i < pairs; ++i)
    {
        SubstitutionPair* pair = ScriptNotNull(ScriptCast<SubstitutionPair>(ScriptListGet(substitutions, i)));
        MatchEntryPlayer* incoming = EntryFindById(side, pair->m_PlayerInId);
        MatchEntryPlayer* outgoing = EntryFindById(side, pair->m_PlayerOutId);
        if (incoming == nullptr || outgoing == nullptr)
            continue;
        if (outgoing->m_BattingSub <= 0)
        {
            // A player who never batted left the game as pitcher.
            if (outgoing->m_PitchingOrder == 0)
                outgoing->m_PitchingOrder = 1;
        }
        else if (incoming->m_BattingSub == 0)
        {
            incoming->m_PositionCode = outgoing->m_PositionCode;
            incoming->m_BattingSlot = outgoing->m_BattingSlot;
            incoming->m_BattingSub = outgoing->m_BattingSub + 1;
        }
        if (outgoing->m_PitchingOrder > 0 && incoming->m_PitchingOrder == 0)
        {
            incoming->m_PitchValue = outgoing->m_PitchValue;
            incoming->m_PitchingOrder = outgoing->m_PitchingOrder + 1;
        }
    }
}

bool MatchEntry::BuildStatSheet(TeamStatSheet*& sheet, MatchEntrySide* side)
{
    ScriptNotNull(side);
    sheet = MatchNew<TeamStatSheet>(side->m_SheetKey, side->m_TeamKey, side->m_ExtraCounters != nullptr);
    if (side->m_Players == nullptr)
        return false;
    NormalizePlayers(side);
    const int32_t teamKey = side->m_TeamKey;

    for (int32_t slot = 0; slot < kEntryLineupSlots; ++slot)
    {
        for (int32_t sub = 1;; ++sub)
        {
            MatchEntryPlayer* entry = EntryFindBySlot(side, slot, sub);
            if (entry == nullptr)
                break;
            BatterStatLine* line = sheet->AddBatter(entry->m_InstanceId, entry->m_PlayerId, teamKey);
            line->SetLineupEntry(static_cast<uint8_t>(slot), static_cast<uint8_t>(sub));
            line->SetPositionCode(static_cast<uint8_t>(entry->m_PositionCode));
        }
    }
    for (int32_t order = 1;; ++order)
    {
        MatchEntryPlayer* entry = EntryFindByOrder(side, order);
        if (entry == nullptr)
            break;
        PitcherStatLine* line = sheet->AddPitcher(entry->m_InstanceId, entry->m_PlayerId, teamKey);
        line->SetOrder(static_cast<uint8_t>(order));
        line->SetPositionCode(static_cast<uint8_t>(order == 1 ? kEntryFirstPitcherCode : kEntryLaterPitcherCode));
    }

    TeamStatSheet* target = sheet;
    EntryEachCounter(side->m_BatterCounters, [target](int32_t id) { return target->FindBatter(id); },
        [](BatterStatLine* line, MatchEntryCounter* counter) {
            if (line != nullptr)
                line->SetFromServer(counter->m_Counter, counter->m_Value);
        });

    // A pitcher counter of a player without a line adds his line (as a first
    // pitcher) instead of being set; his next counter finds the new line.
    ScriptingListOf<MatchEntryCounter*>* pitcherCounters = side->m_PitcherCounters;
    PitcherStatLine* line = nullptr;
    bool looked = false;
    int32_t lastId = 0;
    for (int32_t i = 0; i < ScriptListCount(pitcherCounters); ++i)
    {
        MatchEntryCounter* counter = ScriptNotNull(ScriptListGet(pitcherCounters, i));
        if (!looked || counter->m_PlayerId != lastId)
        {
            line = sheet->FindPitcher(counter->m_PlayerId);
            lastId = counter->m_PlayerId;
            looked = true;
        }
        if (line != nullptr)
        {
            line->SetFromServer(counter->m_Counter, counter->m_Value);
            continue;
        }
        if (MatchEntryPlayer* entry = EntryFindById(side, counter->m_PlayerId))
        {
            line = sheet->AddPitcher(entry->m_InstanceId, entry->m_PlayerId, teamKey);
            line->SetOrder(1);
            line->SetPositionCode(static_cast<uint8_t>(kEntryFirstPitcherCode));
        }
    }

    if (side->m_ExtraCounters != nullptr)
    {
        const int32_t count = ScriptListCount(side->m_Players);
        for (int32_t i = 0; i < count; ++i)
        {
            MatchEntryPlayer* entry = ScriptNotNull(ScriptListGet(side->m_Players, i));
            sheet->AddExtra(MatchNew<StatSheetExtra>(entry->m_InstanceId, entry->m_PlayerId, false), false);
        }
        EntryEachCounter(side->m_ExtraCounters, [target](int32_t id) { return target->FindExtra(id); },
            [](StatSheetExtra* extra, MatchEntryCounter* counter) {
                if (extra != nullptr)
                    extra->Set(counter->m_Counter, counter->m_Value);
            });
    }
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchEntryPlayer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntryPlayer");
NUVEX_SCRIPT_LIST(Game::MatchEntryPlayer*);
NUVEX_SCRIPT_CLASS(Game::MatchEntryCounter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntryCounter");
NUVEX_SCRIPT_LIST(Game::MatchEntryCounter*);
NUVEX_SCRIPT_CLASS(Game::MatchEntryKeyedRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntryKeyedRecord");
NUVEX_SCRIPT_LIST(Game::MatchEntryKeyedRecord*);
NUVEX_SCRIPT_STRUCT(Game::MatchEntryRunner, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntryRunner");
NUVEX_SCRIPT_FIELD(Game::MatchEntryRunner, m_RunnerId);
NUVEX_SCRIPT_FIELD(Game::MatchEntryRunner, m_PitcherId);
NUVEX_SCRIPT_CLASS(Game::MatchEntrySide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntrySide");
NUVEX_SCRIPT_CLASS(Game::MatchEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntry");
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_EntryKey);
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_MatchType);
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_NumberedValues);
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_Flag);
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_ValuePairs);
NUVEX_SCRIPT_FIELD(Game::MatchEntry, m_TrailingInts);
