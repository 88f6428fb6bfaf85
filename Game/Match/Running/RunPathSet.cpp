#include "Game/Match/Running/RunPathSet.h"
#include <cmath>
#include "Game/Data/MoverConstants.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
// The value of pi the headings are converted with.
constexpr float kRunPathSetPi = 3.1415927f;

template<class Visit>
void RunPathSetEachList(Game::RunPathTable::KindMap* paths, Visit visit)
{
    if (paths == nullptr)
        return;
    paths->ForEach([&](int32_t kind, Game::RunPathTable::BaseMap* bases) {
        bases->ForEach([&](int32_t startBase, Game::RunPathTable::RowList* rows) { visit(kind, startBase, rows); });
    });
}
}  // namespace

namespace Game
{
float RunPathSet::Heading(NuvexEngine::Vector3 start, NuvexEngine::Vector3 end)
{
    return std::atan2(end.x - start.x, end.z - start.z) * 180.0f / kRunPathSetPi;
}

NuvexEngine::Vector3 RunPathSet::ControlPoint(NuvexEngine::Vector3 start, NuvexEngine::Vector3 end, float angle, float distance)
{
    const float a = (Heading(start, end) - angle) * kRunPathSetPi / 180.0f;
    return NuvexEngine::Vector3(start.x + std::sin(a) * distance, 0.0f, start.z + std::cos(a) * distance);
}

void RunPathSet::Build(float ratioA, float ratioB, float speed)
{
    m_RatioA = ratioA;
    m_RatioB = ratioB;
    m_Speed = speed;
    if (m_Paths != nullptr)
        return;
    RunPathTable::KindMap* paths = ScriptNew<RunPathTable::KindMap>();
    RunPathSetEachList(RunPathTable::GetAll(), [&](int32_t kind, int32_t startBase, RunPathTable::RowList* rows) {
        RunPathTable::BaseMap* bases = nullptr;
        if (!paths->TryGetValue(kind, bases))
        {
            bases = ScriptNew<RunPathTable::BaseMap>();
            paths->Add(kind, bases);
        }
        RunPathTable::RowList* copy = ScriptListNew<RunPathRow*>(rows->m_Size);
        for (int32_t i = 0; i < rows->m_Size; ++i)
            ScriptListAdd(copy, MakeRow(rows->m_Items->Begin()[i], -1.0f));
        bases->Add(startBase, copy);
    });
    m_Paths = paths;
}

RunPathRow* RunPathSet::MakeRow(RunPathRow* row, float ratio)
{
    // A given ratio shapes this one row only: the stored ratios are never
    // touched, so nothing needs restoring.
    return ratio == -1.0f ? Compute(row, m_RatioA, m_RatioB) : Compute(row, ratio, ratio);
}

RunPathRow* RunPathSet::Compute(RunPathRow* from, float ratioA, float ratioB)
{
    RunPathRow* row = ScriptNew<RunPathRow>();
    row->CopyTableFields(from);
    row->m_ControlA = ControlPoint(row->m_Start, row->m_End, Lerp(row->m_AngleA0, row->m_AngleA1, ratioA), Lerp(row->m_DistA0, row->m_DistA1, ratioA));
    if (row->m_DistB0 != 0.0f || row->m_DistB1 != 0.0f)
    {
        row->m_ControlB =
            ControlPoint(row->m_Start, row->m_End, Lerp(row->m_AngleB0, row->m_AngleB1, ratioB), Lerp(row->m_DistB0, row->m_DistB1, ratioB));
        row->m_PathLength = NuvexEngine::Vector3::Distance(row->m_Start, row->m_ControlB);
        row->m_LeadTime = row->m_PathLength / m_Speed;
    }
    else
    {
        row->m_ControlB = row->m_Start;
        row->m_PathLength = 0.0f;
        row->m_LeadTime = 0.0f;
    }
    // A count that is negative or not a number reads as no segments.
    const float segments = MoverConstants::Get(MoverConstants::kSegmentCountIndex);
    const int32_t n = segments >= 1.0f && segments < 100000.0f ? static_cast<int32_t>(segments) : 0;
    row->m_Segments = ScriptNewArray<float>(n);
    NuvexEngine::Vector3 previous = row->m_ControlB;
    for (int32_t k = 1; k <= n; ++k)
    {
        const NuvexEngine::Vector3 q = CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, static_cast<float>(k) / static_cast<float>(n));
        const float length = NuvexEngine::Vector3::Distance(q, previous);
        row->m_Segments->Begin()[k - 1] = length;
        row->m_PathLength += length;
        previous = q;
    }
    row->m_TotalTime = row->m_PathLength / m_Speed;
    return row;
}

void RunPathSet::Rebuild()
{
    RunPathSetEachList(m_Paths, [&](int32_t, int32_t, RunPathTable::RowList* rows) {
        for (int32_t i = 0; i < rows->m_Size; ++i)
            rows->m_Items->Begin()[i] = MakeRow(rows->m_Items->Begin()[i], -1.0f);
    });
}

void RunPathSet::SetSpeed(float speed)
{
    m_Speed = speed;
    Rebuild();
}

void RunPathSet::SetRatio(bool a, float value)
{
    (a ? m_RatioA : m_RatioB) = value;
    Rebuild();
}

RunPathTable::RowList* RunPathSet::GetRows(int32_t kind, int32_t startBase)
{
    RunPathTable::BaseMap* bases = nullptr;
    RunPathTable::RowList* rows = nullptr;
    if (m_Paths == nullptr || !m_Paths->TryGetValue(kind, bases) || !bases->TryGetValue(startBase, rows))
        return nullptr;
    return rows;
}

RunPathRow* RunPathSet::FindRow(int32_t kind, int32_t startBase, int32_t legBase)
{
    RunPathTable::RowList* rows = GetRows(kind, startBase);
    if (rows == nullptr)
        return nullptr;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (RunPathRow* row = rows->m_Items->Begin()[i]; row->m_LegBase == legBase)
            return row;
    return nullptr;
}

void RunPathSet::MoveRowStart(int32_t startBase, int32_t legBase, NuvexEngine::Vector3 start)
{
    bool changed = false;
    if (m_Paths != nullptr)
    {
        m_Paths->ForEach([&](int32_t kind, RunPathTable::BaseMap*) {
            if (RunPathRow* row = FindRow(kind, startBase, legBase))
            {
                row->m_Start = start;
                changed = true;
            }
        });
    }
    if (changed)
        Rebuild();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunPathSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunPathSet");
NUVEX_SCRIPT_FIELD(Game::RunPathSet, m_Speed);
NUVEX_SCRIPT_FIELD(Game::RunPathSet, m_RatioA);
NUVEX_SCRIPT_FIELD(Game::RunPathSet, m_RatioB);
NUVEX_SCRIPT_FIELD(Game::RunPathSet, m_Paths);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, Build);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, MakeRow);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, Rebuild);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, SetSpeed);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, SetRatio);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, GetRows);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, FindRow);
NUVEX_SCRIPT_METHOD(Game::RunPathSet, MoveRowStart);
