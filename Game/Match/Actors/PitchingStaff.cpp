#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kStaffInitialCapacity = 20;
}  // namespace

// The side's player at position 1, or null (a side without a pitcher yet).
static MatchPlayer* PitchingStaffPitcherOf(MatchTeam* side)
{
    MatchPlayer* pitcher = nullptr;
    if (side->m_Positions != nullptr)
        side->m_Positions->TryGetValue(1, pitcher);
    return pitcher;
}

PlayerMatchStats* PitchingStaff::StatsOf(MatchPlayer* player)
{
    if (player == nullptr)
        return nullptr;
    return player->m_Stats != nullptr ? player->m_Stats : Find(player->get_PlayerId());
}

void PitchingStaff::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<PlayerMatchStats*>(kStaffInitialCapacity);
}

void PitchingStaff::Init(MatchTeam* side, ScoreTotals* totals)
{
    m_Totals = totals;
    m_SaveRequirement = 0;
    if (m_Records == nullptr)
        m_Records = ScriptListNew<PlayerMatchStats*>(kStaffInitialCapacity);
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
                EnsureFor(player);
    }
    if (MatchPlayer* pitcher = PitchingStaffPitcherOf(side))
        EnsureFor(pitcher);
    // The bullpen too: every player of the side gets his statistics, so a
    // reliever's entry hands over and counts from his first pitch.
    if (ScriptingArrayOf<MatchPlayer*>* staff = side->get_PitchingStaff())
    {
        for (int32_t i = 0; i < staff->Length(); ++i)
            if (MatchPlayer* player = (*staff)[i])
                EnsureFor(player);
    }
}

PlayerMatchStats* PitchingStaff::CreateEntry(PlayerRecord* record, bool withStreaks)
{
    PlayerMatchStats* entry = ScriptNew<PlayerMatchStats>();
    entry->Init(this, record, withStreaks);
    ScriptListAdd(ScriptNotNull(m_Records), entry);
    return entry;
}

void PitchingStaff::NewGame()
{
    if (m_Totals != nullptr)
        m_Totals->ClearCounts();
    if (m_Records == nullptr)
        return;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
        ScriptListGet(m_Records, i)->NewGame();
}

void PitchingStaff::RegisterStarters(MatchTeam* side)
{
    ScriptNotNull(side);
    if (ScriptingArrayOf<MatchPlayer*>* order = side->get_BattingOrder())
    {
        for (int32_t slot = 0; slot < order->Length(); ++slot)
        {
            MatchPlayer* player = (*order)[slot];
            if (player == nullptr)
                continue;
            // The order is indexed by batting-order index: the reserves
            // behind the lineup (9 to 14) have not batted.
            if (slot >= MatchTeam::kLineupSize)
                break;
            if (PlayerMatchStats* record = StatsOf(player))
                record->StartBatting(slot, 1);
        }
    }
    if (PlayerMatchStats* record = StatsOf(PitchingStaffPitcherOf(side)))
        record->StartPitching(1);
}

void PitchingStaff::ReInit(MatchTeam* side)
{
    m_SaveRequirement = 0;
    NewGame();
    RegisterStarters(side);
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

void PitchingStaff::AddHits(int32_t amount)
{
    if (m_Totals != nullptr)
        m_Totals->IncreaseHits(amount);
}

void PitchingStaff::AddWalks(int32_t amount)
{
    if (m_Totals != nullptr)
        m_Totals->IncreaseWalksAndHitBatters(amount);
}

void PitchingStaff::AddErrors(int32_t amount)
{
    if (m_Totals != nullptr)
        m_Totals->IncreaseErrors(amount);
}

void PitchingStaff::RecountTotals()
{
    if (m_Totals == nullptr)
        return;
    m_Totals->ClearCounts();
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        BatterStatLine* batting = record->m_Batting;
        if (batting != nullptr && batting->HasEntered())
        {
            m_Totals->IncreaseHits(batting->GetHits());
            m_Totals->IncreaseWalksAndHitBatters(batting->GetStat(static_cast<int32_t>(BatterStat::Walks)) +
                                                 batting->GetStat(static_cast<int32_t>(BatterStat::HitByPitch)));
            m_Totals->IncreaseErrors(batting->GetStat(static_cast<int32_t>(BatterStat::Errors)));
        }
        PitcherStatLine* pitching = record->m_Pitching;
        if (pitching != nullptr && pitching->HasEntered())
            m_Totals->IncreaseErrors(pitching->GetStat(static_cast<int32_t>(PitcherStat::Errors)));
    }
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

PlayerMatchStats* PitchingStaff::ByOrder(int32_t n)
{
    if (n <= 0 || m_Records == nullptr)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        if (record->get_PitcherOrder() == n)
            return record;
    }
    return nullptr;
}

