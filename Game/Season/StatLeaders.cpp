#include "Game/Season/StatLeaders.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonRules.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StatTitleBoard.h"
#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void StatLeadersLog(const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

int32_t StatLeadersDesc(float a, float b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}

// The two pitching rates the stat lines have no comparison for: higher is
// better, then more outs.
int32_t StatLeadersCompareWinningPercentage(PitcherStatLine* a, PitcherStatLine* b)
{
    const int32_t byValue = StatLeadersDesc(a->GetWinningPercentage(), b->GetWinningPercentage());
    return byValue != 0 ? byValue : PitcherStatLine::CompareOuts(a, b);
}

int32_t StatLeadersCompareStrikeoutsPerNine(PitcherStatLine* a, PitcherStatLine* b)
{
    const int32_t byValue = StatLeadersDesc(a->GetStrikeoutsPerNine(), b->GetStrikeoutsPerNine());
    return byValue != 0 ? byValue : PitcherStatLine::CompareOuts(a, b);
}

// Team games of the club of a line: wins + losses + draws of its standing.
int32_t StatLeadersTeamGames(SeasonClub* club)
{
    TeamStanding* standing = ScriptNotNull(club->m_Standing);
    return standing->m_Wins + standing->m_Losses + standing->m_Draws;
}

// The qualified walk of both kinds: one club lookup per run of lines of the
// club last found; a missing club keeps the previous threshold.
template<class L, class Qualifies>
void StatLeadersWalk(SeasonClubList* teams, ScriptingListOf<L*>* lines, bool qualifiedOnly, bool includeAll, float factor, Qualifies qualifies,
                     ScriptingListOf<L*>* list)
{
    float threshold = factor;
    bool haveClub = false;
    int32_t lastClubId = 0;
    const int32_t count = ScriptListCount(lines);
    for (int32_t i = 0; i < count; ++i)
    {
        L* line = ScriptListGet(lines, i);
        if (qualifiedOnly)
        {
            if (!haveClub || line->m_TeamId != lastClubId)
            {
                SeasonClub* club = ScriptNotNull(teams)->FindById(line->m_TeamId);
                if (club != nullptr)
                {
                    threshold = static_cast<float>(StatLeadersTeamGames(club)) * factor;
                    haveClub = true;
                    lastClubId = line->m_TeamId;
                }
            }
            if (threshold < static_cast<float>(line->GetStat(1)) && (includeAll || qualifies(line)))
                ScriptListAdd(list, line);
        }
        else if (includeAll || qualifies(line))
        {
            ScriptListAdd(list, line);
        }
    }
}
}  // namespace

StatLeaders::BatterComparison StatLeaders::BatterComparisonOf(int32_t code)
{
    switch (code)
    {
        case 101: return &BatterStatLine::CompareGames;
        case 102: return &BatterStatLine::ComparePlateAppearances;
        case 103: return &BatterStatLine::CompareSacrifices;
        case 104: return &BatterStatLine::CompareSingles;
        case 105: return &BatterStatLine::CompareDoubles;
        case 106: return &BatterStatLine::CompareTriples;
        case 107: return &BatterStatLine::CompareHomeRuns;
        case 108: return &BatterStatLine::CompareRunsBattedIn;
        case 109: return &BatterStatLine::CompareRuns;
        case 110: return &BatterStatLine::CompareStrikeouts;
        case 111: return &BatterStatLine::CompareWalks;
        case 112: return &BatterStatLine::CompareHitByPitch;
        case 113: return &BatterStatLine::CompareStealAttempts;
        case 115: return &BatterStatLine::CompareSteals;
        case 116: return &BatterStatLine::CompareAtBats;
        case 117: return &BatterStatLine::CompareHits;
        case 118: return &BatterStatLine::CompareAverage;
        case 119: return &BatterStatLine::CompareOnBase;
        case 120: return &BatterStatLine::CompareSlugging;
        case 121: return &BatterStatLine::CompareOps;
        default: return nullptr;
    }
}

