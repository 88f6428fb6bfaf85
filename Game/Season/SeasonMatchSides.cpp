#include "Game/Season/SeasonMatchSides.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
#include "Game/Season/SeasonLineup.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void SeasonMatchSidesLog(const char* format, int32_t side, int32_t teamId, int32_t seasonTypeId)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptBox(side);
    args->Begin()[1] = ScriptBox(teamId);
    args->Begin()[2] = ScriptBox(seasonTypeId);
    GameLog::ErrorFormat(ScriptingStringNew(format), args);
}
}  // namespace

bool SeasonMatchSides::LoadTeam(MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUserTeam)
{
    if (s_Loader != nullptr)
        return s_Loader(info, side, seasonTypeId, teamId, rotationIndex, isUserTeam);
    if (info == nullptr)
    {
        SeasonMatchSidesLog("SeasonMatchSides: no match for side {0} (team {1}, season type {2})", side, teamId, seasonTypeId);
        return false;
    }
    SetGroupRowList* rows = SetGroupTable::GetGroup(seasonTypeId, teamId);
    if (rows == nullptr || rows->m_Size == 0)
    {
        SeasonMatchSidesLog("SeasonMatchSides: side {0}: team {1} has no rows of season type {2}", side, teamId, seasonTypeId);
        return false;
    }
    return MatchSideBuilder::AddPresetRosterSide(info, side, seasonTypeId, teamId, rotationIndex, isUserTeam);
}

bool SeasonMatchSides::LoadLineup(MatchInfo* info, int32_t side, PlayerStore* roster, SeasonLineup* lineup, int32_t seasonTypeId, bool isActiveTeam)
{
    const int32_t teamId = ScriptNotNull(lineup)->m_TeamId;
    if (info == nullptr)
    {
        SeasonMatchSidesLog("SeasonMatchSides: no match for the line-up of side {0} (team {1}, season type {2})", side, teamId, seasonTypeId);
        return false;
    }
    ScriptingListOf<PlayerRecord*>* players = ScriptListNew<PlayerRecord*>(ScriptListCount(lineup->m_Entries));
    ScriptingListOf<PlayerRecord*>* fromRoster = ScriptListNew<PlayerRecord*>(0);
    for (int32_t i = 0; i < ScriptListCount(lineup->m_Entries); ++i)
    {
        LineupEntry* entry = ScriptNotNull(ScriptListGet(lineup->m_Entries, i));
        PlayerRecord* player = nullptr;
        if (entry->m_InstanceId > 0)
        {
            PlayerRecord* stored = roster != nullptr ? roster->FindPlayer(entry->m_InstanceId) : nullptr;
            player = stored != nullptr ? stored->Clone() : nullptr;
            if (player != nullptr)
                ScriptListAdd(fromRoster, player);
        }
        else
        {
            player = PlayerRecord::Create(entry->m_InstanceId, entry->m_PlayerId);
        }
        if (player == nullptr)
            continue;
        if (entry->IsPitcher())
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
    const int32_t ownerId = isActiveTeam ? UserInfo::get_Instance()->get_MyTeamId() : teamId;
    if (!MatchSideBuilder::AddSide(info, players, ownerId, side, teamId, 0, 0, 0, 0, nullptr, isActiveTeam))
    {
        SeasonMatchSidesLog("SeasonMatchSides: the line-up of side {0} (team {1}, season type {2}) could not be built", side, teamId, seasonTypeId);
        return false;
    }
    // The side builder makes every player afresh from his row; the user's
    // players then take back their own records in the places given.
    TeamInfo* team = ScriptNotNull(info->get_Teams())->FindSide(side);
    for (int32_t i = 0; team != nullptr && i < ScriptListCount(fromRoster); ++i)
    {
        PlayerRecord* player = ScriptListGet(fromRoster, i);
        ScriptingArrayOf<PlayerRecord*>* slots = team->m_Roster;
        for (int32_t slot = 0; slot < slots->Length(); ++slot)
        {
            PlayerRecord* built = (*slots)[slot];
            if (built != nullptr && built->get_Id() == player->get_Id() && built->m_BattingOrder == player->m_BattingOrder &&
                built->m_PitcherOrder == player->m_PitcherOrder)
            {
                (*slots)[slot] = MatchSideBuilder::CloneIntoSlot(player, built);
                break;
            }
        }
    }
    return true;
}

bool SeasonMatchSides::LoadEntrant(MatchInfo* info, int32_t side, TournamentSlot* slot, PlayerStore* rosterStore, int32_t settingsValue)
{
    if (s_EntrantLoader != nullptr)
        return s_EntrantLoader(info, side, slot, rosterStore, settingsValue);
    TournamentEntrant* entrant = slot != nullptr ? slot->m_Entrant : nullptr;
    const int32_t teamId = entrant != nullptr ? entrant->m_TeamId : 0;
    if (info == nullptr || entrant == nullptr || entrant->m_Record == nullptr)
    {
        SeasonMatchSidesLog("SeasonMatchSides: no entrant for side {0} (team {1}, value {2})", side, teamId, settingsValue);
        return false;
    }
    ScriptingListOf<PlayerRecord*>* players = ScriptListNew<PlayerRecord*>(1);
    ScriptListAdd(players, entrant->m_Record);
    return MatchSideBuilder::AddListSide(info, players, entrant->m_Seed, side, teamId, settingsValue, nullptr, 0, entrant->m_IsUser);
}
}  // namespace Game
