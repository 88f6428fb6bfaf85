#pragma once
// PathMove: a run-path move. A leg (RunPathRow, computed for this runner by
// its RunPathSet) plays a straight lead-in from Start to ControlB, then the
// quadratic curve from ControlB through ControlA to End, reparametrised by
// arc length through the row's precomputed segment lengths: a step walks
// that table, it never integrates and never allocates.
#include "Game/Match/Running/MoveBase.h"
#include "Game/Data/RunPathTable.h"

namespace Game
{
class MatchPlayer;

class PathMove : public MoveBase
{
public:
    MatchPlayer* m_Player;
    RunPathTable::RowList* m_Rows;  // the legs of one run, played back to back by StepLegs
    RunPathRow* m_Row;              // the leg being played, or null

    using ScriptingObject::Construct;
    // A new stopped clock, an empty leg list, then Reset().
    void Construct(NuvexEngine::GameObject* target, MatchPlayer* player, PositionSink* sink);

    // Row = row, not done; with start the own clock restarts.
    void SetRow(RunPathRow* row, bool start);
    // No row: nothing. t at or past TotalTime: done, clock stopped, nothing
    // placed. Before LeadTime: along the lead-in, facing ControlB. Else on
    // the curve, facing the point. A TotalTime that is not finite (a speed
    // of 0) or below 0 ends at End at once with an error log naming the
    // player.
    void Step(float t) override;
    // The leg of m_Rows whose span (summed TotalTimes) holds t becomes Row;
    // its clock is set to t - start of the leg and it steps there. No leg
    // holds t: nothing.
    void StepLegs(float t);
    // As the straight move's, without the pending start point.
    void FixedStep() override;
    // start: not done, clock restarted; else Reset().
    void Play(bool start);
    // Clock stopped, not done, the leg list emptied.
    void Reset() override;
    // Reset() and no row.
    void Clear();
    // Done, clock stopped.
    void Stop();
    // The row's TotalTime; 0 without a row.
    float GetDuration() override;
    // TotalTime - t (t = -1: the own clock); 0 without a row.
    float GetRemaining(float t) override;

    // The player's name for the fault log.
    ScriptingStringPtr RunnerName() override;

    RunPathTable::RowList* get_Rows() { return m_Rows; }
    void set_Rows(RunPathTable::RowList* rows) { m_Rows = rows; }
    RunPathRow* get_Row() { return m_Row; }
    void set_Row(RunPathRow* row) { m_Row = row; }

    // The curve parameter at distance w along the curve, from the segment
    // lengths (n of them): u = 1 past the last segment and for n below 1;
    // a zero-length segment gives the parameter at its start.
    static float CurveParameter(const float* segments, int32_t n, float w);
    // The same walk from segment `index` whose start lies `before` metres
    // along the curve (0, 0: from the first); both are left at the segment
    // found, so a later, larger w can go on from there with the same sums.
    static float CurveParameter(const float* segments, int32_t n, float w, int32_t& index, float& before);

private:
    // Where the last step's walk ended on m_Row: runners only move forward,
    // so the next step goes on from there (same sums, same result).
    RunPathRow* m_WalkRow;
    int32_t m_WalkIndex;
    float m_WalkBefore;
};
}  // namespace Game
