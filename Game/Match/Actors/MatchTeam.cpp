#include "Game/Match/Actors/MatchTeam.h"
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kTeamPitcherPosition = 1;
constexpr int32_t kTeamCatcherPosition = 2;
constexpr int32_t kTeamBatterPosition = 10;
constexpr int32_t kTeamNoPosition = 13;
// Field positions above this one are never entered in the position map.
constexpr int32_t kTeamHighestMappedPosition = 12;
// Relief roles offered as available pitchers without the pitcher rule.
constexpr int32_t kTeamReliefRoleA = 11;
constexpr int32_t kTeamReliefRoleB = 12;
// The outer ring of the zone grid reaches this far beyond its cells.
constexpr float kTeamZoneMargin = 10.0f;
constexpr int32_t kTeamZoneColumns = 5;
// The user's option flags a side's options read.
constexpr int32_t kTeamOptionThree = 3;
constexpr int32_t kTeamOptionFour = 4;
constexpr int32_t kTeamOptionFive = 5;

[[noreturn]] void MatchTeamMissingPosition(int32_t position)
{
    const std::string message = "The given key '" + std::to_string(position) + "' was not present in the dictionary.";
    ScriptingRaiseCorlibException("System.Collections.Generic", "KeyNotFoundException", message.c_str());
}

// Stable insertion sort of a list in place; the items stay in the list's
// own (collector-scanned) array while `before` runs.
template<class Before>
void MatchTeamStableSort(ScriptingListOf<SubstitutionRecord*>* list, Before before)
{
    SubstitutionRecord** items = list->m_Size > 1 ? list->m_Items->Begin() : nullptr;
    for (int32_t i = 1; i < list->m_Size; ++i)
    {
        for (int32_t j = i; j > 0 && before(items[j], items[j - 1]); --j)
        {
            SubstitutionRecord* moved = items[j];
            items[j] = items[j - 1];
            items[j - 1] = moved;
        }
    }
}

}  // namespace

void MatchTeam::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

bool MatchTeam::Setup(TeamInfo* info)
{
    // A match started without a side's description (a default match) keeps
    // an empty team rather than failing its whole set-up.
    if (info == nullptr)
        return false;
    m_TeamKey = info->m_OwnerKey;
    m_Info = info;
    m_AutoPlay = 0;
    m_StateValue = 1;
    m_IsUser = info->m_IsUser;

    m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, MatchPlayer*>>();
    m_BattingOrder = ScriptNewArray<MatchPlayer*>(kBattingOrderSize);
    m_PitchingStaff = ScriptNewArray<MatchPlayer*>(kPitchingStaffSize);

    ScriptingArrayOf<PlayerRecord*>* roster = info->m_Roster;
    for (int32_t i = 0; roster != nullptr && i < roster->Length(); ++i)
    {
        PlayerRecord* record = (*roster)[i];
        if (record == nullptr)
            continue;
        if (!AddPlayer(MatchNew<MatchPlayer>(record, false)))
            return false;
    }

    m_BatterIndex = 0;
    m_SubstitutionLog = ScriptListNew<SubstitutionRecord*>(0);
    m_ZoneCounts = ScriptNewArray<int32_t>(kZoneCount);
    m_SlotCounts = ScriptNewArray<int32_t>(kPitchSlotCount);
    m_Order = ScriptNew<TeamOrder>();
    m_Order->m_First = 0;
    m_Order->m_Second = 0;
    return true;
}

