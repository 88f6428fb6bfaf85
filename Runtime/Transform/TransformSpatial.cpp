#include "Runtime/Transform/TransformSpatial.h"
#include <cmath>
#include <cstring>
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
constexpr float kMinimumInvertibleScale = 1e-9f;

// q v q*, as v + 2w(q×v) + 2q×(q×v): cheaper than building the matrix.
inline Vector3f Rotate(const Quaternionf& q, const Vector3f& v)
{
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return Vector3f(v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
                    v.z + q.w * tz + (q.x * ty - q.y * tx));
}

inline Vector3f InverseRotate(const Quaternionf& q, const Vector3f& v)
{
    return Rotate(Conjugate(q), v);
}

inline float SafeReciprocal(float s)
{
    return std::fabs(s) < kMinimumInvertibleScale ? 0.0f : 1.0f / s;
}

inline Vector3f SafeReciprocal(const Vector3f& s)
{
    return Vector3f(SafeReciprocal(s.x), SafeReciprocal(s.y), SafeReciprocal(s.z));
}

// The reflection a mirroring scale applies to a child rotation.
inline Quaternionf Mirror(const Vector3f& s, const Quaternionf& q)
{
    return Quaternionf(s.y * s.z < 0.0f ? -q.x : q.x, s.x * s.z < 0.0f ? -q.y : q.y, s.x * s.y < 0.0f ? -q.z : q.z,
                       q.w);
}

// Negates the components whose scale component is negative.
inline Vector3f Flip(const Vector3f& s, const Vector3f& d)
{
    return Vector3f(s.x < 0.0f ? -d.x : d.x, s.y < 0.0f ? -d.y : d.y, s.z < 0.0f ? -d.z : d.z);
}

// Rot(q)·diag(s).
Matrix3x3f RotationScale(const Quaternionf& q, const Vector3f& s)
{
    Matrix3x3f m;
    QuaternionToMatrix(q, m);
    m.Scale(s);
    return m;
}

// T·Rot(R)·diag(S) of one slot.
Matrix4x4f LocalMatrix(const TransformTRS& trs)
{
    Matrix4x4f m;
    m.SetTRS(trs.position, trs.rotation, trs.scale);
    return m;
}

// diag(S')·Rot(R)^T·translate(-T) of one slot.
Matrix4x4f InverseLocalMatrix(const TransformTRS& trs)
{
    Matrix3x3f r;
    QuaternionToMatrix(trs.rotation, r);
    const Vector3f inv = SafeReciprocal(trs.scale);
    Matrix4x4f m;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m.Get(row, column) = inv[row] * r.Get(column, row);
    const Vector3f t = -trs.position;
    for (int row = 0; row < 3; ++row)
        m.Get(row, 3) = m.Get(row, 0) * t.x + m.Get(row, 1) * t.y + m.Get(row, 2) * t.z;
    m.Get(3, 0) = m.Get(3, 1) = m.Get(3, 2) = 0.0f;
    m.Get(3, 3) = 1.0f;
    return m;
}

// The slots from a slot up to the root (j0 ... jr), for walks that must go
// top down. Short chains live on the stack.
class AncestorChain
{
public:
    AncestorChain(const TransformHierarchy& h, uint32_t index) : m_Heap(kMemTempAlloc)
    {
        for (int32_t i = static_cast<int32_t>(index); i != -1; i = h.parentIndices[i])
        {
            if (m_Count < kStackSlots)
            {
                m_Stack[m_Count] = i;
            }
            else
            {
                if (m_Count == kStackSlots)
                    m_Heap.assign(m_Stack, m_Stack + kStackSlots);
                m_Heap.push_back(i);
            }
            ++m_Count;
        }
    }
    uint32_t Size() const { return m_Count; }
    int32_t operator[](uint32_t k) const { return m_Count > kStackSlots ? m_Heap[k] : m_Stack[k]; }

private:
    static constexpr uint32_t kStackSlots = 64;
    int32_t m_Stack[kStackSlots];
    dynamic_array<int32_t> m_Heap;
    uint32_t m_Count = 0;
};

// One turn-based sine: t in turns, reduced to [-0.25, 0.25].
inline float SinTurns(float t)
{
    float r = t - std::nearbyint(t);
    if (r > 0.25f)
        r = 0.5f - r;
    else if (r < -0.25f)
        r = -0.5f - r;
    const float r2 = r * r;
    return r * (6.283185f + r2 * (-41.34166f + r2 * (81.60182f + r2 * (-76.56862f + r2 * 39.657032f))));
}
} // namespace

