#include "ScriptApi/Core/Matrix4x4.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
Vector4 Matrix4x4::GetColumn(int index) const
{
    switch (index)
    {
        case 0: return Vector4(m00, m10, m20, m30);
        case 1: return Vector4(m01, m11, m21, m31);
        case 2: return Vector4(m02, m12, m22, m32);
        case 3: return Vector4(m03, m13, m23, m33);
        default: ValueTypeSupport::RaiseIndexOutOfRange(kColumnMessage);
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row)
{
    (*this)[index] = row.x;
    (*this)[index + 4] = row.y;
    (*this)[index + 8] = row.z;
    (*this)[index + 12] = row.w;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs)
{
    // Element (r, c) = ((l(r,0) r(0,c) + l(r,1) r(1,c)) + l(r,2) r(2,c)) + l(r,3) r(3,c),
    // computed for the four rows of a column at once: each lane rounds
    // exactly as the scalar formula does.
    using ValueTypeSupport::Float4;
    const float* l = &lhs.m00;
    const float* r = &rhs.m00;
    Float4 lhsColumns[4];
    __builtin_memcpy(lhsColumns, l, sizeof(lhsColumns));
    Matrix4x4 result;
    float* out = &result.m00;
    for (int column = 0; column < 4; ++column)
    {
        const float* k = r + column * 4;
        const Float4 value = ((lhsColumns[0] * k[0] + lhsColumns[1] * k[1]) + lhsColumns[2] * k[2]) + lhsColumns[3] * k[3];
        __builtin_memcpy(out + column * 4, &value, sizeof(value));
    }
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    static constinit BindingWrapper<void(Vector3*, Quaternion*, Vector3*, Matrix4x4*)> s_Native{
        "NuvexEngine.Matrix4x4::TRS_Injected(NuvexEngine.Vector3&,NuvexEngine.Quaternion&,NuvexEngine.Vector3&,NuvexEngine.Matrix4x4&)"};
    Vector3 positionCopy = position;
    Quaternion rotationCopy = rotation;
    Vector3 scaleCopy = scale;
    Matrix4x4 result;
    s_Native(&positionCopy, &rotationCopy, &scaleCopy, &result);
    return result;
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m)
{
    static constinit BindingWrapper<void(Matrix4x4*, Matrix4x4*)> s_Native{
        "NuvexEngine.Matrix4x4::Inverse_Injected(NuvexEngine.Matrix4x4&,NuvexEngine.Matrix4x4&)"};
    Matrix4x4 input = m;
    Matrix4x4 result;
    s_Native(&input, &result);
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    static constinit BindingWrapper<void(float, float, float, float, float, float, Matrix4x4*)> s_Native{
        "NuvexEngine.Matrix4x4::Ortho_Injected(System.Single,System.Single,System.Single,System.Single,System.Single,System.Single,"
        "NuvexEngine.Matrix4x4&)"};
    Matrix4x4 result;
    s_Native(left, right, bottom, top, zNear, zFar, &result);
    return result;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    static constinit BindingWrapper<void(float, float, float, float, float, float, Matrix4x4*)> s_Native{
        "NuvexEngine.Matrix4x4::Frustum_Injected(System.Single,System.Single,System.Single,System.Single,System.Single,System.Single,"
        "NuvexEngine.Matrix4x4&)"};
    Matrix4x4 result;
    s_Native(left, right, bottom, top, zNear, zFar, &result);
    return result;
}

Matrix4x4 Matrix4x4::Frustum(const FrustumPlanes& planes)
{
    return Frustum(planes.left, planes.right, planes.bottom, planes.top, planes.zNear, planes.zFar);
}

FrustumPlanes Matrix4x4::get_decomposeProjection() const
{
    static constinit BindingWrapper<void(const Matrix4x4*, FrustumPlanes*)> s_Native{
        "NuvexEngine.Matrix4x4::DecomposeProjection_Injected(NuvexEngine.Matrix4x4&,NuvexEngine.FrustumPlanes&)"};
    FrustumPlanes result = {};
    s_Native(this, &result);
    return result;
}

bool Matrix4x4::Equals(const Matrix4x4& other) const
{
    for (int column = 0; column < 4; ++column)
        if (!GetColumn(column).Equals(other.GetColumn(column)))
            return false;
    return true;
}

bool Matrix4x4::Equals(ScriptingObjectPtr other) const
{
    const Matrix4x4* value = ScriptUnboxExact<Matrix4x4>(other);
    return value != nullptr && Equals(*value);
}

int32_t Matrix4x4::GetHashCode() const
{
    return GetColumn(0).GetHashCode() ^ (GetColumn(1).GetHashCode() << 2) ^ (GetColumn(2).GetHashCode() >> 2) ^
           (GetColumn(3).GetHashCode() >> 1);
}

ScriptingStringPtr Matrix4x4::ToString() const
{
    return FormatBoxed("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n{4:F5}\t{5:F5}\t{6:F5}\t{7:F5}\n{8:F5}\t{9:F5}\t{10:F5}\t{11:F5}\n"
                       "{12:F5}\t{13:F5}\t{14:F5}\t{15:F5}\n",
                       m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::FrustumPlanes, "NuvexEngine.CoreModule.dll", "NuvexEngine", "FrustumPlanes", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, left);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, right);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, bottom);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, top);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, zNear);
NUVEX_SCRIPT_FIELD(NuvexEngine::FrustumPlanes, zFar);

#define NUVEX_MATRIX4X4_FIELD(name) NUVEX_SCRIPT_FIELD(NuvexEngine::Matrix4x4, name)
NUVEX_SCRIPT_STRUCT(NuvexEngine::Matrix4x4, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Matrix4x4", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_MATRIX4X4_FIELD(m00);
NUVEX_MATRIX4X4_FIELD(m10);
NUVEX_MATRIX4X4_FIELD(m20);
NUVEX_MATRIX4X4_FIELD(m30);
NUVEX_MATRIX4X4_FIELD(m01);
NUVEX_MATRIX4X4_FIELD(m11);
NUVEX_MATRIX4X4_FIELD(m21);
NUVEX_MATRIX4X4_FIELD(m31);
NUVEX_MATRIX4X4_FIELD(m02);
NUVEX_MATRIX4X4_FIELD(m12);
NUVEX_MATRIX4X4_FIELD(m22);
NUVEX_MATRIX4X4_FIELD(m32);
NUVEX_MATRIX4X4_FIELD(m03);
NUVEX_MATRIX4X4_FIELD(m13);
NUVEX_MATRIX4X4_FIELD(m23);
NUVEX_MATRIX4X4_FIELD(m33);
#undef NUVEX_MATRIX4X4_FIELD
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Matrix4x4, "Equals",
                       static_cast<bool (NuvexEngine::Matrix4x4::*)(ScriptingObjectPtr) const>(&NuvexEngine::Matrix4x4::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Matrix4x4, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Matrix4x4, ToString);
