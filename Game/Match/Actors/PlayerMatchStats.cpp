#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/StatLineView.h"

namespace Game
{
namespace
{
int32_t StatsIndex(BatterStat stat)
{
    return static_cast<int32_t>(stat);
}

int32_t StatsIndex(PitcherStat stat)
{
    return static_cast<int32_t>(stat);
}
}  // namespace

void PlayerMatchStats::Construct()
{
    ScriptingObject::Construct();
    m_LineupPending = true;
}

void PlayerMatchStats::Init(PitchingStaff* team, PlayerRecord* record, bool withStreaks)
{
    ScriptNotNull(team);
    ScriptNotNull(record);
    m_InstanceId = record->get_InstanceId();
    m_PlayerId = record->get_Id();
    m_Team = team;
    m_TeamKey = team->m_TeamKey;
    m_LineupPending = true;
    m_Batting = BatterStatLine::New(m_InstanceId, m_PlayerId, team->m_TeamId);
    m_Pitching = PitcherStatLine::New(m_InstanceId, m_PlayerId, team->m_TeamId);
    SetPositionCode(record->get_Position());
    m_Faced = nullptr;
    m_Flags.Reset();
    m_Streaks = withStreaks ? StreakRecord::Create(m_InstanceId, m_PlayerId, team->m_TeamId) : nullptr;
    m_LinkOwner = m_PlayerId;
    m_LinkedBatter = nullptr;
    m_LinkedPitcher = nullptr;
    m_Extra = 0;
    m_Display = MatchNew<StatLineView>(m_InstanceId, m_PlayerId, team->m_TeamKey);
}

void PlayerMatchStats::NewGame()
{
    Clear();
    if (m_Streaks != nullptr)
        m_Streaks->Reset();
    if (m_Display != nullptr)
        m_Display->Reset();
}

void PlayerMatchStats::Construct(PlayerRecord* record)
{
    Construct();
    ScriptNotNull(record);
    m_InstanceId = record->get_InstanceId();
    m_PlayerId = record->get_Id();
}

void PlayerMatchStats::Construct(int32_t instanceId, int32_t playerId, int32_t teamKey, int32_t teamId)
{
    Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    JoinSide(teamKey, teamId);
}

void PlayerMatchStats::JoinSide(int32_t teamKey, int32_t teamId)
{
    m_TeamKey = teamKey;
    if (m_Batting == nullptr)
        m_Batting = BatterStatLine::New(m_InstanceId, m_PlayerId, teamId);
    else
        m_Batting->m_TeamId = teamId;
    if (m_Pitching == nullptr)
        m_Pitching = PitcherStatLine::New(m_InstanceId, m_PlayerId, teamId);
    else
        m_Pitching->m_TeamId = teamId;
}

void PlayerMatchStats::JoinTeam(PitchingStaff* team)
{
    ScriptNotNull(team);
    m_Team = team;
    JoinSide(team->m_TeamKey, team->m_TeamId);
    if (team->m_SideMark != 0 && m_Streaks == nullptr)
        m_Streaks = StreakRecord::Create(m_InstanceId, m_PlayerId, team->m_TeamId);
    if (m_Display == nullptr)
        m_Display = MatchNew<StatLineView>(m_InstanceId, m_PlayerId, team->m_TeamKey);
}

void PlayerMatchStats::SetPositionCode(int32_t code)
{
    ScriptNotNull(m_Batting)->SetPositionCode(static_cast<uint8_t>(code));
    ScriptNotNull(m_Pitching)->SetPositionCode(static_cast<uint8_t>(code));
}

int32_t PlayerMatchStats::get_PitcherOrder()
{
    return ScriptNotNull(m_Pitching)->get_Order();
}

int32_t PlayerMatchStats::get_BattingSlot()
{
    return ScriptNotNull(m_Batting)->get_Order();
}

int32_t PlayerMatchStats::get_Appearance()
{
    return ScriptNotNull(m_Batting)->get_Entry();
}

int32_t PlayerMatchStats::GetBatting(BatterStat stat)
{
    return ScriptNotNull(m_Batting)->GetStat(StatsIndex(stat));
}

int32_t PlayerMatchStats::GetPitching(PitcherStat stat)
{
    return ScriptNotNull(m_Pitching)->GetStat(StatsIndex(stat));
}

void PlayerMatchStats::AddBatting(BatterStat stat, int32_t amount)
{
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Batting)->Add(index, amount);
    if (m_Team != nullptr)
        PitchingDecisions::ForwardToTrackerA(m_Team->m_TeamKey, m_InstanceId, m_PlayerId, index, m_Batting->GetStat(index));
}