namespace
{
// The point walk v = T + rotate(R, S ⊙ v) up the parents, four lanes at a
// time on the 16-byte vectors of the slots (the fourth lanes carry nothing
// and are dropped at the end).
typedef float Lanes4 __attribute__((vector_size(16)));

inline Lanes4 LoadLanes(const void* p)
{
    Lanes4 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// a × b on the x, y, z lanes.
inline Lanes4 CrossLanes(Lanes4 a, Lanes4 b)
{
    return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
           __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

inline Lanes4 WalkPointUp(const TransformHierarchy& h, int32_t j, Lanes4 v)
{
    for (; j != -1; j = h.parentIndices[j])
    {
        const TransformTRS& trs = h.localTRS[j];
        const Lanes4 q = LoadLanes(&trs.rotation);
        const Lanes4 scaled = LoadLanes(&trs.scale) * v;
        const Lanes4 c = CrossLanes(q, scaled);
        const Lanes4 t = c + c;
        v = LoadLanes(&trs.position) + scaled + __builtin_shufflevector(q, q, 3, 3, 3, 3) * t + CrossLanes(q, t);
    }
    return v;
}

inline Vector3f ToVector3(Lanes4 v)
{
    return Vector3f(v[0], v[1], v[2]);
}
} // namespace

Vector3f CalculateWorldPosition(const TransformHierarchy& h, uint32_t index)
{
    return ToVector3(WalkPointUp(h, h.parentIndices[index], LoadLanes(&h.localTRS[index].position)));
}

Quaternionf CalculateWorldRotation(const TransformHierarchy& h, uint32_t index)
{
    Quaternionf q = h.localTRS[index].rotation;
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
        q = h.localTRS[j].rotation * Mirror(h.localTRS[j].scale, q);
    return q;
}

void CalculateWorldPositionAndRotation(const TransformHierarchy& h, uint32_t index, Vector3f& position,
                                       Quaternionf& rotation)
{
    Vector3f v = h.localTRS[index].position;
    Quaternionf q = h.localTRS[index].rotation;
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
    {
        const TransformTRS& trs = h.localTRS[j];
        v = trs.position + Rotate(trs.rotation, Scale(trs.scale, v));
        q = trs.rotation * Mirror(trs.scale, q);
    }
    position = v;
    rotation = q;
}

Matrix3x3f CalculateWorldRotationAndScale(const TransformHierarchy& h, uint32_t index)
{
    Matrix3x3f m = RotationScale(h.localTRS[index].rotation, h.localTRS[index].scale);
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
    {
        Matrix3x3f level = RotationScale(h.localTRS[j].rotation, h.localTRS[j].scale);
        level *= m;
        m = level;
    }
    return m;
}

Matrix3x3f CalculateWorldScaleMatrix(const TransformHierarchy& h, uint32_t index)
{
    Matrix3x3f rotation;
    QuaternionToMatrix(CalculateWorldRotation(h, index), rotation);
    rotation.Transpose();
    rotation *= CalculateWorldRotationAndScale(h, index);
    return rotation;
}

Matrix4x4f CalculateLocalToWorldMatrix(const TransformHierarchy& h, uint32_t index)
{
    Matrix4x4f m = LocalMatrix(h.localTRS[index]);
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
    {
        Matrix4x4f product;
        MultiplyMatrices3x4(LocalMatrix(h.localTRS[j]), m, product);
        m = product;
    }
    return m;
}

Matrix4x4f CalculateWorldToLocalMatrix(const TransformHierarchy& h, uint32_t index)
{
    Matrix4x4f m = InverseLocalMatrix(h.localTRS[index]);
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
    {
        Matrix4x4f product;
        MultiplyMatrices3x4(m, InverseLocalMatrix(h.localTRS[j]), product);
        m = product;
    }
    return m;
}

Vector3f TransformPointInHierarchy(const TransformHierarchy& h, uint32_t index, const Vector3f& point)
{
    return ToVector3(WalkPointUp(h, static_cast<int32_t>(index), Lanes4{point.x, point.y, point.z, 0.0f}));
}

Vector3f TransformVectorInHierarchy(const TransformHierarchy& h, uint32_t index, const Vector3f& vector)
{
    Vector3f v = vector;
    for (int32_t j = static_cast<int32_t>(index); j != -1; j = h.parentIndices[j])
        v = Rotate(h.localTRS[j].rotation, Scale(h.localTRS[j].scale, v));
    return v;
}

Vector3f TransformDirectionInHierarchy(const TransformHierarchy& h, uint32_t index, const Vector3f& direction)
{
    Vector3f d = Rotate(h.localTRS[index].rotation, direction);
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
        d = Rotate(h.localTRS[j].rotation, Flip(h.localTRS[j].scale, d));
    return d;
}

Vector3f InverseTransformPointInHierarchy(const TransformHierarchy& h, uint32_t index, const Vector3f& point)
{
    const AncestorChain chain(h, index);
    Vector3f v = point;
    for (uint32_t k = chain.Size(); k-- > 0;)
    {
        const TransformTRS& trs = h.localTRS[chain[k]];
        v = Scale(SafeReciprocal(trs.scale), InverseRotate(trs.rotation, v - trs.position));
    }
    return v;
}

Vector3f InverseTransformDirectionInHierarchy(const TransformHierarchy& h, uint32_t index, const Vector3f& direction)
{
    const AncestorChain chain(h, index);
    Vector3f d = direction;
    for (uint32_t k = chain.Size(); k-- > 1;)
    {
        const TransformTRS& trs = h.localTRS[chain[k]];
        d = Flip(trs.scale, InverseRotate(trs.rotation, d));
    }
    return InverseRotate(h.localTRS[index].rotation, d);
}

Vector3f WorldToParentPosition(const TransformHierarchy& h, uint32_t index, const Vector3f& position)
{
    const AncestorChain chain(h, index);
    Vector3f v = position;
    for (uint32_t k = chain.Size(); k-- > 1;)
    {
        const TransformTRS& trs = h.localTRS[chain[k]];
        v = Scale(SafeReciprocal(trs.scale), InverseRotate(trs.rotation, v - trs.position));
    }
    return v;
}

Quaternionf WorldToParentRotation(const TransformHierarchy& h, uint32_t index, const Quaternionf& rotation)
{
    const AncestorChain chain(h, index);
    Quaternionf q = rotation;
    for (uint32_t k = chain.Size(); k-- > 1;)
    {
        const TransformTRS& trs = h.localTRS[chain[k]];
        q = Mirror(trs.scale, Conjugate(trs.rotation) * q);
    }
    return q;
}

Quaternionf NormalizeTransformRotation(const Quaternionf& q)
{
    const float squared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (squared > 1e-30f)
        return q / std::sqrt(squared);
    return Quaternionf::identity;
}

Quaternionf EulerDegreesToTransformRotation(const Vector3f& degrees, RotationOrder order)
{
    // Half angles in turns.
    const float kHalfTurnsPerDegree = 0.017453292f * 0.5f * 0.15915494f;
    const Vector3f turns = degrees * kHalfTurnsPerDegree;
    const Quaternionf qX(SinTurns(turns.x), 0.0f, 0.0f, SinTurns(turns.x + 0.25f));
    const Quaternionf qY(0.0f, SinTurns(turns.y), 0.0f, SinTurns(turns.y + 0.25f));
    const Quaternionf qZ(0.0f, 0.0f, SinTurns(turns.z), SinTurns(turns.z + 0.25f));
    Quaternionf q;
    switch (order)
    {
        case kOrderXYZ: MultiplyQuaternions3(qZ, qY, qX, q); break;
        case kOrderXZY: MultiplyQuaternions3(qY, qZ, qX, q); break;
        case kOrderYZX: MultiplyQuaternions3(qX, qZ, qY, q); break;
        case kOrderYXZ: MultiplyQuaternions3(qZ, qX, qY, q); break;
        case kOrderZXY: MultiplyQuaternions3(qY, qX, qZ, q); break;
        case kOrderZYX: MultiplyQuaternions3(qX, qY, qZ, q); break;
        default: q = Quaternionf::identity; break;
    }
    return NormalizeTransformRotation(q);
}

// ---------------------------------------------------------------------------
// The component's accessors.

TransformHierarchy* Transform::SyncedHierarchy() const
{
    // A transform that was never set up (fresh, or loading) gets its block
    // the first time its values are used.
    if (m_Hierarchy == nullptr)
        const_cast<Transform*>(this)->EnsureHierarchy();
    if (m_Hierarchy != nullptr)
        SyncTransformHierarchyFence(*m_Hierarchy);
    return m_Hierarchy;
}

TransformAccess Transform::GetTransformAccess()
{
    SyncedHierarchy();
    return TransformAccess{m_Hierarchy, m_Index};
}

void Transform::QueueHierarchyChanges()
{
    TransformHierarchy* h = SyncedHierarchy();
    TransformChangeDispatch* dispatch = GetTransformChangeDispatch();
    if (h != nullptr && dispatch != nullptr)
        dispatch->QueueHierarchy(*h);
}

Vector3f Transform::GetLocalPosition() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? h->localTRS[m_Index].position : m_LocalPosition;
}

Quaternionf Transform::GetLocalRotation() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? h->localTRS[m_Index].rotation : m_LocalRotation;
}

