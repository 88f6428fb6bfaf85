#include "Game/Season/SeasonMatchSides.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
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
