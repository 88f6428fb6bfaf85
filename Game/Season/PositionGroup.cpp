#include "Game/Season/PositionGroup.h"
#include "Game/Season/RankedCandidate.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void PositionGroup::Construct(int32_t key)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_Candidates = ScriptListNew<RankedCandidate*>(kCapacity);
}

void PositionGroup::Add(RankedCandidate* candidate)
{
    ScriptListAdd(ScriptNotNull(m_Candidates), candidate);
}

void PositionGroup::Sort()
{
    ScriptListSort(ScriptNotNull(m_Candidates), &RankedCandidate::Compare);
}

RankedCandidate* PositionGroup::First()
{
    return ScriptListCount(ScriptNotNull(m_Candidates)) > 0 ? ScriptListGet(m_Candidates, 0) : nullptr;
}

RankedCandidate* PositionGroup::Best(int32_t teamId)
{
    RankedCandidate* first = First();
    if (first == nullptr)
        return nullptr;
    if (teamId <= 0 || first->get_TeamId() == teamId)
        return first;
    for (int32_t i = 1; i < ScriptListCount(m_Candidates); ++i)
    {
        RankedCandidate* candidate = ScriptListGet(m_Candidates, i);
        if (candidate->m_Score != first->m_Score)
            break;
        if (candidate->get_TeamId() == teamId)
            return candidate;
    }
    return first;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PositionGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PositionGroup");
NUVEX_SCRIPT_FIELD(Game::PositionGroup, m_Key);
NUVEX_SCRIPT_FIELD(Game::PositionGroup, m_Candidates);
NUVEX_SCRIPT_METHOD(Game::PositionGroup, Add);
NUVEX_SCRIPT_METHOD(Game::PositionGroup, Sort);
NUVEX_SCRIPT_METHOD(Game::PositionGroup, First);
NUVEX_SCRIPT_METHOD(Game::PositionGroup, Best);
NUVEX_SCRIPT_LIST(Game::PositionGroup*);