void PlayerMatchStats::AddPitching(PitcherStat stat, int32_t amount)
{
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Pitching)->Add(index, amount);
    if (m_Team != nullptr)
        PitchingDecisions::ForwardToTrackerB(m_Team->m_TeamKey, m_InstanceId, m_PlayerId, index, m_Pitching->GetStat(index));
}

void PlayerMatchStats::SetPitching(PitcherStat stat, int32_t value, bool report)
{
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Pitching)->SetStat(index, value);
    if (report && m_Team != nullptr)
        PitchingDecisions::ForwardToTrackerB(m_Team->m_TeamKey, m_InstanceId, m_PlayerId, index, value);
}

void PlayerMatchStats::SetFlag(int32_t member, bool on)
{
    if (on)
        m_Flags.Set(member);
    else
        m_Flags.Clear(member);
}

void PlayerMatchStats::SetStreak(int32_t index, bool condition)
{
    if (m_Streaks == nullptr)
        return;
    StreakCounter counter = m_Streaks->GetCounter(index);
    const bool changed = condition ? counter.Increment(1) : counter.ResetCurrent();
    if (!changed)
        return;
    m_Streaks->SetCounter(index, counter);
    if (m_Team != nullptr)
        PitchingDecisions::ForwardToTrackerC(m_Team->m_TeamKey, m_PlayerId, index, static_cast<int32_t>(counter.m_Value));
}

StreakCounter PlayerMatchStats::GetStreak(int32_t index)
{
    return m_Streaks != nullptr ? m_Streaks->GetCounter(index) : StreakCounter();
}

bool PlayerMatchStats::IsInGame()
{
    return (m_Batting != nullptr && m_Batting->HasEntered()) || (m_Pitching != nullptr && m_Pitching->HasEntered());
}

void PlayerMatchStats::StartBatting(int32_t slot, int32_t appearance)
{
    ScriptNotNull(m_Batting)->SetLineupEntry(static_cast<uint8_t>(slot), static_cast<uint8_t>(appearance));
    m_Batting->SetStat(StatsIndex(BatterStat::Games), 1);
    m_LineupPending = false;
}

void PlayerMatchStats::StartPitching(int32_t order)
{
    ScriptNotNull(m_Pitching)->SetOrder(static_cast<uint8_t>(order));
    SetPitching(PitcherStat::Games, 1, false);
    m_LineupPending = false;
}

void PlayerMatchStats::Clear()
{
    ScriptNotNull(m_Batting)->ResetCounters();
    ScriptNotNull(m_Pitching)->ResetCounters();
    m_Pitching->SetOrder(0);
    m_Pitching->set_PitchCount(0);
    m_Flags.Reset();
    m_Faced = nullptr;
    m_LineupPending = true;
}

PlayerMatchStats* PlayerMatchStats::Clone()
{
    PlayerMatchStats* clone = ScriptNew<PlayerMatchStats>();
    clone->m_InstanceId = m_InstanceId;
    clone->m_PlayerId = m_PlayerId;
    clone->m_TeamKey = m_TeamKey;
    clone->m_Streaks = m_Streaks != nullptr ? m_Streaks->Clone(false) : nullptr;
    clone->m_Flags = m_Flags;
    clone->m_LineupPending = m_LineupPending;
    clone->m_Batting = ScriptNotNull(m_Batting)->Clone();
    clone->m_Pitching = ScriptNotNull(m_Pitching)->Clone();
    return clone;
}

