#include "Game/Season/StatLineSelection.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Season/StatLeaders.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// Adds lines of clubs other than the user's until the share is used up: the
// walk stops after an added line once at most one was left, so it adds at
// least one line when there is any.
void StatLineSelectionWalk(StatLineSelection* selection, ScriptingListOf<BatterStatLine*>* list, int32_t userTeamId, int32_t share)
{
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
    {
        BatterStatLine* line = ScriptListGet(list, i);
        if (line->m_TeamId == userTeamId || !selection->AddUnique(line))
            continue;
        if (share <= 1)
            return;
        --share;
    }
}
}  // namespace

void StatLineSelection::Construct(int32_t count)
{
    ScriptingObject::Construct();
    m_Lines = ScriptListNew<BatterStatLine*>(count > 0 ? count : 0);
    m_TargetCount = count;
}

bool StatLineSelection::IsComplete()
{
    return ScriptListCount(m_Lines) == m_TargetCount;
}

bool StatLineSelection::Select(StatLeadersList* leadersList, int32_t userTeamId, int32_t leagueId)
{
    const int32_t leagues = ScriptNotNull(leadersList)->Count();
    const int32_t share = leagues > 1 ? m_TargetCount / leagues : m_TargetCount;
    ScriptListClear(m_Lines);
    bool foundUser = false;
    for (int32_t i = 0; i < leagues; ++i)
    {
        StatLeaders* leaders = leadersList->GetAt(i);
        leaders->Update(userTeamId, false);
        ScriptingListOf<BatterStatLine*>* list = leaders->GetBatterList(kHomeRunCode, false, true);
        int32_t remaining = share;
        if (leaders->m_LeagueId == leagueId)
        {
            for (int32_t j = 0; j < ScriptListCount(list); ++j)
            {
                BatterStatLine* line = ScriptListGet(list, j);
                if (line->m_TeamId == userTeamId)
                {
                    AddUnique(line);
                    foundUser = true;
                    --remaining;
                    break;
                }
            }
        }
        StatLineSelectionWalk(this, list, userTeamId, remaining);
    }
    if (ScriptListCount(m_Lines) > 1)
        ScriptListSort(m_Lines, &BatterStatLine::CompareHomeRuns);
    return foundUser && ScriptListCount(m_Lines) >= m_TargetCount;
}

bool StatLineSelection::GetAt(int32_t index, BatterStatLine*& line)
{
    line = nullptr;
    if (index < 0 || index >= ScriptListCount(m_Lines))
        return false;
    line = ScriptListGet(m_Lines, index);
    return true;
}

bool StatLineSelection::FindTeamLine(int32_t teamId, int32_t& index, BatterStatLine*& line)
{
    for (int32_t i = 0; i < ScriptListCount(m_Lines); ++i)
    {
        BatterStatLine* candidate = ScriptListGet(m_Lines, i);
        if (candidate->m_TeamId == teamId)
        {
            index = i;
            line = candidate;
            return true;
        }
    }
    index = -1;
    line = nullptr;
    return false;
}

bool StatLineSelection::Contains(BatterStatLine* line)
{
    ScriptNotNull(line);
    for (int32_t i = 0; i < ScriptListCount(m_Lines); ++i)
    {
        BatterStatLine* selected = ScriptListGet(m_Lines, i);
        if (selected->m_TeamId == line->m_TeamId && selected->m_InstanceId == line->m_InstanceId && selected->m_PlayerId == line->m_PlayerId)
            return true;
    }
    return false;
}

bool StatLineSelection::AddUnique(BatterStatLine* line)
{
    if (Contains(line))
        return false;
    ScriptListAdd(m_Lines, line);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatLineSelection, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLineSelection");
NUVEX_SCRIPT_FIELD(Game::StatLineSelection, m_Lines);
NUVEX_SCRIPT_FIELD(Game::StatLineSelection, m_TargetCount);
NUVEX_SCRIPT_METHOD_AS(Game::StatLineSelection, ".ctor", static_cast<void (Game::StatLineSelection::*)(int32_t)>(&Game::StatLineSelection::Construct));
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, get_Lines);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, set_Lines);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, get_TargetCount);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, set_TargetCount);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, IsComplete);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, Select);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, GetAt);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, FindTeamLine);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, Contains);
NUVEX_SCRIPT_METHOD(Game::StatLineSelection, AddUnique);