PlayerMatchStats* PitchingStaff::Find(int32_t playerId)
{
    if (playerId <= 0 || m_Records == nullptr)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        if (record->m_PlayerId == playerId)
            return record;
    }
    return nullptr;
}

PlayerMatchStats* PitchingStaff::FindByInstanceId(int32_t instanceId)
{
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        if (record->m_InstanceId == instanceId)
            return record;
    }
    return nullptr;
}

PlayerMatchStats* PitchingStaff::FindBatter(int32_t slot, int32_t appearance)
{
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        BatterStatLine* batting = record->m_Batting;
        if (batting != nullptr && batting->HasEntered() && batting->m_Entry == appearance && batting->m_Order == slot)
            return record;
    }
    return nullptr;
}

int32_t PitchingStaff::MaxOrderInSlot(int32_t slot)
{
    int32_t highest = 0;
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        BatterStatLine* batting = ScriptListGet(m_Records, i)->m_Batting;
        if (batting != nullptr && batting->HasEntered() && batting->m_Order == slot && batting->m_Entry > highest)
            highest = batting->m_Entry;
    }
    return highest;
}

bool PitchingStaff::Contains(PlayerMatchStats* record)
{
    return record != nullptr && m_Records != nullptr && ScriptListIndexOf(m_Records, record) >= 0;
}

PlayerMatchStats* PitchingStaff::Ensure(int32_t instanceId, int32_t playerId)
{
    if (playerId <= 0)
        return nullptr;
    if (PlayerMatchStats* record = Find(playerId))
        return record;
    PlayerMatchStats* record = MatchNew<PlayerMatchStats>(instanceId, playerId, m_TeamKey, m_TeamId);
    record->JoinTeam(this);
    ScriptListAdd(ScriptNotNull(m_Records), record);
    return record;
}

PlayerMatchStats* PitchingStaff::EnsureFor(MatchPlayer* player)
{
    if (player == nullptr)
        return nullptr;
    const int32_t playerId = player->get_PlayerId();
    PlayerMatchStats* own = player->m_Stats;
    if (own == nullptr)
    {
        // The record's instance id is the one the side's reports carry.
        PlayerRecord* record = player->m_Record;
        PlayerMatchStats* stats = Ensure(record != nullptr ? record->get_InstanceId() : playerId, playerId);
        if (stats != nullptr && record != nullptr)
            stats->SetPositionCode(record->get_Position());
        player->m_Stats = stats;
        return stats;
    }
    if (playerId <= 0)
        return nullptr;
    if (Contains(own))
        return own;
    // Stats made before the player's ids were known take them (as the
    // entries made here do).
    if (own->m_PlayerId <= 0)
    {
        own->m_InstanceId = playerId;
        own->m_PlayerId = playerId;
    }
    own->JoinTeam(this);
    // One object per player: his own stats take the place of an entry made
    // for his id (from the roster) before he was met.
    if (PlayerMatchStats* listed = Find(playerId))
        ScriptListSet(m_Records, ScriptListIndexOf(m_Records, listed), own);
    else
        ScriptListAdd(ScriptNotNull(m_Records), own);
    return own;
}

void PitchingStaff::EndOfMatch()
{
    if (PlayerMatchStats* starter = ByOrder(1))
        starter->CloseStartingPitcher();
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
        ScriptListGet(m_Records, i)->CloseGame();
}

TeamStatSheet* PitchingStaff::BuildSheet()
{
    const bool user = m_SideMark != 0;
    TeamStatSheet* sheet = MatchNew<TeamStatSheet>(m_TeamKey, m_TeamId, user);
    const int32_t count = m_Records != nullptr ? ScriptListCount(m_Records) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i);
        if (record->m_Batting != nullptr && record->m_Batting->HasEntered())
            sheet->AddBatterLine(record->m_Batting->Clone());
        if (record->m_Pitching != nullptr && record->m_Pitching->HasEntered())
            sheet->AddPitcherLine(record->m_Pitching->Clone());
        if (record->m_Streaks != nullptr && record->IsInGame())
            sheet->AddStreaks(record->m_Streaks->Clone(false));
    }
    return sheet;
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
    copy->m_Records = ScriptListNew<PlayerMatchStats*>(count > kStaffInitialCapacity ? count : kStaffInitialCapacity);
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerMatchStats* record = ScriptListGet(m_Records, i)->Clone();
        record->m_Team = copy;
        ScriptListAdd(copy->m_Records, record);
    }
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchingStaff, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchingStaff");
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_SideMark);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_TeamKey);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_TeamId);
NUVEX_SCRIPT_LIST(Game::PlayerMatchStats*);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_Records);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_Totals);
NUVEX_SCRIPT_FIELD(Game::PitchingStaff, m_SaveRequirement);
