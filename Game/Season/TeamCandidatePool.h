#pragma once
// TeamCandidatePool: the players of one league's clubs ranked by position
// key from their season lines, for the computer line-ups, the season awards
// and the best-by-position screens; and, statically, the best performer of a
// single finished match.
//
// A rebuild makes the groups in the order 2 to 9, 0, 1 (then 10, 11, 12
// when the pitcher roles are asked for), adds every batter line to the
// group of its player's primary position and every pitcher line of a
// starter, reliever or closer to group 1 and to his role's group (the same
// candidate object in both), then sorts each group. A pitcher's batter line
// joins the group of his position code as a batter candidate; lines of
// other codes are left out.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class ICandidateScorer;
class MatchResult;
class PositionGroup;
class RankedCandidate;
class SeasonClubList;
class TeamStatSheet;

class TeamCandidatePool : public ScriptingObject
{
public:
    static constexpr int32_t kGroupCapacity = 13;
    // Position keys beyond the batting ones.
    static constexpr int32_t kAllPitchers = 1;
    static constexpr int32_t kStarters = 10;
    static constexpr int32_t kRelievers = 11;
    static constexpr int32_t kClosers = 12;

    // The clubs the fills read; set by Attach.
    NUVEX_MATCH_PROPERTY(SeasonClubList*, Source)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PositionGroup*>*, Groups)
    // Implements ICandidateScorer.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Scorer)
    // Only clubs of this league are read; 0 or less reads every club.
    NUVEX_MATCH_PROPERTY(int32_t, GroupId)
    NUVEX_MATCH_PROPERTY(bool, HasUserTeam)

    using ScriptingObject::Construct;
    // No source, no groups.
    void Construct(ScriptingObject* scorer, int32_t groupId);
    bool HasGroups();

    // Stores the source, clears the groups and notes whether a club of the
    // source is the user's.
    void Attach(SeasonClubList* source);
    // No source, no user club, no groups.
    void Detach();
    void CreateGroups(bool withPitcherRoles);
    void ClearGroups();
    // Nothing when not forced and groups exist; else the groups made anew,
    // filled and sorted.
    void Rebuild(bool force, bool withPitcherRoles);
    void FillBatters();
    void FillPitchers();

    // The first group of the key, or null.
    PositionGroup* GetGroup(int32_t key);
    // PositionGroup::Best of the key's group; null without group or
    // candidate.
    RankedCandidate* BestInGroup(int32_t key, int32_t teamId);
    // The best of the groups' Best (teamId): kind 1 group 1 only, another
    // kind above 0 every group but 1, 0 or less every group. On an equal
    // score the club's candidate wins over another club's.
    RankedCandidate* BestOverall(int32_t teamId, int32_t kind);
    // How many of the groups of keys 0 to 12 the club leads.
    int32_t CountLeadersOfTeam(int32_t teamId);

    // Appends the candidate, or merges it with the listed entry of the same
    // player (instance id): the higher score keeps its line (the listed
    // entry's on a tie) and takes the sum; the merged entry moves last.
    static void MergeCandidate(ScriptingListOf<RankedCandidate*>* list, RankedCandidate* candidate);
    // The match sheet's best performer (a player who batted and pitched
    // counts once, with both scores); null for a null or empty sheet.
    static RankedCandidate* BestOfStatSheet(TeamStatSheet* sheet, ICandidateScorer* scorer);
    // The better of the two sides' best performers, the home side's on a
    // tie; null when neither side has one.
    static RankedCandidate* BestOfResult(MatchResult* result, ICandidateScorer* scorer);

private:
    ICandidateScorer* GetScorer();
};
}  // namespace Game
