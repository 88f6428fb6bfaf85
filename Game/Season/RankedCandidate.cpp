#include "Game/Season/RankedCandidate.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Season/ICandidateScorer.h"
#include "Game/Season/SeasonRules.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
int32_t RankedCandidatePlaceholderScore()
{
    // Integer ranges exclude their upper bound.
    return NuvexEngine::Random::Range(RankedCandidate::kPlaceholderLowest, RankedCandidate::kPlaceholderHighest + 1);
}
}  // namespace

int32_t RankedCandidate::get_TeamId()
{
    return m_Line != nullptr ? m_Line->get_TeamId() : 0;
}

int32_t RankedCandidate::get_PlayerId()
{
    return m_Line != nullptr ? m_Line->get_PlayerId() : 0;
}

int32_t RankedCandidate::get_InstanceId()
{
    return m_Line != nullptr ? m_Line->get_InstanceId() : 0;
}

int32_t RankedCandidate::Compare(RankedCandidate* a, RankedCandidate* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    if (a->m_IsQualified != b->m_IsQualified)
        return a->m_IsQualified ? -1 : 1;
    if (a->m_Score != b->m_Score)
        return a->m_Score > b->m_Score ? -1 : 1;
    if (a->m_IsUserTeam != b->m_IsUserTeam)
        return a->m_IsUserTeam ? -1 : 1;
    const int32_t teamA = a->get_TeamId();
    const int32_t teamB = b->get_TeamId();
    if (teamA != teamB)
        return teamA < teamB ? -1 : 1;
    return 0;
}

RankedCandidate* RankedCandidate::Make(int32_t score, bool isQualified, bool isUserTeam, StatLineBase* line)
{
    RankedCandidate* candidate = ScriptNew<RankedCandidate>();
    candidate->m_Score = score;
    candidate->m_IsQualified = isQualified;
    candidate->m_IsUserTeam = isUserTeam;
    candidate->m_Line = line;
    return candidate;
}

RankedCandidate* RankedCandidate::ForBatter(ICandidateScorer* scorer, BatterStatLine* line, int32_t teamGames, bool isUserTeam)
{
    return Make(ScriptNotNull(scorer)->ScoreBatter(line), SeasonRules::IsQualifiedBatter(line, teamGames), isUserTeam, line);
}

RankedCandidate* RankedCandidate::ForStarter(ICandidateScorer* scorer, PitcherStatLine* line, int32_t teamGames, bool isUserTeam)
{
    return Make(ScriptNotNull(scorer)->ScoreStarter(line), SeasonRules::IsQualifiedPitcher(line, teamGames), isUserTeam, line);
}

RankedCandidate* RankedCandidate::ForReliever(ICandidateScorer* scorer, PitcherStatLine* line, int32_t teamGames, bool isUserTeam)
{
    return Make(ScriptNotNull(scorer)->ScoreReliever(line), SeasonRules::IsQualifiedPitcher(line, teamGames), isUserTeam, line);
}

RankedCandidate* RankedCandidate::ForMatchBatter(ICandidateScorer* scorer, BatterStatLine* line, bool isUserTeam)
{
    return Make(ScriptNotNull(scorer)->ScoreMatchBatter(line), true, isUserTeam, line);
}

RankedCandidate* RankedCandidate::ForMatchPitcher(ICandidateScorer* scorer, PitcherStatLine* line, bool isUserTeam)
{
    return Make(ScriptNotNull(scorer)->ScoreMatchPitcher(line), true, isUserTeam, line);
}

RankedCandidate* RankedCandidate::PlaceholderBatter(int32_t teamId, int32_t playerId, bool isUserTeam)
{
    return Make(RankedCandidatePlaceholderScore(), false, isUserTeam, BatterStatLine::New(playerId, playerId, teamId));
}

RankedCandidate* RankedCandidate::PlaceholderPitcher(int32_t teamId, int32_t playerId, bool isUserTeam)
{
    return Make(RankedCandidatePlaceholderScore(), false, isUserTeam, PitcherStatLine::New(playerId, playerId, teamId));
}

RankedCandidate* RankedCandidate::Combine(RankedCandidate* a, RankedCandidate* b)
{
    ScriptNotNull(a)->m_Score += ScriptNotNull(b)->m_Score;
    return a;
}
}  // namespace Game

NUVEX_SCRIPT_INTERFACE(Game::ICandidateScorer, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ICandidateScorer");
NUVEX_SCRIPT_METHOD_AS(Game::ICandidateScorer, "ScoreBatter", &Game::ICandidateScorer::ScoreBatter, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::ICandidateScorer, "ScoreStarter", &Game::ICandidateScorer::ScoreStarter, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::ICandidateScorer, "ScoreReliever", &Game::ICandidateScorer::ScoreReliever, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::ICandidateScorer, "ScoreMatchBatter", &Game::ICandidateScorer::ScoreMatchBatter,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::ICandidateScorer, "ScoreMatchPitcher", &Game::ICandidateScorer::ScoreMatchPitcher,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);

NUVEX_SCRIPT_CLASS(Game::RankedCandidate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedCandidate");
NUVEX_SCRIPT_FIELD(Game::RankedCandidate, m_Score);
NUVEX_SCRIPT_FIELD(Game::RankedCandidate, m_IsQualified);
NUVEX_SCRIPT_FIELD(Game::RankedCandidate, m_IsUserTeam);
NUVEX_SCRIPT_FIELD(Game::RankedCandidate, m_Line);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, Compare);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, ForBatter);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, ForStarter);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, ForReliever);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, ForMatchBatter);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, ForMatchPitcher);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, PlaceholderBatter);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, PlaceholderPitcher);
NUVEX_SCRIPT_METHOD(Game::RankedCandidate, Combine);
NUVEX_SCRIPT_LIST(Game::RankedCandidate*);
