// The result of a season game nobody watches (SeasonRules::ScenarioSetup).
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/SeasonRules.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
constexpr int32_t kQuickResultMaxInnings = 12;
constexpr int32_t kQuickResultFinalInning = 9;

TeamInfo* QuickResultSide(MatchInfo* match, int32_t side)
{
    return ScriptNotNull(ScriptNotNull(match->m_Teams)->FindSide(side));
}

// The side's starting pitcher's player id; a side without one is a
// null-reference fault.
int32_t QuickResultStarterId(TeamInfo* team)
{
    return ScriptNotNull(team->GetStartingPitcher())->get_Id();
}
}  // namespace

int32_t SeasonRules::DrawRange(int32_t min, int32_t max)
{
    return s_RandomRange != nullptr ? s_RandomRange(min, max) : NuvexEngine::Random::Range(min, max);
}

bool SeasonRules::ScenarioSetup(MatchInfo* match, bool quick)
{
    if (quick)
        return PlayQuick(match);
    try
    {
        PlayFull(match);
    }
    catch (const ScriptingManagedException& error)
    {
        // The simulation's own faults end the game where it stopped; the
        // season goes on with whatever result it left.
        auto* exception = static_cast<ScriptingExceptionObject*>(error.GetException());
        ScriptingStringPtr text = exception != nullptr && exception->m_Message != nullptr ? exception->m_Message
                                                                                         : ScriptingStringNew("the headless match failed");
        GameLog::Error(text);
    }
    return true;
}

void SeasonRules::PlayFull(MatchInfo* match)
{
    if (MatchContext::StartMatch(match, nullptr, false))
    {
        MatchContext::Tick();
        if (MatchRunGate* gate = MatchContext::GetRunGate())
            gate->Run();
    }
    else
    {
        GameLog::Error(ScriptingStringNew("SeasonRules: the headless match could not be set up"));
    }
    MatchContext::EndMatch();
}

bool SeasonRules::PlayQuick(MatchInfo* match)
{
    ScriptNotNull(match);
    // The order of the draws is part of the result: a fixed sequence of
    // numbers gives the same season every time.
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, kQuickResultMaxInnings);
    board->SetInning(DrawRange(2, 6));
    board->SetHalf(DrawRange(0, 2));
    const int32_t base = DrawRange(3, 5);
    const int32_t awayShort = DrawRange(0, 3);
    const int32_t homeExtra = DrawRange(1, 4);
    board->AddRuns(base - awayShort, false);
    board->NextHalf();
    board->AddRuns(base + homeExtra, true);
    board->SetInning(kQuickResultFinalInning);
    board->SetHalf(board->AwayRuns() >= board->HomeRuns() ? 1 : 0);

    TeamInfo* away = QuickResultSide(match, 0);
    TeamInfo* home = QuickResultSide(match, 1);
    MatchResult* result = ScriptNotNull(match->m_Result);
    result->m_Scoreboard = board;
    result->m_AwaySheet = MatchNew<TeamStatSheet>(away->m_TeamId, away->m_TeamId, false);
    result->m_HomeSheet = MatchNew<TeamStatSheet>(home->m_TeamId, home->m_TeamId, false);
    if (result->AwayMargin() > 0)
    {
        result->m_WinningPitcher = QuickResultStarterId(away);
        result->m_LosingPitcher = QuickResultStarterId(home);
    }
    if (result->HomeMargin() > 0)
    {
        result->m_WinningPitcher = QuickResultStarterId(home);
        result->m_LosingPitcher = QuickResultStarterId(away);
    }
    return true;
}
}  // namespace Game
