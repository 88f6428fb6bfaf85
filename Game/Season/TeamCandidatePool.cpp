#include "Game/Season/TeamCandidatePool.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/ICandidateScorer.h"
#include "Game/Season/PlayerPosition.h"
#include "Game/Season/PositionGroup.h"
#include "Game/Season/RankedCandidate.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The batting keys first (fielders, then the designated hitter), then every
// pitcher; the pitcher roles follow only when asked for.
constexpr int32_t kCandidatePoolBattingKeys[] = {2, 3, 4, 5, 6, 7, 8, 9, 0, TeamCandidatePool::kAllPitchers};
constexpr int32_t kCandidatePoolRoleKeys[] = {TeamCandidatePool::kStarters, TeamCandidatePool::kRelievers, TeamCandidatePool::kClosers};
// The keys CountLeadersOfTeam looks at.
constexpr int32_t kCandidatePoolLastKey = 12;

int32_t CandidatePoolTeamGames(SeasonClub* club)
{
    return ScriptNotNull(club->m_Standing)->GamesPlayed();
}

template<class Visit>
void CandidatePoolEachClub(SeasonClubList* source, int32_t groupId, Visit visit)
{
    if (source == nullptr || source->m_List == nullptr)
        return;
    for (int32_t i = 0; i < source->Count(); ++i)
    {
        SeasonClub* club = ScriptNotNull(ScriptListGet(source->m_List, i));
        if (groupId <= 0 || club->m_LeagueId == groupId)
            visit(club);
    }
}

void CandidatePoolAddTo(PositionGroup* group, RankedCandidate* candidate)
{
    if (group != nullptr)
        group->Add(candidate);
}
}  // namespace

void TeamCandidatePool::Construct(ScriptingObject* scorer, int32_t groupId)
{
    ScriptingObject::Construct();
    m_Source = nullptr;
    m_Groups = ScriptListNew<PositionGroup*>(kGroupCapacity);
    m_Scorer = scorer;
    m_GroupId = groupId;
    m_HasUserTeam = false;
}

bool TeamCandidatePool::HasGroups()
{
    return ScriptListCount(ScriptNotNull(m_Groups)) > 0;
}

ICandidateScorer* TeamCandidatePool::GetScorer()
{
    return ScriptNotNull(dynamic_cast<ICandidateScorer*>(m_Scorer));
}

void TeamCandidatePool::Attach(SeasonClubList* source)
{
    m_Source = source;
    ClearGroups();
    m_HasUserTeam = false;
    if (source != nullptr && source->m_List != nullptr)
        for (int32_t i = 0; i < source->Count(); ++i)
            if (ScriptNotNull(ScriptListGet(source->m_List, i))->m_UserTeam)
                m_HasUserTeam = true;
}

void TeamCandidatePool::Detach()
{
    m_Source = nullptr;
    m_HasUserTeam = false;
    ClearGroups();
}

void TeamCandidatePool::CreateGroups(bool withPitcherRoles)
{
    for (int32_t key : kCandidatePoolBattingKeys)
        ScriptListAdd(ScriptNotNull(m_Groups), MatchNew<PositionGroup>(key));
    if (withPitcherRoles)
        for (int32_t key : kCandidatePoolRoleKeys)
            ScriptListAdd(m_Groups, MatchNew<PositionGroup>(key));
}

void TeamCandidatePool::ClearGroups()
{
    ScriptListClear(ScriptNotNull(m_Groups));
}

void TeamCandidatePool::Rebuild(bool force, bool withPitcherRoles)
{
    if (!force && HasGroups())
        return;
    ClearGroups();
    CreateGroups(withPitcherRoles);
    FillBatters();
    FillPitchers();
    for (int32_t i = 0; i < ScriptListCount(m_Groups); ++i)
        ScriptListGet(m_Groups, i)->Sort();
}

void TeamCandidatePool::FillBatters()
{
    CandidatePoolEachClub(m_Source, m_GroupId, [this](SeasonClub* club) {
        ScriptingListOf<BatterStatLine*>* lines = ScriptNotNull(club->m_SeasonStats)->m_Batters;
        const int32_t teamGames = CandidatePoolTeamGames(club);
        for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        {
            BatterStatLine* line = ScriptListGet(lines, i);
            PositionGroup* group = GetGroup(PlayerPosition::GetPrimary(ScriptNotNull(line)->get_PlayerId()));
            if (group != nullptr)
                group->Add(RankedCandidate::ForBatter(GetScorer(), line, teamGames, club->m_UserTeam));
        }
    });
}

void TeamCandidatePool::FillPitchers()
{
    PositionGroup* all = GetGroup(kAllPitchers);
    PositionGroup* starters = GetGroup(kStarters);
    PositionGroup* relievers = GetGroup(kRelievers);
    PositionGroup* closers = GetGroup(kClosers);
    CandidatePoolEachClub(m_Source, m_GroupId, [&](SeasonClub* club) {
        ScriptingListOf<PitcherStatLine*>* lines = ScriptNotNull(club->m_SeasonStats)->m_Pitchers;
        const int32_t teamGames = CandidatePoolTeamGames(club);
        for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        {
            PitcherStatLine* line = ScriptListGet(lines, i);
            const int32_t position = PlayerPosition::GetPrimary(ScriptNotNull(line)->get_PlayerId());
            RankedCandidate* candidate = nullptr;
            PositionGroup* role = nullptr;
            if (position == kStarters)
            {
                candidate = RankedCandidate::ForStarter(GetScorer(), line, teamGames, club->m_UserTeam);
                role = starters;
            }
            else if (position == kRelievers || position == kClosers)
            {
                candidate = RankedCandidate::ForReliever(GetScorer(), line, teamGames, club->m_UserTeam);
                role = position == kRelievers ? relievers : closers;
            }
            else
            {
                continue;
            }
            CandidatePoolAddTo(all, candidate);
            CandidatePoolAddTo(role, candidate);
        }
    });
}

