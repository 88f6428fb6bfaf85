#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/ScoreTotals.h"

namespace Game
{
namespace
{
// Nine innings make a game whatever the maximum.
constexpr int32_t kScoreboardRegulationInnings = 9;

ScoreTotals* ScoreboardNewTotals(int32_t runs, int32_t hits, int32_t errors, int32_t walks)
{
    ScoreTotals* totals = ScriptNew<ScoreTotals>();
    totals->Construct(runs, hits, errors, walks);
    return totals;
}
}  // namespace

void Scoreboard::Init(int32_t inning, int32_t maxInnings)
{
    m_Inning = inning;
    m_MaxInnings = maxInnings;
    m_Half = 0;
    m_AwayLine = ScriptNew<LineScore>();
    m_HomeLine = ScriptNew<LineScore>();
    m_AwayTotals = ScoreboardNewTotals(0, 0, 0, 0);
    m_HomeTotals = ScoreboardNewTotals(0, 0, 0, 0);
}

void Scoreboard::SetInning(int32_t inning)
{
    if (InningInRange(inning))
        m_Inning = inning;
}

void Scoreboard::SetHalf(int32_t half)
{
    if (half != 2)
        m_Half = half;
}

int32_t Scoreboard::AwayRuns()
{
    return ScriptNotNull(m_AwayTotals)->m_Runs;
}

int32_t Scoreboard::HomeRuns()
{
    return ScriptNotNull(m_HomeTotals)->m_Runs;
}

void Scoreboard::AddRuns(int32_t runs, bool homeSide)
{
    LineScore* line = ScriptNotNull(homeSide ? m_HomeLine : m_AwayLine);
    line->AddRuns(m_Inning, runs);
    ScriptNotNull(homeSide ? m_HomeTotals : m_AwayTotals)->m_Runs = line->Total();
}

void Scoreboard::SetInningRuns(int32_t inning, int32_t side, int32_t runs)
{
    if (!InningInRange(inning) || (side != 0 && side != 1))
        return;
    LineScore* line = ScriptNotNull(side == 1 ? m_HomeLine : m_AwayLine);
    line->SetRuns(inning, runs);
    ScriptNotNull(side == 1 ? m_HomeTotals : m_AwayTotals)->m_Runs = line->Total();
}

int32_t Scoreboard::GetInningRuns(int32_t inning, bool awaySide)
{
    if (!InningInRange(inning))
        return 0;
    return ScriptNotNull(awaySide ? m_AwayLine : m_HomeLine)->GetRuns(inning);
}

int32_t Scoreboard::GetHalfRuns(int32_t inning, int32_t half)
{
    if (half != 0 && half != 1)
        return 0;
    return GetInningRuns(inning, half == 0);
}

void Scoreboard::NextHalf()
{
    if (m_Half == 0)
    {
        m_Half = 1;
        return;
    }
    m_Inning += 1;
    m_Half = 0;
}

bool Scoreboard::IsGameOver(int32_t outs)
{
    if (m_Inning < kScoreboardRegulationInnings)
        return false;
    const int32_t away = AwayRuns();
    const int32_t home = HomeRuns();
    if (m_Half == 1)
    {
        if (home > away)
            return true;
        if (outs < 3)
            return false;
        if (away != home)
            return true;
        return m_Inning >= m_MaxInnings;
    }
    return outs >= 3 && home > away;
}

Scoreboard* Scoreboard::Copy()
{
    Scoreboard* copy = ScriptNew<Scoreboard>();
    copy->Init(1, m_MaxInnings);
    copy->m_Inning = m_Inning;
    copy->m_Half = m_Half;
    copy->m_AwayLine = ScriptNotNull(m_AwayLine)->Copy();
    copy->m_HomeLine = ScriptNotNull(m_HomeLine)->Copy();
    copy->m_AwayTotals = ScriptNew<ScoreTotals>();
    copy->m_AwayTotals->Construct(ScriptNotNull(m_AwayTotals));
    copy->m_HomeTotals = ScriptNew<ScoreTotals>();
    copy->m_HomeTotals->Construct(ScriptNotNull(m_HomeTotals));
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Scoreboard, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Scoreboard");
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_Inning);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_Half);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_MaxInnings);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_AwayLine);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_HomeLine);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_AwayTotals);
NUVEX_SCRIPT_FIELD(Game::Scoreboard, m_HomeTotals);
NUVEX_SCRIPT_METHOD(Game::Scoreboard, Init);
NUVEX_SCRIPT_METHOD(Game::Scoreboard, IsGameOver);
NUVEX_SCRIPT_METHOD(Game::Scoreboard, Copy);