bool MatchTeam::AddPlayer(MatchPlayer* player)
{
    if (player == nullptr)
        return false;
    TeamInfo* info = ScriptNotNull(m_Info);
    const bool home = info->m_Side == 1;
    player->m_Side = home ? 1 : 0;
    player->m_LookValue = home ? info->get_HomeLook() : info->get_AwayLook();

    PlayerRecord* record = ScriptNotNull(player->get_Record());
    const int32_t order = record->m_BattingOrder;
    if (order >= 0 && order < kBattingOrderSize)
    {
        (*m_BattingOrder)[order] = player;
        // A negative code is entered too; 13 (none) is not.
        const int32_t position = record->m_BatterPosition;
        if (position <= kTeamHighestMappedPosition)
            PlaceAt(position, player);
    }
    const int32_t slot = record->m_PitcherOrder;
    if (slot >= 0 && slot < kPitchingStaffSize)
    {
        (*m_PitchingStaff)[slot] = player;
        // After the batting entry: the starting pitcher wins position 1.
        if (slot == info->get_StartingPitcherSlot())
            PlaceAt(kTeamPitcherPosition, player);
    }
    return true;
}

bool MatchTeam::BindInfo(TeamInfo* info)
{
    m_TeamKey = info->m_OwnerKey;
    m_Info = info;
    m_IsUser = info->m_IsUser;
    m_AutoPlay = info->m_IsUser ? 0 : 1;
    m_StateValue = 1;
    return true;
}

MatchPlayer* MatchTeam::GetCurrentBatter()
{
    return (*ScriptNotNull(m_BattingOrder))[m_BatterIndex];
}

MatchPlayer* MatchTeam::GetPitcher()
{
    MatchPlayer* player = nullptr;
    if (!ScriptNotNull(m_Positions)->TryGetValue(kTeamPitcherPosition, player))
        MatchTeamMissingPosition(kTeamPitcherPosition);
    return player;
}

MatchPlayer* MatchTeam::GetCatcher()
{
    MatchPlayer* player = nullptr;
    if (!ScriptNotNull(m_Positions)->TryGetValue(kTeamCatcherPosition, player))
        MatchTeamMissingPosition(kTeamCatcherPosition);
    return player;
}

MatchPlayer* MatchTeam::FindInArray(int32_t playerId, ScriptingArrayOf<MatchPlayer*>* players)
{
    ScriptNotNull(players);
    for (int32_t i = 0; i < players->Length(); ++i)
    {
        MatchPlayer* player = (*players)[i];
        if (player != nullptr && player->get_PlayerId() == playerId)
            return player;
    }
    return nullptr;
}

MatchPlayer* MatchTeam::FindBatter(int32_t playerId)
{
    return FindInArray(playerId, m_BattingOrder);
}

MatchPlayer* MatchTeam::FindPitcher(int32_t playerId)
{
    return FindInArray(playerId, m_PitchingStaff);
}

MatchPlayer* MatchTeam::FindPlayer(int32_t playerId)
{
    if (MatchPlayer* batter = FindBatter(playerId))
        return batter;
    return FindPitcher(playerId);
}

MatchPlayer* MatchTeam::FindByOrder(int32_t order)
{
    ScriptNotNull(m_BattingOrder);
    for (int32_t i = 0; i < m_BattingOrder->Length(); ++i)
    {
        MatchPlayer* player = (*m_BattingOrder)[i];
        if (player != nullptr && ScriptNotNull(player->get_Record())->m_BattingOrder == order)
            return player;
    }
    return nullptr;
}

ScriptingListOf<MatchPlayer*>* MatchTeam::GetAvailablePitchers()
{
    if (m_PitchingStaff == nullptr)
        return nullptr;
    const bool anyRole = ScriptNotNull(m_Controller)->GetPitcherRuleFlag();
    ScriptingListOf<MatchPlayer*>* available = ScriptListNew<MatchPlayer*>(0);
    for (int32_t i = 0; i < m_PitchingStaff->Length(); ++i)
    {
        MatchPlayer* player = (*m_PitchingStaff)[i];
        if (player == nullptr || player->m_Stats == nullptr || !player->m_Stats->get_LineupPending())
            continue;
        const int32_t role = ScriptNotNull(player->m_Lineup)->m_PitcherRole;
        if (anyRole || role == kTeamReliefRoleA || role == kTeamReliefRoleB)
            ScriptListAdd(available, player);
    }
    return available;
}

