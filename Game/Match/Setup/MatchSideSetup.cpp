// The set-up operations of MatchSideBuilder: one per source of a side's
// players. They differ only in how the players are gathered and in whose
// side it is; the common steps live in SideSetupFinish.
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/EventRosterTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
#include "Game/Match/Setup/MatchSideSources.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
using PlayerList = ScriptingListOf<Game::PlayerRecord*>;

// The ability group the preset templates write.
constexpr int32_t kSideSetupTemplateGroup = 3;
// The form code every player of a saved lineup plays with.
constexpr int32_t kSideSetupSavedLineupForm = 2;

void SideSetupLog(bool warning, const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    if (warning)
        Game::GameLog::WarningFormat(ScriptingStringNew(format), args);
    else
        Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

// Step 1 of every operation.
bool SideSetupHasInfo(Game::MatchInfo* info)
{
    if (info != nullptr)
        return true;
    Game::GameLog::Error(ScriptingStringNew("MatchSideBuilder: no match description"));
    return false;
}

// Step 3: a build that gave nothing.
bool SideSetupBuildFailed(Game::MatchInfo* info, int32_t side, int32_t teamId)
{
    SideSetupLog(false, "MatchSideBuilder: mode {0}, side {1}: team {2} could not be built", {info->get_Mode(), side, teamId});
    return false;
}

// Steps 4 to 6: whose side it is, into the match, the warning entry.
bool SideSetupFinish(Game::MatchInfo* info, Game::TeamInfo* team, bool isUser, int32_t ownerId, int32_t side, int32_t iconId)
{
    team->set_IsUser(isUser);
    team->set_OwnerKey(ownerId);
    team->set_Side(side);
    team->m_LineupValue = iconId;
    ScriptNotNull(info->get_Teams())->Add(team);
    SideSetupLog(true, "MatchSideBuilder: mode {0}, side {1}: team {2} added", {info->get_Mode(), team->get_Side(), team->get_TeamId()});
    return true;
}

// The owner id and icon id of a side that is the user's when the flag says
// so, else the team's own.
int32_t SideSetupOwner(bool isUser, int32_t otherwise)
{
    return isUser ? Game::UserInfo::get_Instance()->get_MyTeamId() : otherwise;
}

// The first filled roster slot the test accepts, or -1.
template<class Test>
int32_t SideSetupFindSlot(ScriptingArrayOf<Game::PlayerRecord*>* roster, Test test)
{
    for (int32_t i = 0; i < roster->Length(); ++i)
        if ((*roster)[i] != nullptr && test((*roster)[i]))
            return i;
    return -1;
}

// A roster table's rows as players made with their lineup and the mode's
// form level.
template<class Rows, class FormLevel>
PlayerList* SideSetupRosterPlayers(Rows* rows, FormLevel formLevel)
{
    PlayerList* players = ScriptListNew<Game::PlayerRecord*>(rows->m_Size);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        auto* row = rows->m_Items->Begin()[i];
        Game::PlayerRecord* player = Game::PlayerRecord::CreateWithLineup(row->m_PlayerId, formLevel.Position(row), formLevel.Order(row));
        if (player != nullptr)
            Game::PlayerRecord::ApplyFormLevel(player, formLevel.Level(row->m_PlayerId));
        // An unknown player leaves an empty element: the build then stops.
        ScriptListAdd(players, player);
    }
    return players;
}

struct SideSetupEventRoster
{
    int32_t Position(Game::EventRosterRow* row) const { return row->m_Position; }
    int32_t Order(Game::EventRosterRow* row) const { return row->m_Order; }
    int32_t Level(int32_t playerId) const { return Game::EventRosterMode::GetFormLevel(playerId); }
};

struct SideSetupTeamRoster
{
    int32_t Position(Game::TeamLineupRow* row) const { return row->m_AssignedPosition; }
    int32_t Order(Game::TeamLineupRow* row) const { return row->m_AssignedOrder; }
    int32_t Level(int32_t playerId) const { return Game::TeamRosterMode::GetFormLevel(playerId); }
};
}  // namespace