void PlayerMatchStats::TakeLineupFrom(PlayerMatchStats* outgoing)
{
    // Stats that have not joined a side have no lines to take over.
    if (outgoing == nullptr || outgoing->m_Batting == nullptr || m_Batting == nullptr)
        return;
    StartBatting(outgoing->get_BattingSlot(), outgoing->get_Appearance() + 1);
    SetMarked(outgoing->get_IsMarked());
    m_Faced = outgoing->m_Faced;
}

void PlayerMatchStats::FollowPitcher(PlayerMatchStats* outgoing)
{
    if (outgoing == nullptr || outgoing->m_Pitching == nullptr || m_Pitching == nullptr)
        return;
    StartPitching(outgoing->get_PitcherOrder() + 1);
}

void PlayerMatchStats::FacedAdd(PitcherStat stat)
{
    if (m_Faced != nullptr)
        m_Faced->AddPitching(stat, 1);
}

void PlayerMatchStats::FacedStreak(int32_t index, bool condition)
{
    if (m_Faced != nullptr)
        m_Faced->SetStreak(index, condition);
}

void PlayerMatchStats::AddTeamHits()
{
    if (m_Team != nullptr)
        m_Team->AddHits(1);
}

void PlayerMatchStats::AddTeamWalks()
{
    if (m_Team != nullptr)
        m_Team->AddWalks(1);
}

// Each outcome: the side's total, the batter's counters and streaks, then
// the pitcher's counters and streaks.
void PlayerMatchStats::BaseHit(BatterStat stat)
{
    AddTeamHits();
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(stat, 1);
    SetStreak(kStreakHits, true);
    SetStreak(kStreakHomeRuns, false);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
    FacedStreak(kStreakOuts, false);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::Single() { BaseHit(BatterStat::Singles); }
void PlayerMatchStats::Double() { BaseHit(BatterStat::Doubles); }
void PlayerMatchStats::Triple() { BaseHit(BatterStat::Triples); }

void PlayerMatchStats::HomeRun()
{
    AddTeamHits();
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HomeRuns, 1);
    SetStreak(kStreakHits, true);
    SetStreak(kStreakHomeRuns, true);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HomeRunsAllowed);
    FacedAdd(PitcherStat::HitsAllowed);
    FacedStreak(kStreakOuts, false);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::Walk()
{
    AddTeamWalks();
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Walks, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Walks);
    FacedStreak(kStreakOuts, false);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::HitByPitch()
{
    AddTeamWalks();
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HitByPitch, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitBatters);
    FacedStreak(kStreakOuts, false);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::Sacrifice()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Sacrifices, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::SacrificesAllowed);
    FacedAdd(PitcherStat::Outs);
    FacedStreak(kStreakOuts, true);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::Strikeout()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Strikeouts, 1);
    SetStreak(kStreakHits, false);
    SetStreak(kStreakHomeRuns, false);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Strikeouts);
    FacedAdd(PitcherStat::Outs);
    FacedStreak(kStreakOuts, true);
    FacedStreak(kStreakStrikeouts, true);
}

void PlayerMatchStats::BattedOut()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    SetStreak(kStreakHits, false);
    SetStreak(kStreakHomeRuns, false);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Outs);
    FacedStreak(kStreakOuts, true);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::ReachedOnError()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    SetMarked(true);
    SetStreak(kStreakHits, false);
    SetStreak(kStreakHomeRuns, false);
    FacedAdd(PitcherStat::BattersFaced);
    FacedStreak(kStreakOuts, false);
    FacedStreak(kStreakStrikeouts, false);
}

void PlayerMatchStats::PlateAppearance()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    FacedAdd(PitcherStat::BattersFaced);
}

void PlayerMatchStats::PitcherOut()
{
    AddPitching(PitcherStat::Outs, 1);
}

