#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/PitchingDecisions.h"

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
    if (amount <= 0)
        return;
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Batting)->Add(index, amount);
    PitchingDecisions::ForwardToTrackerA(m_Batting->m_TeamId, m_InstanceId, m_PlayerId, index, m_Batting->GetStat(index));
}

void PlayerMatchStats::AddPitching(PitcherStat stat, int32_t amount)
{
    if (amount <= 0)
        return;
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Pitching)->Add(index, amount);
    PitchingDecisions::ForwardToTrackerB(m_Pitching->m_TeamId, m_InstanceId, m_PlayerId, index, m_Pitching->GetStat(index));
}

void PlayerMatchStats::SetPitching(PitcherStat stat, int32_t value)
{
    const int32_t index = StatsIndex(stat);
    ScriptNotNull(m_Pitching)->SetStat(index, value);
    PitchingDecisions::ForwardToTrackerB(m_Pitching->m_TeamId, m_InstanceId, m_PlayerId, index, value);
}

void PlayerMatchStats::SetFlag(int32_t member, bool on)
{
    if (m_Flags.IsSet(member) == on)
        return;
    if (on)
        m_Flags.Set(member);
    else
        m_Flags.Clear(member);
    PitchingDecisions::ForwardToTrackerC(ScriptNotNull(m_Batting)->m_TeamId, m_PlayerId, member, on ? 1 : 0);
}

void PlayerMatchStats::StartBatting(int32_t slot, int32_t appearance)
{
    ScriptNotNull(m_Batting)->SetLineupEntry(static_cast<uint8_t>(slot), static_cast<uint8_t>(appearance));
    m_LineupPending = false;
}

void PlayerMatchStats::StartPitching(int32_t order)
{
    ScriptNotNull(m_Pitching)->SetOrder(static_cast<uint8_t>(order));
    SetPitching(PitcherStat::Games, 1);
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

void PlayerMatchStats::Single()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Singles, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchStats::Double()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Doubles, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchStats::Triple()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Triples, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchStats::HomeRun()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HomeRuns, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HomeRunsAllowed);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchStats::Walk()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Walks, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Walks);
}

void PlayerMatchStats::HitByPitch()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HitByPitch, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitBatters);
}

void PlayerMatchStats::Sacrifice()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Sacrifices, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::SacrificesAllowed);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchStats::Strikeout()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Strikeouts, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Strikeouts);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchStats::BattedOut()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchStats::ReachedOnError()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    SetMarked(true);
    FacedAdd(PitcherStat::BattersFaced);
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
    if (asPitcher)
        AddPitching(PitcherStat::Errors, amount);
    else
        AddBatting(BatterStat::Errors, amount);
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