namespace Game
{
PlayerRecord* MatchSideBuilder::PreparePresetPlayer(SetGroupRow* entry, int32_t setId)
{
    PlayerRecord* player = PlayerRecord::CreateWithLineup(ScriptNotNull(entry)->m_PlayerId, entry->m_SecondPlacement, entry->m_Placement);
    if (player == nullptr)
        return nullptr;
    PlayerRecord::ApplyFormLevel(player, entry->m_FormLevel);
    player->RefreshProgress();
    PlayerProgress* progress = player->get_Progress();
    ScriptingArrayOf<int32_t>* skills = entry->m_Skills;
    for (int32_t i = 0; skills != nullptr && i < skills->Length(); ++i)
        progress->get_Items()->Set(i, (*skills)[i]);
    SetVariantRow* variant = SetVariantTable::Find(setId, player->IsPitcher());
    if (variant == nullptr)
        return player;
    progress->get_State()->set_Level(variant->m_Growth);
    player->get_ValueTable()->Ensure(kSideSetupTemplateGroup, false);
    if (AbilitySet* values = player->GetGroup(kSideSetupTemplateGroup))
        for (int32_t i = 0; i < SetVariantRow::kAbilityCount; ++i)
            values->Set(i, (*variant->m_Abilities)[i]);
    return player;
}

bool MatchSideBuilder::AddPresetRosterSide(MatchInfo* info, int32_t side, int32_t setId, int32_t teamId, int32_t starterSlot, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    SetGroupRowList* entries = SetGroupTable::GetGroup(setId, teamId);
    if (entries == nullptr || entries->m_Size == 0)
        return false;
    PlayerList* players = ScriptListNew<PlayerRecord*>(entries->m_Size);
    for (int32_t i = 0; i < entries->m_Size; ++i)
        ScriptListAdd(players, PreparePresetPlayer(entries->m_Items->Begin()[i], setId));
    TeamInfo* team = BuildTeam(teamId, starterSlot, players, 0, 0);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    const int32_t icon = isUser ? UserInfo::get_Instance()->get_ProfileIconId() : 1;
    return SideSetupFinish(info, team, isUser, SideSetupOwner(isUser, teamId), side, icon);
}

bool MatchSideBuilder::AddSavedLineupSide(MatchInfo* info, int32_t side, PlayerStore* store, SavedLineup* lineup, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    ScriptingListOf<SavedLineupEntry*>* entries = ScriptNotNull(lineup)->get_Entries();
    PlayerList* players = ScriptListNew<PlayerRecord*>(0);
    for (int32_t i = 0; i < ScriptListCount(entries); ++i)
    {
        SavedLineupEntry* entry = ScriptNotNull(ScriptListGet(entries, i));
        PlayerRecord* player = nullptr;
        if (entry->m_InstanceId >= 1)
        {
            PlayerRecord* stored = ScriptNotNull(store)->FindPlayer(entry->m_InstanceId);
            if (stored == nullptr)
            {
                SideSetupLog(false, "MatchSideBuilder: stored player {0} is missing", {entry->m_InstanceId});
                continue;
            }
            player = ScriptNotNull(stored->Clone());
        }
        else
        {
            player = PlayerRecord::Create(entry->m_InstanceId, entry->m_PlayerId);
            if (player == nullptr)
                continue;
        }
        player->SetFormValue(kSideSetupSavedLineupForm);
        if (PlayerRecord::IsPitcherPosition(entry->m_Position))
        {
            player->m_PitcherPosition = entry->m_Position;
            player->m_PitcherOrder = entry->m_Order;
            player->m_BattingOrder = -1;
            player->m_BatterPosition = PlayerRecord::kNoPosition;
        }
        else
        {
            player->m_PitcherPosition = PlayerRecord::kNoPosition;
            player->m_PitcherOrder = -1;
            player->m_BatterPosition = entry->m_Position;
            player->m_BattingOrder = entry->m_Order;
        }
        ScriptListAdd(players, player);
    }
    const int32_t teamId = lineup->get_TeamId();
    TeamInfo* team = BuildTeam(teamId, 0, players, 0, 0);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    return SideSetupFinish(info, team, isUser, SideSetupOwner(isUser, teamId), side, 0);
}

bool MatchSideBuilder::AddChallengeSide(MatchInfo* info, int32_t side, int32_t teamId, PlayerStore* store, PlayerRecord* featured, bool isUser,
                                        int32_t specialPitcherId)
{
    if (!SideSetupHasInfo(info))
        return false;
    if (featured == nullptr)
    {
        SideSetupLog(false, "MatchSideBuilder: mode {0}: a challenge side without its featured player", {info->get_Mode()});
        return false;
    }
    TeamInfo* team = BuildTeam(teamId, 0, ScriptNotNull(store)->GetPlayers(PlayerStore::kMainGroup), 0, 0);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    ScriptingArrayOf<PlayerRecord*>* roster = team->m_Roster;

    // The special pitcher takes the place of the pitcher in slot 0, the
    // side's starter. Without a player row he cannot: that stops the side.
    PlayerRecord* special = PlayerRecord::Create(kSpecialPitcherInstanceId, specialPitcherId);
    const int32_t starter = SideSetupFindSlot(roster, [](PlayerRecord* p) { return p->m_PitcherOrder == 0; });
    if (starter >= 0)
        (*roster)[starter] = CloneIntoSlot(special, (*roster)[starter]);

    // The featured player takes his own person's place, else every place
    // with batting order 0.
    const int32_t personId = featured->get_PersonId();
    const int32_t same = SideSetupFindSlot(roster, [personId](PlayerRecord* p) { return p->get_PersonId() == personId; });
    if (same >= 0)
    {
        (*roster)[same] = CloneIntoSlot(featured, (*roster)[same]);
    }
    else
    {
        for (int32_t i = 0; i < roster->Length(); ++i)
            if ((*roster)[i] != nullptr && (*roster)[i]->m_BattingOrder == 0)
                (*roster)[i] = CloneIntoSlot(featured, (*roster)[i]);
    }

    team->set_IsUser(isUser);
    team->set_OwnerKey(side != 0 ? kChallengeOwnerSide1 : kChallengeOwnerSide0);
    team->set_Side(side);
    team->m_LineupValue = 0;
    ScriptNotNull(info->get_Teams())->Add(team);
    SideSetupLog(true, "MatchSideBuilder: mode {0}, side {1}: team {2} added with player {3}",
                 {info->get_Mode(), team->get_Side(), team->get_TeamId(), featured->get_Id()});
    return true;
}

bool MatchSideBuilder::AddChallengeSideFor(MatchInfo* info, int32_t side, ChallengeRecord* record, PlayerStore* store, int32_t specialPitcherId)
{
    ScriptNotNull(record);
    return AddChallengeSide(info, side, record->get_TeamId(), store, record->get_Player(), record->get_IsUser(), specialPitcherId);
}

bool MatchSideBuilder::AddStoreLineupSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* lineup, int32_t ownerId, int32_t side, int32_t teamId,
                                          int32_t iconId, ScriptingStringPtr name, int32_t starterSlot, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    TeamInfo* team = BuildTeamFromStore(teamId, starterSlot, lineup);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    // The given name, or none at all: these sides show no club name.
    team->set_Name(name);
    return SideSetupFinish(info, team, isUser, ownerId, side, iconId);
}