void PlayerMatchStats::StealAttempt(bool success)
{
    AddBatting(BatterStat::StealAttempts, 1);
    if (success)
        AddBatting(BatterStat::Steals, 1);
}

void PlayerMatchStats::Run()
{
    AddBatting(BatterStat::Runs, 1);
    if (!get_IsMarked())
        FacedAdd(PitcherStat::EarnedRuns);
}

void PlayerMatchStats::RunsBattedIn(int32_t amount)
{
    AddBatting(BatterStat::RunsBattedIn, amount);
}

void PlayerMatchStats::Error(int32_t amount, bool asPitcher)
{
    if (m_Team != nullptr)
        m_Team->AddErrors(1);
    if (asPitcher)
        AddPitching(PitcherStat::Errors, amount);
    else
        AddBatting(BatterStat::Errors, amount);
}

void PlayerMatchStats::CloseGame()
{
    if (m_Streaks == nullptr)
        return;
    if (ScriptNotNull(m_Batting)->HasEntered())
    {
        SetStreak(kStreakGamesWithHit, m_Batting->GetHits() > 0);
        SetStreak(kStreakGamesWithHomeRun, GetBatting(BatterStat::HomeRuns) > 0);
        SetStreak(kStreakGamesWithRunBattedIn, GetBatting(BatterStat::RunsBattedIn) > 0);
        SetStreak(kStreakGamesWithRun, GetBatting(BatterStat::Runs) > 0);
        SetStreak(kStreakGamesWithSteal, GetBatting(BatterStat::Steals) > 0);
    }
    if (ScriptNotNull(m_Pitching)->HasEntered())
        SetStreak(kStreakQualityStarts, GetPitching(PitcherStat::QualityStarts) > 0);
}

void PlayerMatchStats::CloseStartingPitcher()
{
    if (get_PitcherOrder() != 1)
        return;
    const int32_t earnedRuns = GetPitching(PitcherStat::EarnedRuns);
    if (GetPitching(PitcherStat::Outs) >= kQualityStartOuts && earnedRuns < kQualityStartRunLimit)
        AddPitching(PitcherStat::QualityStarts, 1);
    // A starter who was relieved finished nothing.
    if (m_Team != nullptr && m_Team->Count() > 1)
        return;
    AddPitching(PitcherStat::CompleteGames, 1);
    if (earnedRuns <= 0)
        AddPitching(PitcherStat::Shutouts, 1);
}

void PlayerMatchStats::Link(ScriptingObject* record)
{
    switch (StatLineView::KindOf(record))
    {
        case BatterStatLine::kKind:
            m_LinkedBatter = record;
            break;
        case PitcherStatLine::kKind:
            m_LinkedPitcher = record;
            break;
        case StatLinePair::kKind:
            m_LinkedBatter = record;
            m_LinkedPitcher = record;
            break;
        default:
            break;
    }
}

void PlayerMatchStats::RefreshDisplay()
{
    if (m_Display == nullptr)
        m_Display = MatchNew<StatLineView>(m_InstanceId, m_PlayerId, m_TeamKey);
    m_Display->Reset();
    if (StatLinePair* combined = ScriptAs<StatLinePair>(m_LinkedBatter))
    {
        m_Display->BindCombined(combined);
        return;
    }
    m_Display->BindBatter(m_Batting, ScriptAs<BatterStatLine>(m_LinkedBatter));
    m_Display->BindPitcher(m_Pitching, ScriptAs<PitcherStatLine>(m_LinkedPitcher));
}

int32_t PlayerMatchStats::GetDisplayBatter(int32_t index)
{
    return ScriptNotNull(m_Display)->GetBatterValue(index);
}

int32_t PlayerMatchStats::GetDisplayPitcher(int32_t index)
{
    return ScriptNotNull(m_Display)->GetPitcherValue(index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerMatchStats, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerMatchStats");
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_TeamKey);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_LineupPending);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Batting);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Pitching);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Flags);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Faced);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Team);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Streaks);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_LinkOwner);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_LinkedBatter);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_LinkedPitcher);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Extra);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_Display);
