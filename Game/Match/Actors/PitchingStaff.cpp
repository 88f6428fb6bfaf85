#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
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
}  // namespace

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
    m_Records = ScriptListNew<PlayerMatchStats*>(kStaffInitialCapacity);
}

void PitchingStaff::Init(MatchTeam* side, ScoreTotals* totals)
{
    m_Totals = totals;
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
            if (PlayerMatchStats* record = Find(player->get_PlayerId()))
                record->StartBatting(slot, 1);
        }
    }
    if (MatchPlayer* pitcher = PitchingStaffPitcherOf(side))
        if (PlayerMatchStats* record = Find(pitcher->get_PlayerId()))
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
        PlayerMatchStats* stats = Ensure(playerId, playerId);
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
    own->JoinSide(m_TeamKey, m_TeamId);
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
    const int32_t pitchers = Count();
    PlayerMatchStats* starter = ByOrder(1);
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
    copy->m_Records = ScriptListNew<PlayerMatchStats*>(count > kStaffInitialCapacity ? count : kStaffInitialCapacity);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(copy->m_Records, ScriptListGet(m_Records, i)->Clone());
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