ScriptingListOf<MatchPlayer*>* MatchTeam::GetAvailableBatters()
{
    ScriptNotNull(m_BattingOrder);
    ScriptingListOf<MatchPlayer*>* available = ScriptListNew<MatchPlayer*>(0);
    for (int32_t i = 0; i < m_BattingOrder->Length(); ++i)
    {
        MatchPlayer* player = (*m_BattingOrder)[i];
        if (player == nullptr || player->m_Stats == nullptr || !player->m_Stats->get_LineupPending())
            continue;
        if (ScriptNotNull(player->m_Lineup)->m_FieldPosition == kTeamNoPosition)
            ScriptListAdd(available, player);
    }
    return available;
}

void MatchTeam::SetBatterIndex(int32_t value)
{
    m_BatterIndex = value >= 0 && value < kLineupSize ? value : 0;
}

void MatchTeam::NextBatter()
{
    const int32_t next = m_BatterIndex + 1;
    m_BatterIndex = next >= kLineupSize ? 0 : next;
}

bool MatchTeam::Substitute(int32_t outgoingId, int32_t incomingId)
{
    MatchPlayer* outgoing = FindPlayer(outgoingId);
    MatchPlayer* incoming = FindPlayer(incomingId);
    if (outgoing == nullptr || incoming == nullptr)
        return false;
    if (outgoing->IsReserve())
        return false;
    LineupSlot* out = ScriptNotNull(outgoing->m_Lineup);
    LineupSlot* in = ScriptNotNull(incoming->m_Lineup);
    if (in->Equals(out))
        return false;

    const bool incomingPitches = incoming->IsPitcherRole();
    const bool outgoingPitches = outgoing->IsPitcherRole();
    const int32_t kind = !incoming->IsReserve() && (!ScriptNotNull(m_Controller)->GetPitcherRuleFlag() || !incomingPitches)
        ? SubstitutionRecord::kExchange
        : SubstitutionRecord::kReplacement;

    if (kind == SubstitutionRecord::kExchange)
    {
        const int32_t outPosition = out->m_FieldPosition;
        const int32_t inPosition = in->m_FieldPosition;
        PlaceAt(outPosition, incoming);
        PlaceAt(inPosition, outgoing);
        const int32_t position = outgoing->m_Position;
        outgoing->m_Position = incoming->m_Position;
        incoming->m_Position = position;
        LineupSlot::SwapFieldPosition(out, in);
    }
    else
    {
        if (out->m_OrderIndex >= 0)
        {
            (*ScriptNotNull(m_BattingOrder))[out->m_OrderIndex] = incoming;
            if (in->m_OrderIndex >= 0)
                (*m_BattingOrder)[in->m_OrderIndex] = outgoing;
        }
        PlaceAt(outgoingPitches ? kTeamPitcherPosition : out->m_FieldPosition, incoming);
        if (in->m_FieldPosition != 0 && in->m_FieldPosition != kTeamNoPosition)
            PlaceAt(in->m_FieldPosition, outgoing);
        if (outgoingPitches && incomingPitches)
        {
            LineupSlot::SwapPlacement(out, in);
            m_PitcherChanged = true;
        }
        else
        {
            LineupSlot::SwapAll(out, in);
        }
        const int32_t position = outgoing->m_Position;
        outgoing->m_Position = incoming->m_Position;
        incoming->m_Position = position;
        TransferStatsOf(incoming, outgoing);
    }

    ScriptListAdd(ScriptNotNull(m_SubstitutionLog), MatchNew<SubstitutionRecord>(incoming, outgoing, kind));
    ScriptNotNull(incoming->get_Abilities())->Refresh();
    return true;
}

