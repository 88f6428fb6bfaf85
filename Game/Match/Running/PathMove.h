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
    // Everything a curve step needs that depends on the row only, worked
    // out once per leg rather than per step. The walk through the segment
    // table goes on from where the last step stood (runners only move
    // forward, and a step rarely crosses more than one segment), so a step
    // is a few loads, one division and no search.
    // The row's inputs a walk is made from, in the order they lie in the
    // row (ControlB to the segment table), so that a step compares them
    // with the row a machine word at a time: a row changed by hand (or a
    // new segment table) starts a new walk.
    struct WalkInputs
    {
        NuvexEngine::Vector3 controlB;
        float pathLength;
        float leadTime;
        float totalTime;
        ScriptingArrayOf<float>* segments;
    };
    RunPathRow* m_WalkRow;             // the row the walk belongs to (null: none)
    WalkInputs m_WalkInputs;
    NuvexEngine::Vector3 m_WalkStart;  // the row's Start, also an input
    int32_t m_WalkCount;      // the number of segments
    float m_WalkInvCount;     // 1 / that number
    float m_WalkScale;        // curve metres per second after the lead-in
    int32_t m_WalkIndex;      // the segment the walk stands in
    float m_WalkBefore;       // where that segment starts along the curve

    // Forgets the walk: the next curve step makes a new one.
    void ForgetWalk();
    // A new walk for row, standing at the curve's start.
    void StartWalk(RunPathRow* row);
    // The curve parameter at w along the curve.
    float WalkTo(float w);
    // The row differs from the inputs the walk was made from.
    bool WalkInputsChanged(RunPathRow* row);
    // A step on the walk's curve, and every other step (no row, the
    // lead-in, the end, a time that cannot be played, a new walk).
    void StepCurve(RunPathRow* row, float t);
    void StepOther(RunPathRow* row, float t);
    // Faces and places the point (a target or a sink is there).
    void Show(NuvexEngine::Vector3 p);
};
}  // namespace Game
