#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kStaffInitialCapacity = 20;
constexpr int32_t kStaffQualityStartOuts = 18;
constexpr int32_t kStaffQualityStartRuns = 3;

int32_t StaffIndex(BatterStat stat)
{
    return static_cast<int32_t>(stat);
}

int32_t StaffIndex(PitcherStat stat)
{
    return static_cast<int32_t>(stat);
}
}  // namespace

// ---------------------------------------------------------------------------
// PlayerMatchRecord
// ---------------------------------------------------------------------------

void PlayerMatchRecord::Construct(int32_t instanceId, int32_t playerId, int32_t teamKey, int32_t teamId)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_TeamKey = teamKey;
    m_Batting = BatterStatLine::New(instanceId, playerId, teamId);
    m_Pitching = PitcherStatLine::New(instanceId, playerId, teamId);
}

int32_t PlayerMatchRecord::get_PitcherOrder()
{
    return ScriptNotNull(m_Pitching)->get_Order();
}

int32_t PlayerMatchRecord::get_BattingSlot()
{
    return ScriptNotNull(m_Batting)->get_Order();
}

int32_t PlayerMatchRecord::get_Appearance()
{
    return ScriptNotNull(m_Batting)->get_Entry();
}

int32_t PlayerMatchRecord::GetBatting(BatterStat stat)
{
    return ScriptNotNull(m_Batting)->GetStat(StaffIndex(stat));
}

int32_t PlayerMatchRecord::GetPitching(PitcherStat stat)
{
    return ScriptNotNull(m_Pitching)->GetStat(StaffIndex(stat));
}

void PlayerMatchRecord::AddBatting(BatterStat stat, int32_t amount)
{
    if (amount <= 0)
        return;
    const int32_t index = StaffIndex(stat);
    ScriptNotNull(m_Batting)->Add(index, amount);
    PitchingDecisions::ForwardToTrackerA(m_Batting->m_TeamId, m_InstanceId, m_PlayerId, index, m_Batting->GetStat(index));
}

void PlayerMatchRecord::AddPitching(PitcherStat stat, int32_t amount)
{
    if (amount <= 0)
        return;
    const int32_t index = StaffIndex(stat);
    ScriptNotNull(m_Pitching)->Add(index, amount);
    PitchingDecisions::ForwardToTrackerB(m_Pitching->m_TeamId, m_InstanceId, m_PlayerId, index, m_Pitching->GetStat(index));
}

void PlayerMatchRecord::SetPitching(PitcherStat stat, int32_t value)
{
    const int32_t index = StaffIndex(stat);
    ScriptNotNull(m_Pitching)->SetStat(index, value);
    PitchingDecisions::ForwardToTrackerB(m_Pitching->m_TeamId, m_InstanceId, m_PlayerId, index, value);
}

void PlayerMatchRecord::SetFlag(int32_t member, bool on)
{
    if (m_Flags.IsSet(member) == on)
        return;
    if (on)
        m_Flags.Set(member);
    else
        m_Flags.Clear(member);
    PitchingDecisions::ForwardToTrackerC(ScriptNotNull(m_Batting)->m_TeamId, m_PlayerId, member, on ? 1 : 0);
}

void PlayerMatchRecord::StartBatting(int32_t slot, int32_t appearance)
{
    ScriptNotNull(m_Batting)->SetLineupEntry(static_cast<uint8_t>(slot), static_cast<uint8_t>(appearance));
}

void PlayerMatchRecord::StartPitching(int32_t order)
{
    ScriptNotNull(m_Pitching)->SetOrder(static_cast<uint8_t>(order));
    SetPitching(PitcherStat::Games, 1);
}

void PlayerMatchRecord::Clear()
{
    ScriptNotNull(m_Batting)->ResetCounters();
    ScriptNotNull(m_Pitching)->ResetCounters();
    m_Pitching->SetOrder(0);
    m_Pitching->set_PitchCount(0);
    m_Flags.Reset();
    m_Faced = nullptr;
}

PlayerMatchRecord* PlayerMatchRecord::Clone()
{
    PlayerMatchRecord* clone = ScriptNew<PlayerMatchRecord>();
    clone->m_InstanceId = m_InstanceId;
    clone->m_PlayerId = m_PlayerId;
    clone->m_TeamKey = m_TeamKey;
    clone->m_Flags = m_Flags;
    clone->m_Batting = ScriptNotNull(m_Batting)->Clone();
    clone->m_Pitching = ScriptNotNull(m_Pitching)->Clone();
    return clone;
}

