#include "Game/Season/SeasonLineupBuilder.h"
#include "Game/Core/GameLog.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/LineupCandidate.h"
#include "Game/Season/PositionGroup.h"
#include "Game/Season/RankedCandidate.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonLineup.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Game/Season/TeamCandidatePool.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
using LineupCandidateList = ScriptingListOf<LineupCandidate*>;

// The batting keys in the order their candidates are gathered.
constexpr int32_t kLineupBuilderBattingKeys[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
// The first ordering's three picks bat fourth, third and fifth; the second
// ordering fills the rest.
constexpr int32_t kLineupBuilderHeartOrders[] = {3, 2, 4};
constexpr int32_t kLineupBuilderOtherOrders[] = {0, 1, 5, 6, 7, 8};

// A bench order and the position keys it prefers.
struct LineupBuilderBenchSlot
{
    int32_t order;
    int32_t firstKey;
    int32_t lastKey;
};
constexpr LineupBuilderBenchSlot kLineupBuilderBench[] = {{9, 2, 2}, {10, 3, 6}, {11, 3, 6}, {12, 7, 9}, {13, 7, 9}};

// The pitching roles: group and position, first slot, how many.
struct LineupBuilderRole
{
    int32_t role;
    int32_t firstOrder;
    int32_t count;
};
constexpr LineupBuilderRole kLineupBuilderRoles[] = {
    {TeamCandidatePool::kClosers, 10, 1}, {TeamCandidatePool::kStarters, 0, 5}, {TeamCandidatePool::kRelievers, 5, 5}};

void LineupBuilderLog(bool error, const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(value);
    if (error)
        GameLog::ErrorFormat(ScriptingStringNew(format), args);
    else
        GameLog::WarningFormat(ScriptingStringNew(format), args);
}

// The first ordering (the heart of the order and the bench) and the second
// (the other starters).
int32_t LineupBuilderFirstOrdering(LineupCandidate* a, LineupCandidate* b)
{
    return LineupCandidate::CompareByHomeRuns(a, b);
}

int32_t LineupBuilderSecondOrdering(LineupCandidate* a, LineupCandidate* b)
{
    return LineupCandidate::CompareByHits(a, b);
}

// A user's player must still be in his roster (looked up by instance id).
bool LineupBuilderInRoster(RankedCandidate* candidate, PlayerStore* userRoster)
{
    if (!candidate->m_IsUserTeam)
        return true;
    return userRoster != nullptr && userRoster->FindPlayer(candidate->get_InstanceId()) != nullptr;
}

// The candidate wrapped with the key when he may enter the line-up; null
// otherwise. The pool ranks every club's players; a club fields its own.
LineupCandidate* LineupBuilderEligible(int32_t key, RankedCandidate* candidate, SeasonLineup* lineup, PlayerStore* userRoster)
{
    if (ScriptNotNull(candidate)->get_TeamId() != lineup->m_TeamId || !LineupBuilderInRoster(candidate, userRoster))
        return nullptr;
    LineupCandidate* wrapped = MatchNew<LineupCandidate>(key, candidate);
    if (!wrapped->HasPerson() || lineup->Contains(wrapped->m_PersonId))
        return nullptr;
    return wrapped;
}

LineupEntry* LineupBuilderEntry(LineupCandidate* candidate, int32_t position, int32_t order)
{
    return MatchNew<LineupEntry>(candidate->get_InstanceId(), candidate->get_PlayerId(), candidate->m_PersonId, candidate->get_TeamId(), position,
                                 order);
}

// Removes the first candidate into the line-up at that order; false when
// the list is empty.
bool LineupBuilderTakeFirst(SeasonLineup* lineup, LineupCandidateList* list, int32_t order)
{
    if (ScriptListCount(list) == 0)
        return false;
    LineupCandidate* candidate = ScriptListGet(list, 0);
    ScriptListRemoveAt(list, 0);
    lineup->Add(LineupBuilderEntry(candidate, candidate->m_PositionKey, order));
    return true;
}

// Removes the first candidate whose key lies in the slot's range, else the
// first one; false only when the list is empty. The bench entry (position
// 13) is not stored.
bool LineupBuilderTakeForBench(LineupCandidateList* list, const LineupBuilderBenchSlot& slot)
{
    const int32_t count = ScriptListCount(list);
    if (count == 0)
        return false;
    int32_t index = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t key = ScriptListGet(list, i)->m_PositionKey;
        if (key >= slot.firstKey && key <= slot.lastKey)
        {
            index = i;
            break;
        }
    }
    ScriptListRemoveAt(list, index);
    return true;
}
}  // namespace

void SeasonLineupBuilder::Construct(SeasonState* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
    m_Lineups = ScriptListNew<SeasonLineup*>(kLineupCapacity);
    m_ActiveTeamId = 0;
}

SeasonClubList* SeasonLineupBuilder::get_Teams()
{
    return ScriptNotNull(m_Owner)->m_Clubs;
}

