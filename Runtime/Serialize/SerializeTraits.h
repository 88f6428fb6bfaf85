#pragma once
// How the sequential and remapping backends see a field's type: plain
// scalars, engine strings, growable arrays, the math value types (stored as
// their float components in order) and classes with their own Transfer.
#include <cstddef>
#include <type_traits>
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace serialize_traits
{
template<typename T>
struct IsDynamicArray : std::false_type
{
};
template<typename T, size_t A>
struct IsDynamicArray<dynamic_array<T, A>> : std::true_type
{
};

template<typename T>
inline constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template<typename T>
inline constexpr bool kIsString = std::is_same_v<T, core::string>;

// The number of float components of a math value type, 0 for anything else.
template<typename T>
inline constexpr int kFloatComponents = std::is_same_v<T, Vector2f>      ? 2
                                        : std::is_same_v<T, Vector3f>    ? 3
                                        : std::is_same_v<T, Quaternionf> ? 4
                                                                         : 0;

// Component i in serialized order (x, y, z, w).
inline float& FloatComponent(Vector2f& v, int i)
{
    return i == 0 ? v.x : v.y;
}
inline float& FloatComponent(Vector3f& v, int i)
{
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
inline float& FloatComponent(Quaternionf& q, int i)
{
    return i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w;
}
} // namespace serialize_traits