StatLeaders::PitcherComparison StatLeaders::PitcherComparisonOf(int32_t code)
{
    switch (code)
    {
        case 201: return &PitcherStatLine::CompareGames;
        case 202: return &PitcherStatLine::CompareOuts;
        case 203: return &PitcherStatLine::CompareWins;
        case 204: return &PitcherStatLine::CompareLosses;
        case 205: return &PitcherStatLine::CompareSaves;
        case 206: return &PitcherStatLine::CompareBattersFaced;
        case 207: return &PitcherStatLine::CompareSacrificesAllowed;
        case 208: return &PitcherStatLine::CompareHitsAllowed;
        case 209: return &PitcherStatLine::CompareHomeRunsAllowed;
        case 210: return &PitcherStatLine::CompareEarnedRuns;
        case 211: return &PitcherStatLine::CompareStrikeouts;
        case 212: return &PitcherStatLine::CompareWalks;
        case 213: return &PitcherStatLine::CompareHitBatters;
        case 214: return &PitcherStatLine::CompareQualityStarts;
        case 215: return &PitcherStatLine::CompareCompleteGames;
        case 216: return &PitcherStatLine::CompareShutouts;
        case 217: return &StatLeadersCompareWinningPercentage;
        case 218: return &PitcherStatLine::CompareOpponentAverage;
        case 219: return &PitcherStatLine::CompareWhip;
        case 220: return &StatLeadersCompareStrikeoutsPerNine;
        case 221: return &PitcherStatLine::CompareEra;
        case 222: return &PitcherStatLine::CompareHolds;
        default: return nullptr;
    }
}

void StatLeaders::Construct(int32_t leagueId)
{
    ScriptingObject::Construct();
    m_LeagueId = leagueId;
    m_Teams = nullptr;
    m_BatterLines = ScriptListNew<BatterStatLine*>(kLineCapacity);
    m_PitcherLines = ScriptListNew<PitcherStatLine*>(kLineCapacity);
    m_TitleBoard = ScriptNew<StatTitleBoard>();
}

void StatLeaders::Setup(SeasonClubList* teams, int32_t maxRank)
{
    m_Teams = teams;
    ScriptListClear(m_BatterLines);
    ScriptListClear(m_PitcherLines);
    ScriptNotNull(m_TitleBoard)->Init(maxRank);
}

void StatLeaders::Reset()
{
    m_Teams = nullptr;
    ScriptListClear(m_BatterLines);
    ScriptListClear(m_PitcherLines);
    ScriptNotNull(m_TitleBoard)->Reset();
}

void StatLeaders::Refresh()
{
    ScriptListClear(m_BatterLines);
    ScriptListClear(m_PitcherLines);
    ScriptNotNull(m_TitleBoard)->ClearAll();
}

void StatLeaders::Update(int32_t userTeamId, bool force)
{
    if (ScriptNotNull(m_TitleBoard)->m_Updated && !force)
        return;
    CollectBatterLines();
    CollectPitcherLines();
    m_TitleBoard->Update(this, userTeamId);
}

bool StatLeaders::IsTitleBoardUpdated()
{
    return ScriptNotNull(m_TitleBoard)->m_Updated;
}

void StatLeaders::CollectBatterLines()
{
    ScriptListClear(m_BatterLines);
    ScriptingListOf<SeasonClub*>* clubs = ScriptNotNull(ScriptNotNull(m_Teams)->m_List);
    for (int32_t i = 0; i < ScriptListCount(clubs); ++i)
    {
        ScriptingListOf<BatterStatLine*>* lines = ScriptNotNull(ScriptListGet(clubs, i)->m_SeasonStats)->m_Batters;
        for (int32_t j = 0; j < ScriptListCount(lines); ++j)
            ScriptListAdd(m_BatterLines, ScriptListGet(lines, j));
    }
    ScriptListSort(m_BatterLines, &BatterStatLine::CompareHomeRuns);
}

void StatLeaders::CollectPitcherLines()
{
    ScriptListClear(m_PitcherLines);
    ScriptingListOf<SeasonClub*>* clubs = ScriptNotNull(ScriptNotNull(m_Teams)->m_List);
    for (int32_t i = 0; i < ScriptListCount(clubs); ++i)
    {
        ScriptingListOf<PitcherStatLine*>* lines = ScriptNotNull(ScriptListGet(clubs, i)->m_SeasonStats)->m_Pitchers;
        for (int32_t j = 0; j < ScriptListCount(lines); ++j)
            ScriptListAdd(m_PitcherLines, ScriptListGet(lines, j));
    }
    ScriptListSort(m_PitcherLines, &PitcherStatLine::CompareEra);
}