int32_t SeasonLineupBuilder::get_AwayTeamId()
{
    ISeasonMode* mode = dynamic_cast<ISeasonMode*>(ScriptNotNull(m_Owner)->m_Mode);
    return mode != nullptr ? mode->get_AwayTeamId() : 0;
}

int32_t SeasonLineupBuilder::get_HomeTeamId()
{
    ISeasonMode* mode = dynamic_cast<ISeasonMode*>(ScriptNotNull(m_Owner)->m_Mode);
    return mode != nullptr ? mode->get_HomeTeamId() : 0;
}

SeasonLineup* SeasonLineupBuilder::FindLineup(int32_t teamId)
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Lineups)); ++i)
    {
        SeasonLineup* lineup = ScriptListGet(m_Lineups, i);
        if (lineup->m_TeamId == teamId)
            return lineup;
    }
    return nullptr;
}

bool SeasonLineupBuilder::IsReady()
{
    return ScriptListCount(ScriptNotNull(m_Lineups)) == kLineupCapacity && m_ActiveTeamId > 0;
}

int32_t SeasonLineupBuilder::get_EntryCount()
{
    int32_t count = 0;
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Lineups)); ++i)
        count += ScriptListCount(ScriptListGet(m_Lineups, i)->m_Entries);
    return count;
}

void SeasonLineupBuilder::Clear()
{
    ScriptListClear(ScriptNotNull(m_Lineups));
    m_ActiveTeamId = 0;
}

PlayerStore* SeasonLineupBuilder::GetUserRoster()
{
    SeasonState* owner = ScriptNotNull(m_Owner);
    SeasonClubList* clubs = owner->m_Clubs;
    SeasonClub* user = clubs != nullptr ? clubs->FindById(ScriptNotNull(owner->m_Settings)->m_UserTeamId) : nullptr;
    return user != nullptr ? user->m_Roster : nullptr;
}

bool SeasonLineupBuilder::Build(MatchInfo* matchInfo)
{
    m_ActiveTeamId = 0;
    if (!BuildTeam(true))
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: the away team {0} has no line-up", get_AwayTeamId());
        return false;
    }
    if (!BuildTeam(false))
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: the home team {0} has no line-up", get_HomeTeamId());
        return false;
    }
    if (!IsReady())
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: not ready ({0} line-ups)", ScriptListCount(m_Lineups));
        return false;
    }
    ScriptNotNull(matchInfo)->ClearResultAndTeams();
    matchInfo->ResetForSetup();
    ScriptNotNull(matchInfo->m_Rules)->m_FirstValue = s_NextGameCodeLookup != nullptr ? s_NextGameCodeLookup(m_Owner) : ScriptNotNull(m_Owner)->GetNextGameCode();
    PlayerStore* roster = GetUserRoster();
    const int32_t seasonTypeId = ScriptNotNull(m_Owner->m_Settings)->m_SeasonTypeId;
    SeasonLineup* sides[] = {get_AwayLineup(), get_HomeLineup()};
    for (int32_t side = 0; side < 2; ++side)
    {
        SeasonLineup* lineup = ScriptNotNull(sides[side]);
        if (!SeasonMatchSides::LoadLineup(matchInfo, side, roster, lineup, seasonTypeId, lineup->m_TeamId == m_ActiveTeamId))
        {
            LineupBuilderLog(true, "SeasonLineupBuilder: the line-up of team {0} could not be loaded", lineup->m_TeamId);
            return false;
        }
    }
    return true;
}

bool SeasonLineupBuilder::BuildTeam(bool away)
{
    TeamCandidatePool* pool = CreatePool();
    const int32_t teamId = away ? get_AwayTeamId() : get_HomeTeamId();
    SeasonLineup* lineup = BuildLineup(teamId, pool);
    if (lineup == nullptr)
        return false;
    ScriptListAdd(m_Lineups, lineup);
    if (pool->m_HasUserTeam)
    {
        m_ActiveTeamId = teamId;
        m_Owner->m_FocusTeamId = teamId;
    }
    LineupBuilderLog(false, "SeasonLineupBuilder: line-up of team {0} built", teamId);
    return true;
}

TeamCandidatePool* SeasonLineupBuilder::CreatePool()
{
    SeasonClubList* teams = ScriptNew<SeasonClubList>();
    teams->Init();
    SeasonClubList* season = get_Teams();
    for (int32_t i = 0; season != nullptr && i < season->Count(); ++i)
        teams->AddUnique(ScriptListGet(season->m_List, i));
    TeamCandidatePool* pool = MatchNew<TeamCandidatePool>(m_Owner->m_DataSource, 0);
    pool->Attach(teams);
    pool->Rebuild(true, true);
    return pool;
}

SeasonLineup* SeasonLineupBuilder::BuildLineup(int32_t teamId, TeamCandidatePool* pool)
{
    SeasonLineup* lineup = MatchNew<SeasonLineup>(teamId);
    if (!AddBatters(lineup, pool) || !AddPitchers(lineup, pool))
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: no line-up for club {0}", teamId);
        return nullptr;
    }
    lineup->Sort();
    return lineup;
}