void MatchTeam::TransferStatsOf(MatchPlayer* incoming, MatchPlayer* outgoing)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    if (controller->GetStatRuleFlag())
    {
        controller->TransferStats(incoming, outgoing, !incoming->IsPitcherRole());
        return;
    }
    controller->TransferStats(incoming, outgoing, true);
    MatchPlayer* pitcher = nullptr;
    ScriptNotNull(m_Positions)->TryGetValue(kTeamPitcherPosition, pitcher);
    const bool pitcherChange = incoming->m_Position == kTeamPitcherPosition || outgoing->IsPitcherRole() ||
                               (pitcher != nullptr && (pitcher == incoming || pitcher == outgoing));
    if (pitcherChange)
        controller->TransferStats(incoming, outgoing, false);
}

void MatchTeam::SortLogFirst()
{
    if (m_SubstitutionLog == nullptr)
        return;
    MatchTeamStableSort(m_SubstitutionLog,
        [](SubstitutionRecord* a, SubstitutionRecord* b) { return SubstitutionRecord::PitcherFirstKey(a) < SubstitutionRecord::PitcherFirstKey(b); });
}

void MatchTeam::SortLogSecond()
{
    if (m_SubstitutionLog == nullptr)
        return;
    MatchTeamStableSort(m_SubstitutionLog,
        [](SubstitutionRecord* a, SubstitutionRecord* b) { return SubstitutionRecord::BatterFirstKey(a) < SubstitutionRecord::BatterFirstKey(b); });
}

void MatchTeam::BuildZones()
{
    if (m_PitchZones == nullptr)
        m_PitchZones = ScriptNewArray<NuvexEngine::Rect>(kZoneCount);
    const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
    const float width = zone.m_Width;
    const float height = zone.m_Height;
    const float bottom = zone.m_YMin;
    const float cellWidth = width / 3.0f;
    const float cellHeight = height / 3.0f;
    for (int32_t i = 0; i < kZoneCount; ++i)
    {
        const int32_t column = i % kTeamZoneColumns;
        const int32_t row = i / kTeamZoneColumns;
        const float left = -0.5f * width - cellWidth + static_cast<float>(column) * cellWidth;
        const float top = bottom + height + cellHeight - static_cast<float>(row) * cellHeight;
        NuvexEngine::Rect cell(left, top - cellHeight, cellWidth, cellHeight);
        if (column == 0)
            cell.set_xMin(cell.get_xMin() - kTeamZoneMargin);
        if (column == kTeamZoneColumns - 1)
            cell.set_xMax(cell.get_xMax() + kTeamZoneMargin);
        if (row == 0)
            cell.set_yMax(cell.get_yMax() + kTeamZoneMargin);
        if (row == kTeamZoneColumns - 1)
            cell.set_yMin(cell.get_yMin() - kTeamZoneMargin);
        (*m_PitchZones)[i] = cell;
    }
}

void MatchTeam::CountPitch(int32_t slot, float x, float y)
{
    if (slot == kNoPitchSlot || m_PitchZones == nullptr)
        return;
    const NuvexEngine::Vector2 point(x, y);
    for (int32_t i = 0; i < m_PitchZones->Length(); ++i)
    {
        if (!(*m_PitchZones)[i].Contains(point))
            continue;
        ++(*ScriptNotNull(m_ZoneCounts))[i];
        ++(*ScriptNotNull(m_SlotCounts))[slot];
        return;
    }
}

bool MatchTeam::IsAutoInRelay()
{
    return m_AutoPlay == 1 && ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_AutoPlayAllowed;
}

bool MatchTeam::UserOption3()
{
    if (m_AutoPlay != 0 || !m_IsUser)
        return false;
    return GameOptions::GetBool(kTeamOptionThree);
}

bool MatchTeam::UserOption4()
{
    if (m_AutoPlay != 0 || !m_IsUser || ScriptNotNull(m_Controller)->IsOnlineKind())
        return false;
    return GameOptions::GetBool(kTeamOptionFour);
}

bool MatchTeam::IsAutoThrow()
{
    if (m_AutoPlay != 0 || !m_IsUser)
        return false;
    return ScriptNotNull(m_Controller)->IsOnlineKind() || GameOptions::GetBool(kTeamOptionFour);
}

