#include "Game/Match/Model/PitchingDecisions.h"
#include <cstdlib>
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
MatchController* DecisionsController()
{
    return ScriptNotNull(PitchingDecisions::s_Controller);
}

MatchState* DecisionsState()
{
    return ScriptNotNull(DecisionsController()->m_State);
}

int32_t DecisionsOuts(PlayerMatchStats* record)
{
    return record->GetPitching(PitcherStat::Outs);
}

int32_t DecisionsEarnedRuns(PlayerMatchStats* record)
{
    return record->GetPitching(PitcherStat::EarnedRuns);
}

// The save requirement of a margin: 1 for 1 or 2 runs, 3 for 3 runs, 0 for
// a margin that is no save situation.
int32_t DecisionsRequirementOfMargin(int32_t margin)
{
    if (margin == 1 || margin == 2)
        return 1;
    if (margin == 3)
        return 3;
    return 0;
}

// The side now batting (0 away in the top half, 1 home in the bottom).
int32_t DecisionsBattingSide()
{
    return PitchingDecisions::Half() == 0 ? 0 : 1;
}

// The player's record: his own stats, else his entry in the batting side's
// staff (or the fielding side's); null without a player, a match or its
// decisions.
PlayerMatchStats* DecisionsRecordOf(MatchPlayer* player, bool battingSide)
{
    MatchController* controller = PitchingDecisions::s_Controller;
    if (player == nullptr || controller == nullptr || controller->m_Decisions == nullptr)
        return nullptr;
    const int32_t side = battingSide ? DecisionsBattingSide() : 1 - DecisionsBattingSide();
    return PitchingDecisions::RecordOf(player, side);
}

PlayerMatchStats* DecisionsBatterRecord(MatchPlayer* player)
{
    return DecisionsRecordOf(player, true);
}

PlayerMatchStats* DecisionsFielderRecord(MatchPlayer* player)
{
    return DecisionsRecordOf(player, false);
}

// The side whose team holds the player (its batting order, pitcher or
// current batter); otherwise the side whose staff knows his id, the away
// side first; -1 when neither does.
int32_t DecisionsSideOf(MatchPlayer* player)
{
    MatchController* controller = DecisionsController();
    MatchTeam* teams[2] = {controller->m_AwayTeam, controller->m_HomeTeam};
    for (int32_t side = 0; side < 2; ++side)
    {
        MatchTeam* team = teams[side];
        if (team == nullptr)
            continue;
        MatchPlayer* pitcher = nullptr;
        if (team->m_Positions != nullptr && team->m_Positions->TryGetValue(1, pitcher) && pitcher == player)
            return side;
        ScriptingArrayOf<MatchPlayer*>* lists[2] = {team->m_BattingOrder, team->m_PitchingStaff};
        for (ScriptingArrayOf<MatchPlayer*>* list : lists)
        {
            for (int32_t i = 0; list != nullptr && i < list->Length(); ++i)
                if ((*list)[i] == player)
                    return side;
        }
    }
    for (int32_t side = 0; side < 2; ++side)
        if (PitchingDecisions::FindRecord(player->get_PlayerId(), side) != nullptr)
            return side;
    return -1;
}

void DecisionsAddCurrent(PitcherStat stat)
{
    PitchingDecisions::get_CurrentPitcherLine()->Add(static_cast<int32_t>(stat), 1);
}
}  // namespace

// ---------------------------------------------------------------------------
// Life of the record
// ---------------------------------------------------------------------------

void PitchingDecisions::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    s_Controller = controller;
    m_Lead = kTied;
}

void PitchingDecisions::Init()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    Scoreboard* board = ScriptNotNull(ScriptNotNull(controller->m_State)->m_Scoreboard);
    m_AwayStaff = ScriptNew<PitchingStaff>();
    m_AwayStaff->Init(controller->m_AwayTeam, board->m_AwayTotals);
    m_HomeStaff = ScriptNew<PitchingStaff>();
    m_HomeStaff->Init(controller->m_HomeTeam, board->m_HomeTotals);
    m_Lead = kTied;
    ClearCandidates();
}

void PitchingDecisions::ClearCandidates()
{
    m_WinningCandidate = nullptr;
    m_LosingCandidate = nullptr;
    m_SaveCandidate = nullptr;
}