bool MatchSideBuilder::AddStoreLineupSideNoIcon(MatchInfo* info, ScriptingListOf<PlayerRecord*>* lineup, int32_t ownerId, int32_t side,
                                                int32_t teamId, ScriptingStringPtr name, int32_t starterSlot, bool isUser)
{
    return AddStoreLineupSide(info, lineup, ownerId, side, teamId, 0, name, starterSlot, isUser);
}

bool MatchSideBuilder::AddListSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* players, int32_t ownerId, int32_t side, int32_t teamId,
                                   int32_t iconId, ScriptingStringPtr name, int32_t starterSlot, bool isUser)
{
    return AddSide(info, players, ownerId, side, teamId, iconId, 0, starterSlot, 0, name, isUser);
}

bool MatchSideBuilder::AddEventRosterSide(MatchInfo* info, int32_t side, int32_t teamId, int32_t starterSlot, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    EventRosterRows* rows = EventRosterTable::Get(teamId);
    if (rows == nullptr || rows->m_Size == 0)
        return false;
    TeamInfo* team = BuildTeam(teamId, starterSlot, SideSetupRosterPlayers(rows, SideSetupEventRoster{}), 0, 0);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    return SideSetupFinish(info, team, isUser, SideSetupOwner(isUser, teamId), side, 0);
}

bool MatchSideBuilder::AddSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* players, int32_t ownerId, int32_t side, int32_t teamId,
                               int32_t iconId, int32_t lookOverride, int32_t starterSlot, int32_t starterLoad, ScriptingStringPtr name, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    TeamInfo* team = BuildTeam(teamId, starterSlot, players, lookOverride, starterLoad);
    if (team == nullptr)
        return SideSetupBuildFailed(info, side, teamId);
    // A given name replaces the club's, the empty text too.
    if (name != nullptr)
        team->set_Name(name);
    return SideSetupFinish(info, team, isUser, ownerId, side, iconId);
}

bool MatchSideBuilder::AddSideFromRequest(MatchInfo* info, SideRequest* request)
{
    ScriptNotNull(request);
    return AddSide(info, ScriptNotNull(request->m_Store)->GetMainPlayers(), request->m_OwnerId, request->m_Side, request->m_TeamId,
                   request->m_IconId, request->m_LookOverride, request->m_StarterSlot, request->m_StarterLoad, request->m_Name, request->m_IsUser);
}

bool MatchSideBuilder::AddTeamRosterSide(MatchInfo* info, int32_t side, int32_t teamId, int32_t iconId, ScriptingStringPtr name, int32_t starterSlot,
                                         int32_t starterLoad, bool isUser)
{
    return AddTeamRosterSideWithLook(info, side, teamId, iconId, 0, name, starterSlot, starterLoad, isUser);
}

bool MatchSideBuilder::AddTeamRosterSideWithLook(MatchInfo* info, int32_t side, int32_t teamId, int32_t iconId, int32_t lookOverride,
                                                 ScriptingStringPtr name, int32_t starterSlot, int32_t starterLoad, bool isUser)
{
    if (!SideSetupHasInfo(info))
        return false;
    // The first roster table only: a team listed only in the second is not
    // a team of this mode.
    TeamLineupRows* rows = TeamLineupTable::GetLineup(teamId);
    if (rows == nullptr || rows->m_Size == 0)
        return false;
    return AddSide(info, SideSetupRosterPlayers(rows, SideSetupTeamRoster{}), teamId, side, teamId, iconId, lookOverride, starterSlot, starterLoad,
                   name, isUser);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddPresetRosterSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, PreparePresetPlayer);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddSavedLineupSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddChallengeSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddChallengeSideFor);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddStoreLineupSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddStoreLineupSideNoIcon);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddListSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddEventRosterSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddSideFromRequest);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddTeamRosterSide);
NUVEX_SCRIPT_METHOD(Game::MatchSideBuilder, AddTeamRosterSideWithLook);
