#include "Game/Season/CandidateAwardPool.h"
#include "Game/Season/ICandidateScorer.h"
#include "Game/Season/RankedCandidate.h"
#include "Game/Season/TeamCandidatePool.h"

namespace Game
{
void CandidateAwardPool::Construct(TeamCandidatePool* pool)
{
    ScriptingObject::Construct();
    m_Pool = pool;
}

void CandidateAwardPool::RebuildIfEmpty()
{
    ScriptNotNull(m_Pool)->Rebuild(false, false);
}

bool CandidateAwardPool::HasGroups()
{
    return ScriptNotNull(m_Pool)->HasGroups();
}

bool CandidateAwardPool::BestInGroup(int32_t key, int32_t teamId, AwardPick& pick)
{
    return Fill(ScriptNotNull(m_Pool)->BestInGroup(key, teamId), pick);
}

bool CandidateAwardPool::BestOverall(int32_t teamId, int32_t kind, AwardPick& pick)
{
    return Fill(ScriptNotNull(m_Pool)->BestOverall(teamId, kind), pick);
}

bool CandidateAwardPool::Fill(RankedCandidate* candidate, AwardPick& pick)
{
    pick.line = candidate != nullptr ? candidate->m_Line : nullptr;
    pick.score = candidate != nullptr ? candidate->m_Score : 0;
    return pick.line != nullptr;
}

bool CandidateAwardPool::PickSheetBest(TeamStatSheet* sheet, ScriptingObject* scorer, AwardPick& pick)
{
    ICandidateScorer* candidateScorer = dynamic_cast<ICandidateScorer*>(scorer);
    if (candidateScorer == nullptr)
        return Fill(nullptr, pick);
    return Fill(TeamCandidatePool::BestOfStatSheet(sheet, candidateScorer), pick);
}

void CandidateAwardPool::InstallSheetBestPicker()
{
    AwardTable::s_SheetBestPicker = &PickSheetBest;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CandidateAwardPool, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CandidateAwardPool");
NUVEX_SCRIPT_FIELD(Game::CandidateAwardPool, m_Pool);