void PitchingDecisions::ResetState()
{
    m_Lead = kTied;
    ClearCandidates();
    ScriptNotNull(m_AwayStaff)->Reset();
    ScriptNotNull(m_HomeStaff)->Reset();
}

void PitchingDecisions::Reset()
{
    m_Lead = kTied;
    ClearCandidates();
    s_CurrentPitcherLine = nullptr;
    MatchController* controller = ScriptNotNull(m_Controller);
    ScriptNotNull(m_AwayStaff)->ReInit(controller->m_AwayTeam);
    ScriptNotNull(m_HomeStaff)->ReInit(controller->m_HomeTeam);
}

void PitchingDecisions::Release()
{
    ClearCandidates();
    if (m_AwayStaff != nullptr)
        m_AwayStaff->Release();
    if (m_HomeStaff != nullptr)
        m_HomeStaff->Release();
    m_AwayStaff = nullptr;
    m_HomeStaff = nullptr;
    s_Controller = nullptr;
}

int32_t PitchingDecisions::WinningPitcherId()
{
    return m_WinningCandidate != nullptr ? m_WinningCandidate->m_PlayerId : 0;
}

int32_t PitchingDecisions::LosingPitcherId()
{
    return m_LosingCandidate != nullptr ? m_LosingCandidate->m_PlayerId : 0;
}

int32_t PitchingDecisions::SavingPitcherId()
{
    return m_SaveCandidate != nullptr ? m_SaveCandidate->m_PlayerId : 0;
}

PitchingStaff* PitchingDecisions::LeadingStaff(int32_t lead)
{
    return lead == kHomeLeads ? m_HomeStaff : m_AwayStaff;
}

PitchingStaff* PitchingDecisions::TrailingStaff(int32_t lead)
{
    return lead == kHomeLeads ? m_AwayStaff : m_HomeStaff;
}

int32_t PitchingDecisions::LongReliefLimit()
{
    return GameIntConstants::Get(kLongReliefLimitConstant);
}

bool PitchingDecisions::IsLongReliever(PlayerMatchStats* record)
{
    return DecisionsOuts(record) > kLongReliefOuts && DecisionsEarnedRuns(record) <= LongReliefLimit();
}

void PitchingDecisions::ClearHolds(PlayerMatchStats* record)
{
    if (record->GetPitching(PitcherStat::Holds) > 0)
        record->SetPitching(PitcherStat::Holds, 0);
}

// ---------------------------------------------------------------------------
// The decisions
// ---------------------------------------------------------------------------

void PitchingDecisions::UpdateDecisions()
{
    const int32_t lead = ComputeLead();
    const int32_t margin = ComputeMargin();
    PitchingStaff* staff = lead == kHomeLeads ? m_HomeStaff : m_AwayStaff;
    ScriptNotNull(staff);

    if (lead == m_Lead)
    {
        if (lead == kTied)
            return;
        // The leading side's current reliever, before his first out, is the
        // save candidate while the lead is a save situation.
        const int32_t used = staff->Count();
        const int32_t halfOfLead = lead == kHomeLeads ? 1 : 0;
        if (used < 2 || Half() != halfOfLead)
            return;
        PlayerMatchStats* current = ScriptNotNull(staff->ByOrder(used));
        if (DecisionsOuts(current) > 0)
            return;
        if (m_SaveCandidate != nullptr && m_SaveCandidate != current)
            return;
        if (Inning() >= 9 && Half() == 1)
            return;
        const int32_t requirement = DecisionsRequirementOfMargin(margin);
        if (requirement == 0)
        {
            m_SaveCandidate = nullptr;
            return;
        }
        staff->m_SaveRequirement = requirement;
        m_SaveCandidate = current;
        return;
    }

    m_Lead = lead;
    ClearCandidates();
    if (lead == kTied)
        return;

    PitchingStaff* leading = staff;
    const int32_t count = leading->Count();
    PlayerMatchStats* current = leading->ByOrder(count);
    if (count > 1 && current != nullptr && DecisionsOuts(current) == 0)
    {
        const int32_t threshold = StarterThresholdForUpdate();
        for (int32_t order = count - 1; order >= 1; --order)
        {
            PlayerMatchStats* pitcher = leading->ByOrder(order);
            if (pitcher == nullptr)
                continue;
            if (order == 1 && DecisionsOuts(pitcher) < threshold)
                break;
            if (DecisionsOuts(pitcher) == 0)
                continue;
            m_WinningCandidate = pitcher;
            if (Inning() < 9 || Half() == 0)
            {
                const int32_t requirement = DecisionsRequirementOfMargin(margin);
                if (requirement != 0)
                {
                    leading->m_SaveRequirement = requirement;
                    m_SaveCandidate = current;
                }
            }
            break;
        }
    }

    // The trailing side's pitcher charged with the go-ahead run: walking
    // back from the latest, the first whose earned runs cover what is left
    // of the margin.
    PitchingStaff* trailing = ScriptNotNull(TrailingStaff(lead));
    int32_t remaining = margin;
    PlayerMatchStats* charged = nullptr;
    for (int32_t order = trailing->Count(); order >= 1; --order)
    {
        PlayerMatchStats* pitcher = trailing->ByOrder(order);
        if (pitcher == nullptr)
            continue;
        const int32_t runs = DecisionsEarnedRuns(pitcher);
        if (runs == 0)
            continue;
        if (runs >= remaining)
        {
            charged = pitcher;
            break;
        }
        remaining -= runs;
    }
    if (charged == nullptr)
        return;
    ClearHolds(charged);
    if (m_LosingCandidate == nullptr)
        m_LosingCandidate = charged;
}