Vector3f Transform::GetLocalScale() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? h->localTRS[m_Index].scale : m_LocalScale;
}

Vector3f Transform::GetLocalEulerAngles(RotationOrder order) const
{
    return QuaternionToEuler(GetLocalRotation(), order) * 57.29578f;
}

uint32_t Transform::GetTransformType() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? GetWorldTransformType(*h, m_Index) : ComputeLocalTransformType(m_LocalScale);
}

Vector3f Transform::GetPosition() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? CalculateWorldPosition(*h, m_Index) : m_LocalPosition;
}

Quaternionf Transform::GetRotation() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    return h != nullptr ? CalculateWorldRotation(*h, m_Index) : m_LocalRotation;
}

void Transform::GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        position = m_LocalPosition;
        rotation = m_LocalRotation;
        return;
    }
    CalculateWorldPositionAndRotation(*h, m_Index, position, rotation);
}

Matrix3x3f Transform::GetWorldScaleMatrix() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return Matrix3x3f(m_LocalScale.x, 0, 0, 0, m_LocalScale.y, 0, 0, 0, m_LocalScale.z);
    return CalculateWorldScaleMatrix(*h, m_Index);
}

Vector3f Transform::GetWorldScaleLossy() const
{
    const Matrix3x3f m = GetWorldScaleMatrix();
    return Vector3f(m.Get(0, 0), m.Get(1, 1), m.Get(2, 2));
}