void PlayerMatchRecord::FacedAdd(PitcherStat stat)
{
    if (m_Faced != nullptr)
        m_Faced->AddPitching(stat, 1);
}

void PlayerMatchRecord::Single()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Singles, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchRecord::Double()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Doubles, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchRecord::Triple()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Triples, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchRecord::HomeRun()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HomeRuns, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HomeRunsAllowed);
    FacedAdd(PitcherStat::HitsAllowed);
}

void PlayerMatchRecord::Walk()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Walks, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Walks);
}

void PlayerMatchRecord::HitByPitch()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::HitByPitch, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::HitBatters);
}

void PlayerMatchRecord::Sacrifice()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Sacrifices, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::SacrificesAllowed);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchRecord::Strikeout()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    AddBatting(BatterStat::Strikeouts, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Strikeouts);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchRecord::BattedOut()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    FacedAdd(PitcherStat::BattersFaced);
    FacedAdd(PitcherStat::Outs);
}

void PlayerMatchRecord::ReachedOnError()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    SetMarked(true);
    FacedAdd(PitcherStat::BattersFaced);
}

void PlayerMatchRecord::PlateAppearance()
{
    AddBatting(BatterStat::PlateAppearances, 1);
    FacedAdd(PitcherStat::BattersFaced);
}

void PlayerMatchRecord::PitcherOut()
{
    AddPitching(PitcherStat::Outs, 1);
}

void PlayerMatchRecord::StealAttempt(bool success)
{
    AddBatting(BatterStat::StealAttempts, 1);
    if (success)
        AddBatting(BatterStat::Steals, 1);
}

void PlayerMatchRecord::Run()
{
    AddBatting(BatterStat::Runs, 1);
    if (!get_IsMarked())
        FacedAdd(PitcherStat::EarnedRuns);
}

void PlayerMatchRecord::RunsBattedIn(int32_t amount)
{
    AddBatting(BatterStat::RunsBattedIn, amount);
}

void PlayerMatchRecord::Error(int32_t amount, bool asPitcher)
{
    if (asPitcher)
        AddPitching(PitcherStat::Errors, amount);
    else
        AddBatting(BatterStat::Errors, amount);
}

// ---------------------------------------------------------------------------
// PitchingStaff
// ---------------------------------------------------------------------------

// The side's player at position 1, or null (a side without a pitcher yet).
static MatchPlayer* PitchingStaffPitcherOf(MatchTeam* side)
{
    MatchPlayer* pitcher = nullptr;
    if (side->m_Positions != nullptr)
        side->m_Positions->TryGetValue(1, pitcher);
    return pitcher;
}

void PitchingStaff::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<PlayerMatchRecord*>(kStaffInitialCapacity);
}

void PitchingStaff::Init(MatchTeam* side, ScoreTotals* totals)
{
    m_Totals = totals;
    if (m_Records == nullptr)
        m_Records = ScriptListNew<PlayerMatchRecord*>(kStaffInitialCapacity);
    if (side == nullptr)
        return;
    if (TeamInfo* info = side->get_Info())
    {
        m_SideMark = info->m_IsUser ? 1 : 0;
        m_TeamKey = info->m_OwnerKey;
        m_TeamId = info->m_TeamId;
        if (ScriptingArrayOf<PlayerRecord*>* roster = info->m_Roster)
        {
            for (int32_t i = 0; i < roster->Length(); ++i)
                if (PlayerRecord* player = (*roster)[i])
                    Ensure(player->m_InstanceId, player->get_Id());
        }
    }
    if (ScriptingArrayOf<MatchPlayer*>* order = side->get_BattingOrder())
    {
        for (int32_t i = 0; i < order->Length(); ++i)
            if (MatchPlayer* player = (*order)[i])
                Ensure(player->get_PlayerId(), player->get_PlayerId());
    }
    if (MatchPlayer* pitcher = PitchingStaffPitcherOf(side))
        Ensure(pitcher->get_PlayerId(), pitcher->get_PlayerId());
}