void PitchingDecisions::OnPitcherEntry(PlayerMatchStats* record)
{
    if (record == nullptr || !record->HasPitched())
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        (*args)[0] = ScriptBox(record != nullptr ? record->m_PlayerId : 0);
        GameLog::ErrorFormat(ScriptingStringNew("PitchingDecisions: pitcher {0} entered without an appearance"), args);
        return;
    }
    const int32_t lead = ComputeLead();
    if (lead == kTied)
        return;
    PitchingStaff* staff = ScriptNotNull(LeadingStaff(lead));
    if (!staff->Contains(record))
        return;

    const int32_t threshold = StarterThresholdForEntry();
    const int32_t previousOrder = record->get_PitcherOrder() - 1;
    if (m_WinningCandidate == nullptr)
    {
        PlayerMatchStats* previous = staff->ByOrder(previousOrder);
        if (previous == nullptr)
            return;
        if (previous->get_PitcherOrder() == 1 && DecisionsOuts(previous) < threshold)
            return;
        if (DecisionsOuts(previous) == 0)
            return;
        m_WinningCandidate = previous;
    }

    if (m_SaveCandidate == nullptr)
    {
        PlayerMatchStats* previous = staff->ByOrder(previousOrder);
        if (previous != nullptr && previous != m_WinningCandidate && IsLongReliever(previous))
        {
            staff->m_SaveRequirement = kLongReliefRequirement;
            m_SaveCandidate = previous;
        }
    }

    if (m_SaveCandidate != nullptr && DecisionsOuts(m_SaveCandidate) >= staff->m_SaveRequirement)
    {
        m_SaveCandidate->AddPitching(PitcherStat::Holds, 1);
        m_SaveCandidate = nullptr;
    }

    // Is the entering pitcher in a save situation?
    const int32_t margin = ComputeMargin();
    const int32_t runners = RunnersAboard();
    int32_t requirement;
    if (margin == 3 && runners == 0 && !(Inning() >= 9 && Outs() >= 1))
    {
        requirement = 3;
    }
    else
    {
        // The tying run must be on base, at bat or on deck.
        if (runners + 2 < margin)
            return;
        requirement = 1;
    }
    staff->m_SaveRequirement = requirement;
    m_SaveCandidate = record;
}