Matrix4x4f Transform::GetLocalToWorldMatrix() const
{
    Matrix4x4f m;
    CalculateLocalToWorldMatrix(m);
    return m;
}

void Transform::CalculateLocalToWorldMatrix(Matrix4x4f& out) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        out.SetTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    else
        out = ::CalculateLocalToWorldMatrix(*h, m_Index);
}

Matrix4x4f Transform::GetLocalToWorldMatrixNoScale() const
{
    Vector3f position;
    Quaternionf rotation;
    GetPositionAndRotation(position, rotation);
    Matrix4x4f m;
    m.SetTR(position, rotation);
    return m;
}

Matrix4x4f Transform::GetWorldToLocalMatrix() const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h != nullptr)
        return CalculateWorldToLocalMatrix(*h, m_Index);
    TransformTRS trs{};
    trs.position = m_LocalPosition;
    trs.rotation = m_LocalRotation;
    trs.scale = m_LocalScale;
    return InverseLocalMatrix(trs);
}

Matrix4x4f Transform::GetWorldToLocalMatrixNoScale() const
{
    Vector3f position;
    Quaternionf rotation;
    GetPositionAndRotation(position, rotation);
    Matrix4x4f m;
    m.SetTRInverse(position, rotation);
    return m;
}

Vector3f Transform::TransformPoint(const Vector3f& point) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return m_LocalPosition + Rotate(m_LocalRotation, Scale(m_LocalScale, point));
    return TransformPointInHierarchy(*h, m_Index, point);
}

Vector3f Transform::TransformVector(const Vector3f& vector) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return Rotate(m_LocalRotation, Scale(m_LocalScale, vector));
    return TransformVectorInHierarchy(*h, m_Index, vector);
}

Vector3f Transform::TransformDirection(const Vector3f& direction) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return Rotate(m_LocalRotation, direction);
    return TransformDirectionInHierarchy(*h, m_Index, direction);
}

Vector3f Transform::InverseTransformPoint(const Vector3f& point) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return Scale(SafeReciprocal(m_LocalScale), InverseRotate(m_LocalRotation, point - m_LocalPosition));
    return InverseTransformPointInHierarchy(*h, m_Index, point);
}

Vector3f Transform::InverseTransformDirection(const Vector3f& direction) const
{
    const TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
        return InverseRotate(m_LocalRotation, direction);
    return InverseTransformDirectionInHierarchy(*h, m_Index, direction);
}

