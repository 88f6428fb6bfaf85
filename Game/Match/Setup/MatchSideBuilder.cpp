#include "Game/Match/Setup/MatchSideBuilder.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "Game/Data/ClubTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// Match tuning entries of the starter load.
constexpr int32_t kSideBuilderLoadSame = 27;
constexpr int32_t kSideBuilderLoadOther = 28;
constexpr int32_t kSideBuilderConditionCap = 31;
constexpr int32_t kSideBuilderConditionSame = 32;
constexpr int32_t kSideBuilderConditionOther = 33;
// The secondary bonus that absorbs the load.
constexpr int32_t kSideBuilderLoadBonusIndex = 16;

// A tuning value as an integer, truncated toward zero (NaN gives 0, values
// past the integer range the nearest end).
int32_t SideBuilderTuning(int32_t index)
{
    const double value = std::trunc(static_cast<double>(Game::MatchTuning::Get(index)));
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// 32-bit arithmetic that wraps like the game's integer code.
int32_t SideBuilderWrap(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool SideBuilderHasPlayerRow(int32_t playerId)
{
    return playerId >= 1 && Game::PlayerTable::GetRow(playerId) != nullptr;
}

// The team and club rows of a build; false when either is missing.
bool SideBuilderRows(int32_t teamId, Game::TeamRow*& teamRow, Game::ClubRow*& club)
{
    teamRow = Game::TeamTable::GetRow(teamId);
    if (teamRow == nullptr)
        return false;
    club = Game::ClubTable::GetRow(teamRow->m_ClubId);
    return club != nullptr;
}
}  // namespace

namespace Game
{
TeamInfo* MatchSideBuilder::BuildTeam(int32_t teamId, int32_t starterSlot, ScriptingListOf<PlayerRecord*>* players, int32_t lookOverride,
                                      int32_t starterLoad)
{
    TeamRow* teamRow = nullptr;
    ClubRow* club = nullptr;
    if (!SideBuilderRows(teamId, teamRow, club) || players == nullptr)
        return nullptr;
    TeamInfo* info = ScriptNew<TeamInfo>();
    FillTeamInfo(info, teamId, starterSlot, club, teamRow, lookOverride);
    ScriptingArrayOf<PlayerRecord*>* roster = info->m_Roster;
    int32_t next = 0;

    // Pitchers first, in list order.
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* source = ScriptNotNull(ScriptListGet(players, i));
        const int32_t id = source->get_Id();
        const int32_t position = source->get_AssignedPosition();
        if (id < 1 || PlayerRecord::IsFielderPosition(position) || PlayerTable::GetRow(id) == nullptr)
            continue;
        PlayerRecord* player = PlayerRecord::CreateById(id);
        if (player == nullptr)
            continue;
        player->m_PitcherOrder = source->m_PitcherOrder;
        player->m_PitcherPosition = position;
        player->SetFormValue(source->get_FormCode());
        // The argument as given: a starter slot past 11 charges nobody even
        // though the side's slot is clamped to 11.
        if (player->m_PitcherOrder == starterSlot)
            ApplyStarterLoad(player, starterLoad);
        (*roster)[next++] = player;
    }

    // Then the fielders, in list order.
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* source = ScriptNotNull(ScriptListGet(players, i));
        const int32_t position = source->get_AssignedPosition();
        if (PlayerRecord::IsPitcherPosition(position))
            continue;
        const int32_t id = source->get_Id();
        if (SideBuilderHasPlayerRow(id))
        {
            PlayerRecord* player = PlayerRecord::CreateById(id);
            if (player == nullptr)
                continue;
            player->m_BattingOrder = source->m_BattingOrder;
            player->m_BatterPosition = position;
            player->SetFormValue(source->get_FormCode());
            (*roster)[next++] = player;
            continue;
        }
        if (position != kStarterPlace)
            continue;
        // The starting pitcher bats in this place.
        for (int32_t slot = 0; slot < roster->Length(); ++slot)
        {
            PlayerRecord* starter = (*roster)[slot];
            if (starter == nullptr || starter->m_PitcherOrder != info->m_StarterSlot)
                continue;
            starter->m_BattingOrder = source->m_BattingOrder;
            starter->m_BatterPosition = kStarterPlace;
            starter->SetFormValue(source->get_FormCode());
            break;
        }
    }
    return info;
}

