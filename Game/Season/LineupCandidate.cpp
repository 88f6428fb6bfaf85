#include "Game/Season/LineupCandidate.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Season/PlayerPosition.h"
#include "Game/Season/RankedCandidate.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
BatterStatLine* LineupCandidateBatterLine(LineupCandidate* candidate)
{
    return dynamic_cast<BatterStatLine*>(ScriptNotNull(ScriptNotNull(candidate)->m_Candidate)->m_Line);
}

int32_t LineupCandidateHomeRuns(LineupCandidate* candidate)
{
    BatterStatLine* line = LineupCandidateBatterLine(candidate);
    return line != nullptr ? line->GetStatChecked(static_cast<int32_t>(BatterStat::HomeRuns)) : 0;
}

int32_t LineupCandidateHits(LineupCandidate* candidate)
{
    BatterStatLine* line = LineupCandidateBatterLine(candidate);
    return line != nullptr ? line->GetHits() : 0;
}

int32_t LineupCandidateMoreFirst(int32_t a, int32_t b)
{
    return a == b ? 0 : (a > b ? -1 : 1);
}
}  // namespace

void LineupCandidate::Construct()
{
    ScriptingObject::Construct();
    m_PositionKey = PlayerPosition::kNone;
    m_Candidate = nullptr;
    m_PersonId = 0;
}

void LineupCandidate::Construct(int32_t positionKey, RankedCandidate* candidate)
{
    Construct();
    m_PositionKey = positionKey;
    m_Candidate = candidate;
    PlayerRow* row = PlayerTable::GetRow(ScriptNotNull(candidate)->get_PlayerId());
    m_PersonId = row != nullptr ? row->m_PersonId : 0;
}

int32_t LineupCandidate::get_InstanceId()
{
    RankedCandidate* candidate = ScriptNotNull(m_Candidate);
    return candidate->m_IsUserTeam ? candidate->get_InstanceId() : 0;
}

int32_t LineupCandidate::get_PlayerId()
{
    return ScriptNotNull(m_Candidate)->get_PlayerId();
}

int32_t LineupCandidate::get_TeamId()
{
    return ScriptNotNull(m_Candidate)->get_TeamId();
}

bool LineupCandidate::AddUnique(ScriptingListOf<LineupCandidate*>* list, LineupCandidate* candidate)
{
    ScriptNotNull(candidate);
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(list)); ++i)
        if (ScriptListGet(list, i)->m_PersonId == candidate->m_PersonId)
            return false;
    ScriptListAdd(list, candidate);
    return true;
}

int32_t LineupCandidate::CompareByScore(LineupCandidate* a, LineupCandidate* b)
{
    return LineupCandidateMoreFirst(ScriptNotNull(ScriptNotNull(a)->m_Candidate)->m_Score, ScriptNotNull(ScriptNotNull(b)->m_Candidate)->m_Score);
}

int32_t LineupCandidate::CompareByHomeRuns(LineupCandidate* a, LineupCandidate* b)
{
    const int32_t order = LineupCandidateMoreFirst(LineupCandidateHomeRuns(a), LineupCandidateHomeRuns(b));
    return order != 0 ? order : CompareByScore(a, b);
}

int32_t LineupCandidate::CompareByHits(LineupCandidate* a, LineupCandidate* b)
{
    const int32_t order = LineupCandidateMoreFirst(LineupCandidateHits(a), LineupCandidateHits(b));
    return order != 0 ? order : CompareByScore(a, b);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupCandidate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupCandidate");
NUVEX_SCRIPT_FIELD(Game::LineupCandidate, m_PositionKey);
NUVEX_SCRIPT_FIELD(Game::LineupCandidate, m_Candidate);
NUVEX_SCRIPT_FIELD(Game::LineupCandidate, m_PersonId);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, HasPerson);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, AddUnique);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, CompareByScore);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, CompareByHomeRuns);
NUVEX_SCRIPT_METHOD(Game::LineupCandidate, CompareByHits);
NUVEX_SCRIPT_LIST(Game::LineupCandidate*);