void PitchingDecisions::Finalize()
{
    const int32_t lead = ComputeLead();
    if (lead != m_Lead)
    {
        m_Lead = lead;
        ClearCandidates();
    }
    if (lead == kTied)
    {
        // A tie decides nobody: no win, loss or save is credited, whatever
        // candidates a restore left behind.
        ClearHoldsOfScoredUpon(m_AwayStaff);
        ClearHoldsOfScoredUpon(m_HomeStaff);
    }
    else
    {
        PitchingStaff* leading = ScriptNotNull(LeadingStaff(lead));
        PitchingStaff* trailing = ScriptNotNull(TrailingStaff(lead));
        ClearHoldsOfScoredUpon(trailing);
        if (m_WinningCandidate == nullptr)
            m_WinningCandidate = leading->ByOrder(leading->Count());
        if (m_LosingCandidate == nullptr)
            m_LosingCandidate = trailing->ByOrder(trailing->Count());
        if (m_SaveCandidate == nullptr)
        {
            PlayerMatchStats* last = leading->ByOrder(leading->Count());
            if (last != nullptr && last != m_WinningCandidate && IsLongReliever(last))
                m_SaveCandidate = last;
        }
        if (m_WinningCandidate != nullptr)
            m_WinningCandidate->AddPitching(PitcherStat::Wins, 1);
        if (m_LosingCandidate != nullptr)
            m_LosingCandidate->AddPitching(PitcherStat::Losses, 1);
        if (m_SaveCandidate != nullptr)
            m_SaveCandidate->AddPitching(PitcherStat::Saves, 1);
    }
    ScriptNotNull(m_AwayStaff)->EndOfMatch();
    ScriptNotNull(m_HomeStaff)->EndOfMatch();
}

void PitchingDecisions::Restore(int32_t winId, int32_t lossId, int32_t saveId, int32_t homeRequirement, int32_t awayRequirement)
{
    const int32_t lead = ComputeLead();
    m_Lead = lead;
    MatchController* controller = ScriptNotNull(m_Controller);
    PlayerMatchStats* current = nullptr;
    if (lead != kTied)
    {
        const int32_t leading = lead == kHomeLeads ? 1 : 0;
        m_WinningCandidate = FindRecord(winId, leading);
        m_SaveCandidate = FindRecord(saveId, leading);
        m_LosingCandidate = FindRecord(lossId, 1 - leading);
        MatchTeam* team = leading == 1 ? controller->m_HomeTeam : controller->m_AwayTeam;
        if (team != nullptr)
            if (MatchPlayer* pitcher = team->GetPitcher())
                current = RecordOf(pitcher, leading);
    }
    if (current != nullptr && m_WinningCandidate == nullptr)
        OnPitcherEntry(current);
    ScriptNotNull(m_HomeStaff)->m_SaveRequirement = homeRequirement;
    ScriptNotNull(m_AwayStaff)->m_SaveRequirement = awayRequirement;
}

// ---------------------------------------------------------------------------
// Static reads of the current match
// ---------------------------------------------------------------------------

int32_t PitchingDecisions::ComputeLead()
{
    const int32_t away = AwayRuns();
    const int32_t home = HomeRuns();
    if (away > home)
        return kAwayLeads;
    if (away == home)
        return kTied;
    return kHomeLeads;
}

int32_t PitchingDecisions::ComputeMargin()
{
    return std::abs(AwayRuns() - HomeRuns());
}

PitchingStaff* PitchingDecisions::StaffOf(int32_t side)
{
    if (s_Controller == nullptr || s_Controller->m_Decisions == nullptr)
        return nullptr;
    PitchingDecisions* decisions = s_Controller->m_Decisions;
    if (side == 0)
        return decisions->m_AwayStaff;
    if (side == 1)
        return decisions->m_HomeStaff;
    return nullptr;
}

PitcherStatLine* PitchingDecisions::get_CurrentPitcherLine()
{
    if (s_CurrentPitcherLine == nullptr)
        s_CurrentPitcherLine = PitcherStatLine::New(0, 0, 0);
    return s_CurrentPitcherLine;
}

int32_t PitchingDecisions::AwayRuns() { return DecisionsState()->get_AwayScore(); }
int32_t PitchingDecisions::HomeRuns() { return DecisionsState()->get_HomeScore(); }
int32_t PitchingDecisions::Inning() { return DecisionsState()->get_Inning(); }
int32_t PitchingDecisions::Half() { return DecisionsState()->get_HalfFlag(); }
int32_t PitchingDecisions::Outs() { return DecisionsState()->m_Outs; }

int32_t PitchingDecisions::RunnersAboard()
{
    return ScriptNotNull(DecisionsController()->m_Running)->CountRunners(0);
}

// The two readers of the session record map its mode value apart: the
// update after a play takes the low threshold for mode 1, the pitcher entry
// takes the full one only for mode 2. Both are kept as the game has them.
int32_t PitchingDecisions::StarterThresholdForUpdate()
{
    MatchSessionRecord* record = ScriptNotNull(MatchSessionState::get_Instance()->m_Current);
    if (record->m_FlagValue != 0)
        return kStarterOuts;
    return record->m_ModeValue == 1 ? kStarterOutsLow : kStarterOuts;
}