TeamInfo* MatchSideBuilder::BuildTeamFromStore(int32_t teamId, int32_t starterSlot, ScriptingListOf<PlayerRecord*>* lineup)
{
    TeamRow* teamRow = nullptr;
    ClubRow* club = nullptr;
    if (!SideBuilderRows(teamId, teamRow, club) || lineup == nullptr)
        return nullptr;
    TeamInfo* info = ScriptNew<TeamInfo>();
    FillTeamInfo(info, teamId, starterSlot, club, teamRow, 0);
    PlayerStore* store = ScriptNotNull(DataHub::get_Instance()->get_Players());
    for (int32_t i = 0; i < lineup->m_Size; ++i)
    {
        PlayerRecord* entry = ScriptNotNull(ScriptListGet(lineup, i));
        PlayerRecord* stored = ScriptNotNull(store->FindPlayer(entry->get_InstanceId()));
        (*info->m_Roster)[i] = stored->Clone();
    }
    return info;
}

void MatchSideBuilder::FillTeamInfo(TeamInfo* info, int32_t teamId, int32_t starterSlot, ClubRow* club, TeamRow* teamRow, int32_t lookOverride)
{
    ScriptNotNull(info);
    info->m_Name = LocalizedText::Get(ScriptNotNull(club)->m_NameTextId);
    info->m_TeamId = teamId;
    info->m_ClubId = ScriptNotNull(teamRow)->m_ClubId;
    info->m_StarterSlot = std::clamp(starterSlot, 0, kMaxStarterSlot);
    info->m_Roster = ScriptNewArray<PlayerRecord*>(kRosterSlots);
    info->set_LookId(lookOverride != 0 ? lookOverride : teamRow->m_LookId);
    if (TeamLookRow* look = TeamLookTable::Get(info->get_LookId()))
    {
        info->m_VariantIdA = look->m_Value4;
        info->m_VariantIdB = look->m_Value3;
    }
}

void MatchSideBuilder::ApplyStarterLoad(PlayerRecord* player, int32_t starterLoad)
{
    ScriptNotNull(player);
    const int32_t bonus = player->SumBonusSecondary(kSideBuilderLoadBonusIndex);
    const bool same = player->get_Position() == player->get_AssignedPosition();
    const int32_t load = SideBuilderWrap(static_cast<int64_t>(SideBuilderTuning(same ? kSideBuilderLoadSame : kSideBuilderLoadOther)) * starterLoad);
    player->set_Stamina(load);
    const int32_t excess = SideBuilderWrap(static_cast<int64_t>(load) - bonus);
    if (excess < 1)
        return;
    const int32_t perPoint = SideBuilderTuning(same ? kSideBuilderConditionSame : kSideBuilderConditionOther);
    const int32_t condition = SideBuilderWrap(static_cast<int64_t>(player->get_Condition()) + SideBuilderWrap(static_cast<int64_t>(perPoint) * excess));
    player->set_Condition(std::min(condition, SideBuilderTuning(kSideBuilderConditionCap)));
}

PlayerRecord* MatchSideBuilder::CloneIntoSlot(PlayerRecord* player, PlayerRecord* replaced)
{
    PlayerRecord* copy = ScriptNotNull(ScriptNotNull(player)->Clone());
    ScriptNotNull(replaced);
    copy->m_BattingOrder = replaced->m_BattingOrder;
    copy->m_BatterPosition = replaced->m_BatterPosition;
    copy->m_PitcherOrder = replaced->m_PitcherOrder;
    copy->m_PitcherPosition = replaced->m_PitcherPosition;
    return copy;
}

int32_t MatchSideBuilder::PitcherRoleForSlot(int32_t pitchingSlot)
{
    if (pitchingSlot <= 4)
        return 10;
    return pitchingSlot <= 9 ? 11 : 12;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSideBuilder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSideBuilder");
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, BuildTeam);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, BuildTeamFromStore);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, FillTeamInfo);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, ApplyStarterLoad);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, CloneIntoSlot);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, PitcherRoleForSlot);