PositionGroup* TeamCandidatePool::GetGroup(int32_t key)
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Groups)); ++i)
    {
        PositionGroup* group = ScriptListGet(m_Groups, i);
        if (group->m_Key == key)
            return group;
    }
    return nullptr;
}

RankedCandidate* TeamCandidatePool::BestInGroup(int32_t key, int32_t teamId)
{
    PositionGroup* group = GetGroup(key);
    return group != nullptr ? group->Best(teamId) : nullptr;
}

RankedCandidate* TeamCandidatePool::BestOverall(int32_t teamId, int32_t kind)
{
    RankedCandidate* kept = nullptr;
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Groups)); ++i)
    {
        PositionGroup* group = ScriptListGet(m_Groups, i);
        const bool isAllPitchers = group->m_Key == kAllPitchers;
        if ((kind == 1 && !isAllPitchers) || (kind > 1 && isAllPitchers))
            continue;
        RankedCandidate* best = group->Best(teamId);
        if (best == nullptr)
            continue;
        if (kept == nullptr || best->m_Score > kept->m_Score)
            kept = best;
        else if (best->m_Score == kept->m_Score && kept->get_TeamId() != teamId && best->get_TeamId() == teamId)
            kept = best;
    }
    return kept;
}

int32_t TeamCandidatePool::CountLeadersOfTeam(int32_t teamId)
{
    int32_t count = 0;
    for (int32_t key = 0; key <= kCandidatePoolLastKey; ++key)
    {
        PositionGroup* group = GetGroup(key);
        RankedCandidate* first = group != nullptr ? group->First() : nullptr;
        if (first != nullptr && first->get_TeamId() == teamId)
            ++count;
    }
    return count;
}

void TeamCandidatePool::MergeCandidate(ScriptingListOf<RankedCandidate*>* list, RankedCandidate* candidate)
{
    ScriptNotNull(list);
    const int32_t instanceId = ScriptNotNull(candidate)->get_InstanceId();
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
    {
        RankedCandidate* listed = ScriptListGet(list, i);
        if (listed->get_InstanceId() != instanceId)
            continue;
        ScriptListRemoveAt(list, i);
        RankedCandidate* merged = candidate->m_Score > listed->m_Score ? RankedCandidate::Combine(candidate, listed)
                                                                       : RankedCandidate::Combine(listed, candidate);
        ScriptListAdd(list, merged);
        return;
    }
    ScriptListAdd(list, candidate);
}

RankedCandidate* TeamCandidatePool::BestOfStatSheet(TeamStatSheet* sheet, ICandidateScorer* scorer)
{
    if (sheet == nullptr)
        return nullptr;
    ScriptingListOf<RankedCandidate*>* list = ScriptListNew<RankedCandidate*>(0);
    for (int32_t i = 0; i < ScriptListCount(sheet->m_Batters); ++i)
        ScriptListAdd(list, RankedCandidate::ForMatchBatter(scorer, ScriptListGet(sheet->m_Batters, i), false));
    for (int32_t i = 0; i < ScriptListCount(sheet->m_Pitchers); ++i)
        MergeCandidate(list, RankedCandidate::ForMatchPitcher(scorer, ScriptListGet(sheet->m_Pitchers, i), false));
    ScriptListSort(list, &RankedCandidate::Compare);
    return ScriptListCount(list) > 0 ? ScriptListGet(list, 0) : nullptr;
}

RankedCandidate* TeamCandidatePool::BestOfResult(MatchResult* result, ICandidateScorer* scorer)
{
    ScriptNotNull(result);
    RankedCandidate* away = BestOfStatSheet(result->GetSideSheet(0), scorer);
    RankedCandidate* home = BestOfStatSheet(result->GetSideSheet(1), scorer);
    if (away != nullptr && home != nullptr)
        return away->m_Score > home->m_Score ? away : home;
    return away != nullptr ? away : home;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamCandidatePool, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamCandidatePool");
NUVEX_SCRIPT_FIELD(Game::TeamCandidatePool, m_Source);
NUVEX_SCRIPT_FIELD(Game::TeamCandidatePool, m_Groups);
NUVEX_SCRIPT_FIELD(Game::TeamCandidatePool, m_Scorer);
NUVEX_SCRIPT_FIELD(Game::TeamCandidatePool, m_GroupId);
NUVEX_SCRIPT_FIELD(Game::TeamCandidatePool, m_HasUserTeam);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, HasGroups);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, Attach);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, Detach);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, CreateGroups);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, ClearGroups);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, Rebuild);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, FillBatters);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, FillPitchers);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, GetGroup);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, BestInGroup);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, BestOverall);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, CountLeadersOfTeam);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, MergeCandidate);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, BestOfStatSheet);
NUVEX_SCRIPT_METHOD(Game::TeamCandidatePool, BestOfResult);
NUVEX_SCRIPT_LIST(Game::TeamCandidatePool*);