bool SeasonLineupBuilder::AddBatters(SeasonLineup* lineup, TeamCandidatePool* pool)
{
    return AddStarters(lineup, pool) && AddBench(lineup, pool);
}

LineupCandidateList* SeasonLineupBuilder::CollectCandidates(SeasonLineup* lineup, TeamCandidatePool* pool)
{
    LineupCandidateList* list = ScriptListNew<LineupCandidate*>(kStarterCount);
    PlayerStore* userRoster = GetUserRoster();
    for (int32_t key : kLineupBuilderBattingKeys)
    {
        PositionGroup* group = pool->GetGroup(key);
        if (group == nullptr)
            continue;
        for (int32_t i = 0; i < ScriptListCount(group->m_Candidates); ++i)
        {
            LineupCandidate* candidate = LineupBuilderEligible(key, ScriptListGet(group->m_Candidates, i), lineup, userRoster);
            if (candidate != nullptr && LineupCandidate::AddUnique(list, candidate))
                break;
        }
    }
    return list;
}

bool SeasonLineupBuilder::AddStarters(SeasonLineup* lineup, TeamCandidatePool* pool)
{
    LineupCandidateList* list = CollectCandidates(lineup, pool);
    if (ScriptListCount(list) != kStarterCount)
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: {0} starters found", ScriptListCount(list));
        return false;
    }
    bool taken = true;
    ScriptListSort(list, &LineupBuilderFirstOrdering);
    for (int32_t order : kLineupBuilderHeartOrders)
        taken = LineupBuilderTakeFirst(lineup, list, order) && taken;
    ScriptListSort(list, &LineupBuilderSecondOrdering);
    for (int32_t order : kLineupBuilderOtherOrders)
        taken = LineupBuilderTakeFirst(lineup, list, order) && taken;
    return taken;
}

bool SeasonLineupBuilder::AddBench(SeasonLineup* lineup, TeamCandidatePool* pool)
{
    LineupCandidateList* list = CollectCandidates(lineup, pool);
    if (ScriptListCount(list) < kBenchMinimum)
    {
        LineupBuilderLog(true, "SeasonLineupBuilder: {0} bench players found", ScriptListCount(list));
        return false;
    }
    ScriptListSort(list, &LineupBuilderFirstOrdering);
    bool taken = true;
    for (const LineupBuilderBenchSlot& slot : kLineupBuilderBench)
        taken = LineupBuilderTakeForBench(list, slot) && taken;
    return taken;
}

bool SeasonLineupBuilder::AddPitchers(SeasonLineup* lineup, TeamCandidatePool* pool)
{
    bool filled = true;
    for (const LineupBuilderRole& role : kLineupBuilderRoles)
        filled = FillRole(lineup, pool, role.role, role.firstOrder, role.count) && filled;
    return filled;
}

bool SeasonLineupBuilder::FillRole(SeasonLineup* lineup, TeamCandidatePool* pool, int32_t role, int32_t firstOrder, int32_t count)
{
    PositionGroup* group = pool->GetGroup(role);
    if (group == nullptr)
        return count <= 0;
    PlayerStore* userRoster = GetUserRoster();
    int32_t order = firstOrder;
    for (int32_t i = 0; i < ScriptListCount(group->m_Candidates) && count > 0; ++i)
    {
        LineupCandidate* candidate = LineupBuilderEligible(role, ScriptListGet(group->m_Candidates, i), lineup, userRoster);
        if (candidate == nullptr)
            continue;
        lineup->Add(LineupBuilderEntry(candidate, role, order++));
        --count;
    }
    return count == 0;
}

bool SeasonLineupBuilder::Validate()
{
    if (!IsReady())
        return false;
    SeasonClubList* teams = get_Teams();
    SeasonClub* club = teams != nullptr ? teams->FindById(m_ActiveTeamId) : nullptr;
    SeasonLineup* lineup = get_ActiveLineup();
    if (club == nullptr || lineup == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(lineup->m_Entries); ++i)
    {
        const int32_t instanceId = ScriptListGet(lineup->m_Entries, i)->m_InstanceId;
        if (instanceId > 0 && (club->m_Roster == nullptr || club->m_Roster->FindPlayer(instanceId) == nullptr))
            return false;
    }
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonLineupBuilder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonLineupBuilder");
NUVEX_SCRIPT_FIELD(Game::SeasonLineupBuilder, m_Owner);
NUVEX_SCRIPT_FIELD(Game::SeasonLineupBuilder, m_Lineups);
NUVEX_SCRIPT_FIELD(Game::SeasonLineupBuilder, m_ActiveTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_Owner);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, set_Owner);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_Lineups);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, set_Lineups);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_ActiveTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, set_ActiveTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_Teams);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_AwayTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_HomeTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, FindLineup);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_AwayLineup);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_HomeLineup);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_ActiveLineup);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, IsReady);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, get_EntryCount);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, Build);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, Validate);
NUVEX_SCRIPT_METHOD(Game::SeasonLineupBuilder, Clear);