// Setters ---------------------------------------------------------------------

void Transform::SetLocalPositionInternal(const Vector3f& position, uint64_t extraSystems, uint64_t excludedSystems,
                                         bool queue)
{
    TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        m_LocalPosition = position;
        return;
    }
    TransformTRS& trs = h->localTRS[m_Index];
    if (trs.position == position)
        return;
    trs.position = position;
    trs.positionUnused = 0.0f;
    const uint64_t self = (h->localChangeSystems | h->translationSystems | extraSystems) & ~excludedSystems;
    const uint64_t below = (h->translationSystems | extraSystems) & ~excludedSystems;
    MarkSubtreeChanged(*h, m_Index, self, below);
    if (queue)
        QueueHierarchyForChangeDispatch(*h);
}

void Transform::SetLocalRotationInternal(const Quaternionf& rotation, uint64_t extraSystems, bool queue)
{
    TransformHierarchy* h = SyncedHierarchy();
    const Quaternionf q = NormalizeTransformRotation(rotation);
    if (h == nullptr)
    {
        m_LocalRotation = q;
        return;
    }
    TransformTRS& trs = h->localTRS[m_Index];
    if (trs.rotation == q)
        return;
    trs.rotation = q;
    const uint64_t self = h->localChangeSystems | h->rotationSystems | extraSystems;
    const uint64_t below = h->translationSystems | h->rotationSystems | extraSystems;
    MarkSubtreeChanged(*h, m_Index, self, below);
    if (queue)
        QueueHierarchyForChangeDispatch(*h);
}

void Transform::SetLocalScaleInternal(const Vector3f& scale, uint64_t extraSystems, bool queue)
{
    TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        m_LocalScale = scale;
        return;
    }
    TransformTRS& trs = h->localTRS[m_Index];
    if (trs.scale == scale)
        return;
    trs.scale = scale;
    trs.scaleUnused = 0.0f;
    UpdateLocalTransformType(*h, m_Index);
    const uint64_t self = h->localChangeSystems | h->scaleSystems | extraSystems;
    const uint64_t below = h->translationSystems | h->rotationSystems | h->scaleSystems | extraSystems;
    MarkSubtreeChanged(*h, m_Index, self, below);
    if (queue)
        QueueHierarchyForChangeDispatch(*h);
}

void Transform::SetPositionInternal(const Vector3f& position, bool queue)
{
    TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        m_LocalPosition = position;
        return;
    }
    SetLocalPositionInternal(WorldToParentPosition(*h, m_Index, position), 0, 0, queue);
}

void Transform::SetRotationInternal(const Quaternionf& rotation, bool queue)
{
    TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        m_LocalRotation = NormalizeTransformRotation(rotation);
        return;
    }
    SetLocalRotationInternal(WorldToParentRotation(*h, m_Index, rotation), 0, queue);
}

void Transform::SetLocalPosition(const Vector3f& position)
{
    SetLocalPositionInternal(position, 0, 0, true);
}

void Transform::SetPosition(const Vector3f& position)
{
    SetPositionInternal(position, true);
}

void Transform::SetLocalRotation(const Quaternionf& rotation)
{
    SetLocalRotationInternal(rotation, 0, true);
}

void Transform::SetRotation(const Quaternionf& rotation)
{
    SetRotationInternal(rotation, true);
}

void Transform::SetLocalEulerAngles(const Vector3f& degrees, RotationOrder order)
{
    SetLocalRotationInternal(EulerDegreesToTransformRotation(degrees, order), 0, true);
}

void Transform::SetLocalScale(const Vector3f& scale)
{
    SetLocalScaleInternal(scale, 0, true);
}

void Transform::SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation)
{
    TransformHierarchy* h = SyncedHierarchy();
    if (h == nullptr)
    {
        m_LocalPosition = position;
        m_LocalRotation = NormalizeTransformRotation(rotation);
        return;
    }
    const Vector3f localPosition = WorldToParentPosition(*h, m_Index, position);
    const Quaternionf localRotation = NormalizeTransformRotation(WorldToParentRotation(*h, m_Index, rotation));
    TransformTRS& trs = h->localTRS[m_Index];
    const bool positionChanged = !(trs.position == localPosition);
    const bool rotationChanged = !(trs.rotation == localRotation);
    if (!positionChanged && !rotationChanged)
        return;
    uint64_t self = h->localChangeSystems;
    uint64_t below = 0;
    if (positionChanged)
    {
        trs.position = localPosition;
        trs.positionUnused = 0.0f;
        self |= h->translationSystems;
        below |= h->translationSystems;
    }
    if (rotationChanged)
    {
        trs.rotation = localRotation;
        self |= h->rotationSystems;
        below |= h->translationSystems | h->rotationSystems;
    }
    MarkSubtreeChanged(*h, m_Index, self, below);
    QueueHierarchyForChangeDispatch(*h);
}