bool StatLeaders::BatterQualifies(int32_t code, BatterStatLine* line)
{
    // The counter each code needs above 0, for codes 102 to 121; -1 marks
    // the codes answered otherwise (114, 116, 117).
    static constexpr int8_t kCounterOfCode[] = {1, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 12, -1, 13, -1, -1, 1, 1, 1, 1};
    if (line->GetStat(0) <= 0 || code < 101 || code > 121)
        return false;
    switch (code)
    {
        case 101: return true;
        case 114: return false;
        case 116: return line->get_AtBats() > 0;
        case 117: return line->GetHits() > 0;
        default: return line->GetStat(kCounterOfCode[code - 102]) > 0;
    }
}

bool StatLeaders::PitcherQualifies(int32_t code, PitcherStatLine* line)
{
    if (line->GetStat(0) <= 0 || code < 201 || code > 222)
        return false;
    int32_t counter = 1;
    switch (code)
    {
        case 201: return true;
        case 203: counter = 2; break;
        case 204: counter = 3; break;
        case 205: counter = 4; break;
        case 206: counter = 5; break;
        case 214: counter = 13; break;
        case 215: counter = 14; break;
        case 216: counter = 15; break;
        case 222: counter = 16; break;
        default: break;
    }
    return line->GetStat(counter) > 0;
}

bool StatLeaders::BuildBatterList(int32_t code, bool qualifiedOnly, bool includeAll, ScriptingListOf<BatterStatLine*>*& list)
{
    list = ScriptListNew<BatterStatLine*>(0);
    StatLeadersWalk(m_Teams, m_BatterLines, qualifiedOnly, includeAll, SeasonRules::get_BatterQualifyFactor(),
                    [code](BatterStatLine* line) { return BatterQualifies(code, line); }, list);
    if (code != 114)
    {
        if (BatterComparison comparison = BatterComparisonOf(code))
            ScriptListSort(list, comparison);
    }
    return ScriptListCount(list) > 0;
}

bool StatLeaders::BuildPitcherList(int32_t code, bool qualifiedOnly, bool includeAll, ScriptingListOf<PitcherStatLine*>*& list)
{
    list = ScriptListNew<PitcherStatLine*>(0);
    StatLeadersWalk(m_Teams, m_PitcherLines, qualifiedOnly, includeAll, SeasonRules::get_PitcherQualifyFactor(),
                    [code](PitcherStatLine* line) { return PitcherQualifies(code, line); }, list);
    if (PitcherComparison comparison = PitcherComparisonOf(code))
        ScriptListSort(list, comparison);
    return ScriptListCount(list) > 0;
}

ScriptingListOf<BatterStatLine*>* StatLeaders::GetBatterList(int32_t code, bool qualifiedOnly, bool includeAll)
{
    ScriptingListOf<BatterStatLine*>* list = nullptr;
    if (!BuildBatterList(code, qualifiedOnly, includeAll, list))
        StatLeadersLog("StatLeaders: no batter leads code {0}", code);
    return list;
}

ScriptingListOf<PitcherStatLine*>* StatLeaders::GetPitcherList(int32_t code, bool qualifiedOnly, bool includeAll)
{
    ScriptingListOf<PitcherStatLine*>* list = nullptr;
    if (!BuildPitcherList(code, qualifiedOnly, includeAll, list))
        StatLeadersLog("StatLeaders: no pitcher leads code {0}", code);
    return list;
}

TitleRankEntry* StatLeaders::GetTopEntry(int32_t code, bool batting)
{
    return batting ? ScriptNotNull(m_TitleBoard)->GetTopBatter(code) : ScriptNotNull(m_TitleBoard)->GetTopPitcher(code);
}