void PitchingStaff::ReInit(MatchTeam* side)
{
    Reset();
    ScriptNotNull(side);
    if (ScriptingArrayOf<MatchPlayer*>* order = side->get_BattingOrder())
    {
        // The lineup's slots; the reserves behind them have not batted.
        const int32_t lineup = order->Length() < MatchTeam::kLineupSize ? order->Length() : MatchTeam::kLineupSize;
        for (int32_t slot = 0; slot < lineup; ++slot)
        {
            MatchPlayer* player = (*order)[slot];
            if (player == nullptr)
                continue;
            if (PlayerMatchRecord* record = Find(player->get_PlayerId()))
                record->StartBatting(slot, 1);
        }
    }
    if (MatchPlayer* pitcher = PitchingStaffPitcherOf(side))
        if (PlayerMatchRecord* record = Find(pitcher->get_PlayerId()))
            record->StartPitching(1);
}

void PitchingStaff::Reset()
{
    m_SaveRequirement = 0;
    if (m_Records == nullptr)
        return;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
        ScriptListGet(m_Records, i)->Clear();
}

void PitchingStaff::Release()
{
    m_SideMark = 0;
    m_TeamKey = 0;
    m_TeamId = 0;
    m_Totals = nullptr;
    Reset();
    m_Records = nullptr;
}

int32_t PitchingStaff::Count()
{
    int32_t highest = 0;
    if (m_Records == nullptr)
        return 0;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        const int32_t order = ScriptListGet(m_Records, i)->get_PitcherOrder();
        if (order > highest)
            highest = order;
    }
    return highest;
}

PlayerMatchRecord* PitchingStaff::ByOrder(int32_t n)
{
    if (n <= 0 || m_Records == nullptr)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        PlayerMatchRecord* record = ScriptListGet(m_Records, i);
        if (record->get_PitcherOrder() == n)
            return record;
    }
    return nullptr;
}

PlayerMatchRecord* PitchingStaff::Find(int32_t playerId)
{
    if (playerId <= 0 || m_Records == nullptr)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        PlayerMatchRecord* record = ScriptListGet(m_Records, i);
        if (record->m_PlayerId == playerId)
            return record;
    }
    return nullptr;
}

bool PitchingStaff::Contains(PlayerMatchRecord* record)
{
    return record != nullptr && m_Records != nullptr && ScriptListIndexOf(m_Records, record) >= 0;
}

PlayerMatchRecord* PitchingStaff::Ensure(int32_t instanceId, int32_t playerId)
{
    if (playerId <= 0)
        return nullptr;
    if (PlayerMatchRecord* record = Find(playerId))
        return record;
    PlayerMatchRecord* record = MatchNew<PlayerMatchRecord>(instanceId, playerId, m_TeamKey, m_TeamId);
    ScriptListAdd(ScriptNotNull(m_Records), record);
    return record;
}

void PitchingStaff::EndOfMatch()
{
    const int32_t pitchers = Count();
    PlayerMatchRecord* starter = ByOrder(1);
    if (starter == nullptr)
        return;
    if (pitchers == 1)
        starter->AddPitching(PitcherStat::CompleteGames, 1);
    if (starter->GetPitching(PitcherStat::Outs) >= kStaffQualityStartOuts &&
        starter->GetPitching(PitcherStat::EarnedRuns) <= kStaffQualityStartRuns)
        starter->AddPitching(PitcherStat::QualityStarts, 1);
}

PitchingStaff* PitchingStaff::Copy()
{
    PitchingStaff* copy = ScriptNew<PitchingStaff>();
    copy->m_SideMark = m_SideMark;
    copy->m_TeamKey = m_TeamKey;
    copy->m_TeamId = m_TeamId;
    copy->m_SaveRequirement = m_SaveRequirement;
    copy->m_Totals = m_Totals != nullptr ? MatchNew<ScoreTotals>(m_Totals) : nullptr;
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    copy->m_Records = ScriptListNew<PlayerMatchRecord*>(count > kStaffInitialCapacity ? count : kStaffInitialCapacity);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(copy->m_Records, ScriptListGet(m_Records, i)->Clone());
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerMatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerMatchRecord");
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_Batting);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_Pitching);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_Flags);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_TeamKey);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchRecord, m_Faced);
NUVEX_SCRIPT_CLASS(Game::PitchingStaff, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchingStaff");
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_SideMark);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_TeamKey);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_TeamId);
NUVEX_SCRIPT_LIST(Game::PlayerMatchRecord*);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_Records);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_Totals);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_SaveRequirement);