void Transform::MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint)
{
    SetPosition(target - (TransformPoint(localPoint) - GetPosition()));
}

void Transform::SetPositionNoQueue(const Vector3f& position)
{
    SetPositionInternal(position, false);
}

void Transform::SetRotationNoQueue(const Quaternionf& rotation)
{
    SetRotationInternal(rotation, false);
}

void Transform::SetLocalPositionExcludingSystems(const Vector3f& position, uint64_t excludedSystems)
{
    SetLocalPositionInternal(position, 0, excludedSystems, false);
}

void Transform::SetLocalPositionWithSystems(const Vector3f& position, uint64_t extraSystems)
{
    SetLocalPositionInternal(position, extraSystems, 0, false);
}

void Transform::SetLocalRotationWithSystems(const Quaternionf& rotation, uint64_t extraSystems)
{
    SetLocalRotationInternal(rotation, extraSystems, false);
}

void Transform::SetLocalScaleWithSystems(const Vector3f& scale, uint64_t extraSystems)
{
    SetLocalScaleInternal(scale, extraSystems, false);
}

// Keeping the world pose --------------------------------------------------------

void RestoreWorldPose(TransformHierarchy& h, uint32_t index, const Vector3f& position, const Quaternionf& rotation,
                      const Matrix3x3f& worldScale)
{
    TransformTRS& trs = h.localTRS[index];
    const Vector3f localPosition = WorldToParentPosition(h, index, position);
    const Quaternionf localRotation = NormalizeTransformRotation(WorldToParentRotation(h, index, rotation));
    const bool positionChanged = !(trs.position == localPosition);
    const bool rotationChanged = !(trs.rotation == localRotation);
    trs.position = localPosition;
    trs.positionUnused = 0.0f;
    trs.rotation = localRotation;

    // The wanted local rotation-scale L = inv(parent M) · Rot(q) · W; the
    // parent's inverse is built from inverse scales and conjugate rotations
    // so that a zero scale gives 0, not a failed inversion.
    Matrix3x3f parentInverse = Matrix3x3f::identity;
    for (int32_t j = h.parentIndices[index]; j != -1; j = h.parentIndices[j])
    {
        // diag(S')·Rot(R)^T of this level, applied after the levels above it.
        Matrix3x3f inverseLevel;
        QuaternionToMatrix(h.localTRS[j].rotation, inverseLevel);
        inverseLevel.Transpose();
        const Vector3f inv = SafeReciprocal(h.localTRS[j].scale);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                inverseLevel.Get(row, column) *= inv[row];
        parentInverse *= inverseLevel;
    }
    Matrix3x3f worldRotation;
    QuaternionToMatrix(rotation, worldRotation);
    worldRotation *= worldScale;
    Matrix3x3f wanted = parentInverse;
    wanted *= worldRotation;
    // Scale = diag(Rot(local rotation)^T · L); shear is dropped.
    Matrix3x3f local;
    QuaternionToMatrix(localRotation, local);
    local.Transpose();
    local *= wanted;
    const Vector3f scale(local.Get(0, 0), local.Get(1, 1), local.Get(2, 2));

    uint64_t self = 0;
    uint64_t below = 0;
    if (!(trs.scale == scale))
    {
        trs.scale = scale;
        trs.scaleUnused = 0.0f;
        UpdateLocalTransformType(h, index);
        self |= h.localChangeSystems | h.scaleSystems;
        below |= h.translationSystems | h.rotationSystems | h.scaleSystems;
    }
    if (positionChanged || rotationChanged)
    {
        self |= h.localChangeSystems;
        if (positionChanged)
        {
            self |= h.translationSystems;
            below |= h.translationSystems;
        }
        if (rotationChanged)
        {
            self |= h.rotationSystems;
            below |= h.translationSystems | h.rotationSystems;
        }
    }
    if (self != 0 || below != 0)
        MarkSubtreeChanged(h, index, self, below);
}
