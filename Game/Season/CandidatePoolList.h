#pragma once
// CandidatePoolList: one TeamCandidatePool per league of a season's clubs.
// The pools rank pitchers in group 1 only (no starter, reliever or closer
// groups).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class SeasonClubList;
class TeamCandidatePool;

class CandidatePoolList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<TeamCandidatePool*>*, Pools)

    using ScriptingObject::Construct;
    // The list's capacity is at least 1.
    void Construct(int32_t capacity);
    // A pool (scorer, league id) attached to the clubs for every league of
    // the clubs that has none yet.
    void Build(SeasonClubList* teams, ScriptingObject* scorer);
    // The first pool of that league id, or null.
    TeamCandidatePool* Find(int32_t groupId);
    // Rebuild (force, false) of every pool.
    void RebuildAll(bool force);
    void ClearAll();
    // Every pool detached, then the list emptied.
    void DetachAll();
};
}  // namespace Game
