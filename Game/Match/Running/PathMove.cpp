#include "Game/Match/Running/PathMove.h"
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Simulation/PlayTimer.h"

namespace Game
{
void PathMove::Construct(NuvexEngine::GameObject* target, MatchPlayer* player, PositionSink* sink)
{
    ScriptingObject::Construct();
    m_Target = target;
    m_Player = player;
    m_Sink = sink;
    m_Timer = ScriptNew<PlayTimer>();
    m_Rows = ScriptListNew<RunPathRow*>(0);
    ForgetWalk();
    Reset();
}

void PathMove::SetRow(RunPathRow* row, bool start)
{
    m_Row = row;
    m_Done = false;
    ForgetWalk();
    if (start)
        m_Timer->Start(true);
}

float PathMove::CurveParameter(const float* segments, int32_t n, float w)
{
    int32_t index = 0;
    float before = 0.0f;
    return CurveParameter(segments, n, w, index, before);
}

float PathMove::CurveParameter(const float* segments, int32_t n, float w, int32_t& index, float& before)
{
    if (n < 1)
        return 1.0f;
    for (int32_t i = index; i < n; ++i)
    {
        const float length = segments[i];
        const float sum = before + length;
        if (w <= sum)
        {
            index = i;
            // A segment of length 0 (a degenerate curve) would divide 0 by
            // 0: its start is the answer.
            const float within = length > 0.0f ? (w - before) / length : 0.0f;
            return (static_cast<float>(i) + within) / static_cast<float>(n);
        }
        before = sum;
    }
    index = 0;
    before = 0.0f;
    return 1.0f;
}

void PathMove::ForgetWalk()
{
    m_WalkRow = nullptr;
    m_WalkInputs.segments = nullptr;
    m_WalkCount = 0;
    m_WalkIndex = 0;
    m_WalkBefore = 0.0f;
}

void PathMove::StartWalk(RunPathRow* row)
{
    ForgetWalk();
    m_WalkRow = row;
    m_WalkStart = row->m_Start;
    m_WalkInputs.controlB = row->m_ControlB;
    m_WalkInputs.pathLength = row->m_PathLength;
    m_WalkInputs.leadTime = row->m_LeadTime;
    m_WalkInputs.totalTime = row->m_TotalTime;
    m_WalkInputs.segments = row->m_Segments;
    m_WalkCount = row->m_Segments != nullptr ? row->m_Segments->Length() : 0;
    m_WalkInvCount = m_WalkCount > 0 ? 1.0f / static_cast<float>(m_WalkCount) : 0.0f;
    // The curve is played at a steady pace: its length over the time left
    // after the lead-in (positive here: a step at or past TotalTime ends
    // before reaching the curve).
    const float lead = NuvexEngine::Vector3::Distance(row->m_ControlB, row->m_Start);
    m_WalkScale = (row->m_PathLength - lead) / (row->m_TotalTime - row->m_LeadTime);
}

inline float PathMove::WalkTo(float w)
{
    const int32_t n = m_WalkCount;
    if (n < 1)
        return 1.0f;
    const float* segments = m_WalkInputs.segments->Begin();
    int32_t i = m_WalkIndex;
    float before = m_WalkBefore;
    // The next segment when w has left the one held; without branches, as
    // which steps cross a segment end follows no pattern a predictor learns.
    const float after = before + segments[i];
    const bool advance = w > after && i + 1 < n;
    i += advance ? 1 : 0;
    before = advance ? after : before;
    const float length = segments[i];
    if (w >= before && w <= before + length)
    {
        m_WalkIndex = i;
        m_WalkBefore = before;
        // A segment of length 0 holds only w = before: its start, not 0 / 0.
        return (static_cast<float>(i) + (w - before) / std::max(length, std::numeric_limits<float>::min())) * m_WalkInvCount;
    }
    // A jump back or over several segments: the full walk.
    if (w < m_WalkBefore)
    {
        m_WalkIndex = 0;
        m_WalkBefore = 0.0f;
    }
    return CurveParameter(segments, n, w, m_WalkIndex, m_WalkBefore);
}

namespace
{
uint64_t PathMoveWord(const void* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
uint32_t PathMoveHalfWord(const void* at)
{
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
}  // namespace

// The row's inputs compared bit for bit with those the walk was made from,
// a word at a time and all at once: one branch a step.
inline bool PathMove::WalkInputsChanged(RunPathRow* row)
{
    // The walk's copy of the inputs mirrors the row's own layout.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(sizeof(PathMove::WalkInputs) == 32, "four machine words");
    static_assert(offsetof(RunPathRow, m_PathLength) - offsetof(RunPathRow, m_ControlB) == offsetof(PathMove::WalkInputs, pathLength)
                      && offsetof(RunPathRow, m_LeadTime) - offsetof(RunPathRow, m_ControlB) == offsetof(PathMove::WalkInputs, leadTime)
                      && offsetof(RunPathRow, m_TotalTime) - offsetof(RunPathRow, m_ControlB) == offsetof(PathMove::WalkInputs, totalTime)
                      && offsetof(RunPathRow, m_Segments) - offsetof(RunPathRow, m_ControlB) == offsetof(PathMove::WalkInputs, segments),
        "the walk's inputs lie in the row in the same order, without gaps");
#pragma GCC diagnostic pop
    const char* now = reinterpret_cast<const char*>(&row->m_ControlB);
    const char* then = reinterpret_cast<const char*>(&m_WalkInputs);
    const uint64_t block = (PathMoveWord(now) ^ PathMoveWord(then)) | (PathMoveWord(now + 8) ^ PathMoveWord(then + 8))
        | (PathMoveWord(now + 16) ^ PathMoveWord(then + 16)) | (PathMoveWord(now + 24) ^ PathMoveWord(then + 24));
    const uint64_t start = (PathMoveWord(&row->m_Start) ^ PathMoveWord(&m_WalkStart)) | (PathMoveHalfWord(&row->m_Start.z) ^ PathMoveHalfWord(&m_WalkStart.z));
    return (block | start) != 0;
}

void PathMove::Step(float t)
{
    RunPathRow* row = m_Row;
    // The common step: on the curve of the leg the walk was made for (its
    // time was playable then, and no input has changed since).
    if (row != nullptr && row == m_WalkRow && t >= m_WalkInputs.leadTime && t < m_WalkInputs.totalTime && !WalkInputsChanged(row)) [[likely]]
        StepCurve(row, t);
    else
        StepOther(row, t);
}

inline void PathMove::StepCurve(RunPathRow* row, float t)
{
    const float u = WalkTo((t - m_WalkInputs.leadTime) * m_WalkScale);
    const NuvexEngine::Vector3 p = RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u);
    // Nothing to face or place without a target or a sink.
    if (m_Target != nullptr || m_Sink != nullptr)
        Show(p);
}

__attribute__((noinline)) void PathMove::Show(NuvexEngine::Vector3 p)
{
    Face(p);
    Place(p);
}

__attribute__((noinline)) void PathMove::StepOther(RunPathRow* row, float t)
{
    if (row == nullptr)
        return;
    const float total = row->m_TotalTime;
    if (!(std::isfinite(total) && total >= 0.0f) && FinishUnplayable(total, row->m_End, "PathMove"))
        return;
    if (t >= total)
    {
        Finish();
        return;
    }
    if (t < row->m_LeadTime)
    {
        const NuvexEngine::Vector3 p = row->m_Start + (row->m_ControlB - row->m_Start) * (t / row->m_LeadTime);
        Face(row->m_ControlB);
        Place(p);
        return;
    }
    if (row != m_WalkRow || WalkInputsChanged(row))
        StartWalk(row);
    StepCurve(row, t);
}

void PathMove::StepLegs(float t)
{
    float start = 0.0f;
    for (int32_t i = 0; m_Rows != nullptr && i < m_Rows->m_Size; ++i)
    {
        RunPathRow* row = m_Rows->m_Items->Begin()[i];
        if (start <= t && t < start + row->m_TotalTime)
        {
            SetRow(row, true);
            SetElapsed(t - start);
            Step(t - start);
            return;
        }
        start += row->m_TotalTime;
    }
}

void PathMove::FixedStep()
{
    const float elapsed = AdvanceOwnClock();
    if (elapsed <= 0.0f)
        return;
    Step(elapsed);
}

void PathMove::Play(bool start)
{
    if (!start)
    {
        Reset();
        return;
    }
    m_Done = false;
    m_Timer->Start(true);
}

void PathMove::Reset()
{
    m_Timer->Start(false);
    m_Done = false;
    ScriptListClear(m_Rows);
}

void PathMove::Clear()
{
    Reset();
    m_Row = nullptr;
}

void PathMove::Stop()
{
    Finish();
}

ScriptingStringPtr PathMove::RunnerName()
{
    return m_Player != nullptr && m_Player->get_Record() != nullptr ? m_Player->GetName() : nullptr;
}

float PathMove::GetDuration()
{
    return m_Row != nullptr ? m_Row->m_TotalTime : 0.0f;
}

float PathMove::GetRemaining(float t)
{
    if (m_Row == nullptr)
        return 0.0f;
    return m_Row->m_TotalTime - (t == -1.0f ? m_Timer->get_Elapsed() : t);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PathMove, Game::MoveBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathMove");
NUVEX_SCRIPT_FIELD(Game::PathMove, m_Player);
NUVEX_SCRIPT_FIELD(Game::PathMove, m_Rows);
NUVEX_SCRIPT_FIELD(Game::PathMove, m_Row);
NUVEX_SCRIPT_METHOD(Game::PathMove, SetRow);
NUVEX_SCRIPT_METHOD(Game::PathMove, StepLegs);
NUVEX_SCRIPT_METHOD(Game::PathMove, Play);
NUVEX_SCRIPT_METHOD(Game::PathMove, Clear);
NUVEX_SCRIPT_METHOD(Game::PathMove, Stop);