ScriptingListOf<TitleRankEntry*>* StatLeaders::GetTopEntries(int32_t code, bool batting, int32_t count)
{
    return batting ? ScriptNotNull(m_TitleBoard)->GetTopBatters(code, count) : ScriptNotNull(m_TitleBoard)->GetTopPitchers(code, count);
}

void StatLeadersList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_List = ScriptListNew<StatLeaders*>(capacity > 1 ? capacity : 1);
}

void StatLeadersList::Build(SeasonClubList* teams, int32_t maxRank)
{
    ScriptingListOf<SeasonClub*>* clubs = ScriptNotNull(ScriptNotNull(teams)->m_List);
    for (int32_t i = 0; i < ScriptListCount(clubs); ++i)
    {
        const int32_t leagueId = ScriptListGet(clubs, i)->m_LeagueId;
        if (Find(leagueId) != nullptr)
            continue;
        StatLeaders* leaders = MatchNew<StatLeaders>(leagueId);
        leaders->Setup(teams, maxRank);
        ScriptListAdd(m_List, leaders);
    }
}

void StatLeadersList::ResetAll()
{
    for (int32_t i = 0; i < ScriptListCount(m_List); ++i)
        ScriptListGet(m_List, i)->Reset();
    ScriptListClear(m_List);
}

void StatLeadersList::RefreshAll()
{
    for (int32_t i = 0; i < ScriptListCount(m_List); ++i)
        ScriptListGet(m_List, i)->Refresh();
}

void StatLeadersList::UpdateAll(int32_t userTeamId, bool force)
{
    for (int32_t i = 0; i < ScriptListCount(m_List); ++i)
        ScriptListGet(m_List, i)->Update(userTeamId, force);
}

StatLeaders* StatLeadersList::Find(int32_t leagueId)
{
    for (int32_t i = 0; i < ScriptListCount(m_List); ++i)
    {
        StatLeaders* leaders = ScriptListGet(m_List, i);
        if (leaders->m_LeagueId == leagueId)
            return leaders;
    }
    return nullptr;
}

int32_t StatLeadersList::Count()
{
    return ScriptListCount(m_List);
}

StatLeaders* StatLeadersList::GetAt(int32_t index)
{
    if (index < 0 || index >= ScriptListCount(m_List))
        return nullptr;
    return ScriptListGet(m_List, index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatLeaders, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLeaders");
NUVEX_SCRIPT_FIELD(Game::StatLeaders, m_Teams);
NUVEX_SCRIPT_FIELD(Game::StatLeaders, m_BatterLines);
NUVEX_SCRIPT_FIELD(Game::StatLeaders, m_PitcherLines);
NUVEX_SCRIPT_FIELD(Game::StatLeaders, m_TitleBoard);
NUVEX_SCRIPT_FIELD(Game::StatLeaders, m_LeagueId);
NUVEX_SCRIPT_METHOD_AS(Game::StatLeaders, ".ctor", static_cast<void (Game::StatLeaders::*)(int32_t)>(&Game::StatLeaders::Construct));
NUVEX_SCRIPT_METHOD(Game::StatLeaders, get_LeagueId);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, set_LeagueId);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, get_TitleBoard);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, Setup);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, Reset);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, Refresh);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, Update);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, IsTitleBoardUpdated);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, CollectBatterLines);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, CollectPitcherLines);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, BatterQualifies);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, PitcherQualifies);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, BuildBatterList);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, BuildPitcherList);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, GetBatterList);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, GetPitcherList);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, GetTopEntry);
NUVEX_SCRIPT_METHOD(Game::StatLeaders, GetTopEntries);
NUVEX_SCRIPT_LIST(Game::StatLeaders*);

NUVEX_SCRIPT_CLASS(Game::StatLeadersList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLeadersList");
NUVEX_SCRIPT_FIELD(Game::StatLeadersList, m_List);
NUVEX_SCRIPT_METHOD_AS(Game::StatLeadersList, ".ctor", static_cast<void (Game::StatLeadersList::*)(int32_t)>(&Game::StatLeadersList::Construct));
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, Build);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, ResetAll);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, RefreshAll);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, UpdateAll);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, Find);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, Count);
NUVEX_SCRIPT_METHOD(Game::StatLeadersList, GetAt);