int32_t PitchingDecisions::StarterThresholdForEntry()
{
    MatchSessionRecord* record = ScriptNotNull(MatchSessionState::get_Instance()->m_Current);
    if (record->m_FlagValue != 0)
        return kStarterOuts;
    return record->m_ModeValue == 2 ? kStarterOuts : kStarterOutsLow;
}

PlayerMatchStats* PitchingDecisions::FindRecord(int32_t playerId, int32_t side)
{
    if (playerId <= 0)
        return nullptr;
    PitchingStaff* staff = StaffOf(side);
    return staff != nullptr ? staff->Find(playerId) : nullptr;
}

PlayerMatchStats* PitchingDecisions::RecordOf(MatchPlayer* player, int32_t side)
{
    if (player == nullptr)
        return nullptr;
    if (player->m_Stats != nullptr)
        return player->m_Stats;
    return FindRecord(player->get_PlayerId(), side);
}

void PitchingDecisions::ResetCurrent()
{
    if (s_Controller != nullptr && s_Controller->m_Decisions != nullptr)
        s_Controller->m_Decisions->Reset();
}

void PitchingDecisions::FinalizeCurrent()
{
    if (s_Controller != nullptr && s_Controller->m_Decisions != nullptr)
        s_Controller->m_Decisions->Finalize();
}

void PitchingDecisions::ClearHoldsOfScoredUpon(PitchingStaff* staff)
{
    ScriptNotNull(staff);
    for (int32_t order = staff->Count(); order >= 1; --order)
    {
        PlayerMatchStats* pitcher = staff->ByOrder(order);
        if (pitcher != nullptr && DecisionsEarnedRuns(pitcher) != 0)
            ClearHolds(pitcher);
    }
}

// ---------------------------------------------------------------------------
// Recorders
// ---------------------------------------------------------------------------

void PitchingDecisions::RecordSingle(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->Single();
        DecisionsAddCurrent(PitcherStat::HitsAllowed);
    }
}

void PitchingDecisions::RecordDouble(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->Double();
        DecisionsAddCurrent(PitcherStat::HitsAllowed);
    }
}

void PitchingDecisions::RecordTriple(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->Triple();
        DecisionsAddCurrent(PitcherStat::HitsAllowed);
    }
}

void PitchingDecisions::RecordHomeRun(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->HomeRun();
        DecisionsAddCurrent(PitcherStat::HitsAllowed);
        DecisionsAddCurrent(PitcherStat::HomeRunsAllowed);
    }
}

void PitchingDecisions::RecordWalk(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->Walk();
        DecisionsAddCurrent(PitcherStat::Walks);
    }
}

void PitchingDecisions::RecordHitByPitch(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
    {
        record->HitByPitch();
        DecisionsAddCurrent(PitcherStat::HitBatters);
    }
}

void PitchingDecisions::RecordSacrifice(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->Sacrifice();
}

void PitchingDecisions::RecordStrikeout(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->Strikeout();
}

void PitchingDecisions::RecordBattedOut(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->BattedOut();
}

void PitchingDecisions::RecordReachedOnError(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->ReachedOnError();
}

void PitchingDecisions::RecordPlateAppearance(MatchPlayer* batter)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->PlateAppearance();
}

void PitchingDecisions::RecordPitcherOut(MatchPlayer* pitcher)
{
    if (PlayerMatchStats* record = DecisionsFielderRecord(pitcher))
        record->PitcherOut();
}

void PitchingDecisions::RecordStealAttempt(MatchPlayer* runner, bool success)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(runner))
        record->StealAttempt(success);
}

void PitchingDecisions::RecordRun(MatchPlayer* runner)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(runner))
    {
        record->Run();
        DecisionsAddCurrent(PitcherStat::EarnedRuns);
    }
}

void PitchingDecisions::RecordRunsBattedIn(MatchPlayer* batter, int32_t amount)
{
    if (PlayerMatchStats* record = DecisionsBatterRecord(batter))
        record->RunsBattedIn(amount);
}

void PitchingDecisions::RecordError(MatchPlayer* fielder, int32_t amount)
{
    if (PlayerMatchStats* record = DecisionsFielderRecord(fielder))
    {
        record->Error(amount, fielder->IsPitcher());
    }
}