bool MatchTeam::UserOption5()
{
    if (m_AutoPlay != 0 || !m_IsUser || ScriptNotNull(m_Controller)->IsOnlineKind())
        return false;
    return GameOptions::GetBool(kTeamOptionFive);
}

template<class Visit>
void MatchTeam::ForEachListed(Visit visit)
{
    for (ScriptingArrayOf<MatchPlayer*>* players : {m_BattingOrder, m_PitchingStaff})
    {
        if (players == nullptr)
            continue;
        for (int32_t i = 0; i < players->Length(); ++i)
            if (MatchPlayer* player = (*players)[i])
                visit(player);
    }
}

void MatchTeam::PauseAnimations()
{
    ForEachListed([](MatchPlayer* player) {
        if (PlayerView* view = player->get_View())
            view->Pause();
    });
}

void MatchTeam::ResumeAnimations()
{
    ForEachListed([](MatchPlayer* player) {
        if (PlayerView* view = player->get_View())
            view->Resume();
    });
}

void MatchTeam::HideAll()
{
    ForEachListed([](MatchPlayer* player) { player->ShowModel(false); });
}

void MatchTeam::HideCurrentBatter()
{
    MatchPlayer* batter = GetCurrentBatter();
    if (ScriptNotNull(batter)->m_Position == kTeamBatterPosition)
        batter->ShowModel(false);
}

float MatchTeam::AverageRating()
{
    float sum = 0.0f;
    int32_t count = 0;
    ForEachListed([&](MatchPlayer* player) {
        sum += static_cast<float>(player->GetRating());
        ++count;
    });
    // Without players the mean is 0, as for a side's description: 0 / 0
    // would carry NaN into comparisons and displays.
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

int32_t MatchTeam::get_Side()
{
    return ScriptNotNull(m_Info)->m_Side;
}

TeamAlignment* MatchTeam::get_Alignment()
{
    if (m_Alignment == nullptr)
        m_Alignment = ScriptNew<TeamAlignment>();
    return m_Alignment;
}

void MatchTeam::PlaceAt(int32_t position, MatchPlayer* player)
{
    ScriptNotNull(m_Positions)->Set(position, player);
}
ScriptingListOf<ScriptingObject*>* MatchTeam::get_PendingChanges()
{
    if (m_PendingChanges == nullptr)
        m_PendingChanges = ScriptListNew<ScriptingObject*>(0);
    return m_PendingChanges;
}

void MatchTeam::Reposition(MatchPlayer* player)
{
    if (player == nullptr || player->m_Lineup == nullptr || m_BattingOrder == nullptr)
        return;
    const int32_t order = player->m_Lineup->m_OrderIndex;
    if (order < 0 || order >= m_BattingOrder->Length())
        return;
    for (int32_t i = 0; i < m_BattingOrder->Length(); ++i)
        if ((*m_BattingOrder)[i] == player)
            (*m_BattingOrder)[i] = nullptr;
    (*m_BattingOrder)[order] = player;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::SubstitutionRecord*);
NUVEX_SCRIPT_CLASS(Game::TeamOrder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamOrder");
NUVEX_SCRIPT_FIELD(Game::TeamOrder, m_First);
NUVEX_SCRIPT_FIELD(Game::TeamOrder, m_Second);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::MatchPlayer*);
NUVEX_SCRIPT_CLASS(Game::MatchTeam, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchTeam");
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_PendingChanges);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_Controller);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_Info);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_Positions);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_BattingOrder);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_PitchingStaff);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_SubstitutionLog);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_PitchZones);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_ZoneCounts);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_SlotCounts);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_Order);
NUVEX_SCRIPT_FIELD(Game::MatchTeam, m_Alignment);
NUVEX_SCRIPT_METHOD(Game::MatchTeam, IsAutoInRelay);
NUVEX_SCRIPT_METHOD(Game::MatchTeam, get_ControlMode);
