#include "Game/Match/Running/PathMove.h"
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
    Reset();
}

void PathMove::SetRow(RunPathRow* row, bool start)
{
    m_Row = row;
    m_Done = false;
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

void PathMove::Step(float t)
{
    RunPathRow* row = m_Row;
    if (row == nullptr)
        return;
    if (FinishUnplayable(row->m_TotalTime, row->m_End, "PathMove"))
        return;
    if (t >= row->m_TotalTime)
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
    const float lead = NuvexEngine::Vector3::Distance(row->m_ControlB, row->m_Start);
    const float w = (t - row->m_LeadTime) / (row->m_TotalTime - row->m_LeadTime) * (row->m_PathLength - lead);
    const int32_t n = row->m_Segments != nullptr ? row->m_Segments->Length() : 0;
    if (row != m_WalkRow || w < m_WalkBefore || m_WalkIndex >= n)
    {
        m_WalkRow = row;
        m_WalkIndex = 0;
        m_WalkBefore = 0.0f;
    }
    const float u = CurveParameter(n > 0 ? row->m_Segments->Begin() : nullptr, n, w, m_WalkIndex, m_WalkBefore);
    const NuvexEngine::Vector3 p = RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u);
    Face(p);
    Place(p);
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