// ---------------------------------------------------------------------------
// Line-up changes
// ---------------------------------------------------------------------------

void PitchingDecisions::RegisterEntry(MatchPlayer* player, int32_t slot, int32_t order, bool asBatter)
{
    if (player == nullptr)
        return;
    const int32_t side = DecisionsSideOf(player);
    PitchingStaff* staff = StaffOf(side);
    if (staff == nullptr)
        return;
    PlayerMatchStats* record = staff->EnsureFor(player);
    if (record == nullptr)
        return;
    if (asBatter)
        record->StartBatting(slot, order);
    else
        record->StartPitching(order);
}

void PitchingDecisions::RecordSubstitution(MatchPlayer* incoming, MatchPlayer* outgoing, bool asBatter)
{
    if (incoming == nullptr || outgoing == nullptr)
        return;
    const int32_t side = DecisionsSideOf(outgoing);
    PitchingStaff* staff = StaffOf(side);
    if (staff == nullptr)
        return;
    PlayerMatchStats* out = RecordOf(outgoing, side);
    PlayerMatchStats* in = staff->EnsureFor(incoming);
    if (out == nullptr || in == nullptr)
        return;
    if (asBatter)
    {
        in->StartBatting(out->get_BattingSlot(), out->get_Appearance() + 1);
        return;
    }
    in->StartPitching(out->get_PitcherOrder() + 1);
    if (s_Controller->m_Decisions != nullptr)
        s_Controller->m_Decisions->OnPitcherEntry(in);
    get_CurrentPitcherLine()->ResetCounters();
}

void PitchingDecisions::LinkRecords(MatchPlayer* first, MatchPlayer* second)
{
    PlayerMatchStats* batter = DecisionsBatterRecord(first);
    if (batter == nullptr)
        return;
    batter->m_Faced = DecisionsFielderRecord(second);
    batter->SetMarked(false);
}

void PitchingDecisions::AddPlayLogEvent(int32_t type, MatchPlayer* player, int32_t value)
{
    MatchController* controller = DecisionsController();
    PlayLogEvent* event = ScriptNew<PlayLogEvent>();
    event->m_Inning = Inning();
    event->m_Half = Half();
    // The two per-player values come with the runtime player's own values;
    // until it has them they are 0.
    event->m_Player = player != nullptr ? player->get_PlayerId() : 0;
    event->m_FixedValue = kPlayLogFixedValue;
    event->m_Type = type;
    event->m_Value = value;
    PlayLog* log = controller->IsOnlineKind() ? controller->m_OnlinePlays : controller->m_Plays;
    ScriptNotNull(log)->Add(event);
}

// ---------------------------------------------------------------------------
// Forwards
// ---------------------------------------------------------------------------

void PitchingDecisions::ForwardToTrackerA(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    if (s_Controller == nullptr || s_Controller->m_ModeRecords == nullptr)
        return;
    s_Controller->m_ModeRecords->AddEntryA(teamKey, instanceId, playerId, counter, value);
}

void PitchingDecisions::ForwardToTrackerB(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    if (s_Controller == nullptr || s_Controller->m_ModeRecords == nullptr)
        return;
    s_Controller->m_ModeRecords->AddEntryB(teamKey, instanceId, playerId, counter, value);
}

void PitchingDecisions::ForwardToTrackerC(int32_t teamKey, int32_t playerId, int32_t streak, int32_t value)
{
    if (s_Controller == nullptr || s_Controller->m_ModeRecords == nullptr)
        return;
    s_Controller->m_ModeRecords->AddEntryC(teamKey, playerId, streak, value);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchingDecisions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchingDecisions");
NUVEX_SCRIPT_STATIC_FIELD(Game::PitchingDecisions, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::PitchingDecisions, s_CurrentPitcherLine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_Controller);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_AwayStaff);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_HomeStaff);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_Lead);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_WinningCandidate);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_LosingCandidate);
NUVEX_SCRIPT_FIELD(Game::PitchingDecisions, m_SaveCandidate);
NUVEX_SCRIPT_METHOD(Game::PitchingDecisions, UpdateDecisions);
NUVEX_SCRIPT_METHOD(Game::PitchingDecisions, Finalize);
NUVEX_SCRIPT_METHOD(Game::PitchingDecisions, AddPlayLogEvent);
