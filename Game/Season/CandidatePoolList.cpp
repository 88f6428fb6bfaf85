#include "Game/Season/CandidatePoolList.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/TeamCandidatePool.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void CandidatePoolList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Pools = ScriptListNew<TeamCandidatePool*>(capacity < 1 ? 1 : capacity);
}

void CandidatePoolList::Build(SeasonClubList* teams, ScriptingObject* scorer)
{
    ScriptNotNull(teams);
    for (int32_t i = 0; i < teams->Count(); ++i)
    {
        const int32_t leagueId = ScriptNotNull(ScriptListGet(teams->m_List, i))->m_LeagueId;
        if (Find(leagueId) != nullptr)
            continue;
        TeamCandidatePool* pool = MatchNew<TeamCandidatePool>(scorer, leagueId);
        pool->Attach(teams);
        ScriptListAdd(m_Pools, pool);
    }
}

TeamCandidatePool* CandidatePoolList::Find(int32_t groupId)
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Pools)); ++i)
    {
        TeamCandidatePool* pool = ScriptListGet(m_Pools, i);
        if (pool->m_GroupId == groupId)
            return pool;
    }
    return nullptr;
}

void CandidatePoolList::RebuildAll(bool force)
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Pools)); ++i)
        ScriptListGet(m_Pools, i)->Rebuild(force, false);
}

void CandidatePoolList::ClearAll()
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Pools)); ++i)
        ScriptListGet(m_Pools, i)->ClearGroups();
}

void CandidatePoolList::DetachAll()
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Pools)); ++i)
        ScriptListGet(m_Pools, i)->Detach();
    ScriptListClear(m_Pools);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CandidatePoolList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CandidatePoolList");
NUVEX_SCRIPT_FIELD(Game::CandidatePoolList, m_Pools);
NUVEX_SCRIPT_METHOD(Game::CandidatePoolList, Build);
NUVEX_SCRIPT_METHOD(Game::CandidatePoolList, Find);
NUVEX_SCRIPT_METHOD(Game::CandidatePoolList, RebuildAll);
NUVEX_SCRIPT_METHOD(Game::CandidatePoolList, ClearAll);
NUVEX_SCRIPT_METHOD(Game::CandidatePoolList, DetachAll);
