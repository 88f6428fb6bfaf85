#pragma once
// Scoreboard: the inning clock, the two line scores and the two sides'
// totals of one match, and the rule that ends a game. Side 0 (the away
// team) bats in the top half (half 0), side 1 (home) in the bottom half.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class LineScore;
class ScoreTotals;

class Scoreboard : public ScriptingObject
{
public:
    int32_t m_Inning;
    int32_t m_Half;
    int32_t m_MaxInnings;
    LineScore* m_AwayLine;
    LineScore* m_HomeLine;
    ScoreTotals* m_AwayTotals;
    ScoreTotals* m_HomeTotals;

    void Construct() { ScriptingObject::Construct(); }
    void Init(int32_t inning, int32_t maxInnings);

    int32_t get_Inning() { return m_Inning; }
    void set_Inning(int32_t value) { m_Inning = value; }
    int32_t get_Half() { return m_Half; }
    void set_Half(int32_t value) { m_Half = value; }
    int32_t get_MaxInnings() { return m_MaxInnings; }
    void set_MaxInnings(int32_t value) { m_MaxInnings = value; }
    LineScore* get_AwayLine() { return m_AwayLine; }
    void set_AwayLine(LineScore* value) { m_AwayLine = value; }
    LineScore* get_HomeLine() { return m_HomeLine; }
    void set_HomeLine(LineScore* value) { m_HomeLine = value; }
    ScoreTotals* get_AwayTotals() { return m_AwayTotals; }
    void set_AwayTotals(ScoreTotals* value) { m_AwayTotals = value; }
    ScoreTotals* get_HomeTotals() { return m_HomeTotals; }
    void set_HomeTotals(ScoreTotals* value) { m_HomeTotals = value; }

    // Ignored outside 1 to the maximum.
    void SetInning(int32_t inning);
    // Every value but 2 is stored.
    void SetHalf(int32_t half);
    int32_t AwayRuns();
    int32_t HomeRuns();
    // Runs into the current inning of the side's line, whatever the inning.
    void AddRuns(int32_t runs, bool homeSide);
    void SetInningRuns(int32_t inning, int32_t side, int32_t runs);
    int32_t GetInningRuns(int32_t inning, bool awaySide);
    int32_t GetHalfRuns(int32_t inning, int32_t half);
    int32_t GetCurrentHalfRuns() { return GetHalfRuns(m_Inning, m_Half); }
    void NextHalf();
    bool IsGameOver(int32_t outs);
    Scoreboard* Copy();

private:
    bool InningInRange(int32_t inning) { return inning >= 1 && inning <= m_MaxInnings; }
};
}  // namespace Game
