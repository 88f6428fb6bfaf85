#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
using NuvexEngine::Vector3;

void PathSpline::Construct()
{
    ScriptingObject::Construct();
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_Offset = Vector3(0.0f, 0.0f, 0.0f);
    m_ZScale = 1.0f;
}

bool PathSpline::Build(int32_t n, ScriptingArrayOf<Vector3>* points, SplineBasisTables* tables)
{
    ScriptingArrayOf<float>* matrix = tables != nullptr ? tables->GetMatrix(n) : nullptr;
    if (matrix == nullptr || points == nullptr || points->Length() < n)
    {
        m_Ready = false;
        return false;
    }
    m_Blend = 0.0f;
    m_ControlCount = n + 2;
    m_PointCount = n;
    m_Controls = ScriptNewArray<Vector3>(n + 2);
    m_Points = ScriptNewArray<Vector3>(n);
    m_Tables = tables;
    Vector3* own = m_Points->Begin();
    for (int32_t i = 0; i < n; ++i)
        own[i] = points->Begin()[i];
    Vector3* controls = m_Controls->Begin();
    const float* m = matrix->Begin();
    for (int32_t i = 0; i < n; ++i)
    {
        Vector3 sum(0.0f, 0.0f, 0.0f);
        for (int32_t k = 0; k < n; ++k)
            sum = sum + own[k] * m[i * n + k];
        controls[i + 1] = sum;
    }
    // Mirrored ends.
    controls[0] = controls[2];
    controls[n + 1] = controls[n - 1];
    m_Ready = true;
    return true;
}

float PathSpline::Reshape(float a, float b, float c, float f)
{
    return a + ((1.0f - f) * (-0.5f * ((c - b) / (b - a) - 1.0f)) + 1.0f) * f * (b - a);
}

Vector3 PathSpline::GetLocalPoint(float x)
{
    if (!m_Ready)
        return Vector3(0.0f, 0.0f, 0.0f);
    const int32_t n = m_PointCount;
    int32_t s;
    int32_t j;
    float a;
    if (x >= 1.0f)
    {
        s = n - 2;
        j = 255;
        a = 1.0f;
        x = 1.0f;
    }
    else
    {
        const float c = static_cast<float>(n - 1) * x;
        s = static_cast<int32_t>(c);
        const float f = c - static_cast<float>(s);
        j = static_cast<int32_t>(f * 256.0f);
        a = f * 256.0f - static_cast<float>(j);
    }
    float w[4];
    for (int32_t t = 0; t < 4; ++t)
    {
        const float* table = m_Tables->GetBasis(t)->Begin();
        w[t] = table[j] + a * (table[j + 1] - table[j]);
    }
    const Vector3* control = m_Controls->Begin();
    Vector3 p = control[s] * w[3] + control[s + 1] * w[2] + control[s + 2] * w[1] + control[s + 3] * w[0];
    if (s < n - 2)
    {
        const Vector3* point = m_Points->Begin();
        const float f = x * static_cast<float>(n - 1) - static_cast<float>(s);
        p.y = Reshape(point[s].y, point[s + 1].y, point[s + 2].y, f);
        p.z = Reshape(point[s].z, point[s + 1].z, point[s + 2].z, f);
    }
    p.z *= m_ZScale;
    return p;
}

Vector3 PathSpline::Transformed(const Vector3& p)
{
    return m_UseTransform ? m_Rotation * p + m_Offset : p;
}

Vector3 PathSpline::GetPoint(float x)
{
    if (!m_Ready)
        return Vector3(0.0f, 0.0f, 0.0f);
    return Transformed(GetLocalPoint(x));
}

Vector3 PathSpline::GetPointWith(const NuvexEngine::Quaternion& rotation, const Vector3& offset, float x)
{
    return rotation * GetLocalPoint(x) + offset;
}

Vector3 PathSpline::GetHermitePoint(float x)
{
    if (!m_Ready)
        return Vector3(0.0f, 0.0f, 0.0f);
    const int32_t n = m_PointCount;
    int32_t s;
    float g;
    if (x >= 1.0f)
    {
        s = n - 2;
        g = 1.0f;
    }
    else
    {
        const float c = static_cast<float>(n - 1) * x;
        s = static_cast<int32_t>(c);
        g = c - static_cast<float>(s);
    }
    const Vector3* point = m_Points->Begin();
    auto half = [](const Vector3& p, const Vector3& q) { return (p - q) * 0.5f; };
    Vector3 t0;
    Vector3 t1;
    if (s == 0)
    {
        t0 = half(point[1], point[0]);
        t1 = half(point[2], point[0]);
    }
    else if (s < n - 2)
    {
        t0 = half(point[s + 1], point[s - 1]);
        t1 = half(point[s + 2], point[s]);
    }
    else
    {
        t0 = half(point[s + 1], point[s - 1]);
        t1 = half(point[s + 1], point[s]);
    }
    const float u = 1.0f - g;
    Vector3 p = point[s] * (u * u * (1.0f + 2.0f * g)) + t0 * (g * u * u) + point[s + 1] * (g * g * (3.0f - 2.0f * g)) + t1 * (g * g * (g - 1.0f));
    if (s < n - 3)
    {
        const float f = x * static_cast<float>(n - 1) - static_cast<float>(s);
        p.y = Reshape(point[s].y, point[s + 1].y, point[s + 2].y, f);
        p.z = Reshape(point[s].z, point[s + 1].z, point[s + 2].z, f);
    }
    p.z *= m_ZScale;
    return Transformed(p);
}

void PathSpline::DrawGizmos()
{
    // Gizmos draw only in the editor's scene view, which the player has
    // not: nothing to do here.
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PathSpline, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathSpline");
NUVEX_SCRIPT_FIELD(Game::PathSpline, m_Controls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathSpline, m_Points, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathSpline, m_Tables, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PathSpline, Build);
NUVEX_SCRIPT_METHOD(Game::PathSpline, GetPoint);
NUVEX_SCRIPT_METHOD(Game::PathSpline, GetLocalPoint);
NUVEX_SCRIPT_METHOD(Game::PathSpline, GetHermitePoint);
NUVEX_SCRIPT_METHOD(Game::PathSpline, DrawGizmos);
