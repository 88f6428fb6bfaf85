#pragma once
// CandidateAwardPool: the award table's view of a league's candidate pool
// (IAwardPool over TeamCandidatePool): a missing group list is built
// without the pitcher-role groups, and a best candidate is handed over as
// its line and score. It also installs the award table's team-best picker,
// the best single-match performer of a sheet as the pools score it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"
#include "Game/Season/AwardTable.h"

namespace Game
{
class RankedCandidate;
class TeamCandidatePool;

class CandidateAwardPool : public ScriptingObject, public IAwardPool
{
public:
    // Not owned.
    NUVEX_MATCH_PROPERTY(TeamCandidatePool*, Pool)

    using ScriptingObject::Construct;
    void Construct(TeamCandidatePool* pool);

    void RebuildIfEmpty() override;
    bool HasGroups() override;
    bool BestInGroup(int32_t key, int32_t teamId, AwardPick& pick) override;
    bool BestOverall(int32_t teamId, int32_t kind, AwardPick& pick) override;

    // The candidate's line and score into the pick; false (a null line)
    // for no candidate.
    static bool Fill(RankedCandidate* candidate, AwardPick& pick);
    // TeamCandidatePool::BestOfStatSheet with the source as the scorer.
    static bool PickSheetBest(TeamStatSheet* sheet, ScriptingObject* scorer, AwardPick& pick);
    // AwardTable::s_SheetBestPicker = PickSheetBest.
    static void InstallSheetBestPicker();
};
}  // namespace Game
