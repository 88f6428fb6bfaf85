#pragma once
// How the transfer backends see a field's type: plain scalars (their type
// names: "bool", "char", "SInt8", "UInt8", "SInt16", "UInt16", "int",
// "unsigned int", "SInt64", "UInt64", "float", "double"; an enum as its
// underlying type), engine strings ("string"), growable arrays ("vector"),
// the math value types stored as their float components in order
// ("Vector2f", "Vector3f", "Vector4f", "Quaternionf") and classes with their
// own Transfer and GetTypeString. Type names are pointers into the common
// string buffer, so the type-tree backends compare them by address.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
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

// An array stored under the type name "map" (an ordered container of
// "pair" elements written as an array): every backend moves it exactly as a
// growable array; only its type name differs.
template<typename T>
class StoredMapArray : public dynamic_array<T>
{
public:
    using dynamic_array<T>::dynamic_array;
};
template<typename T>
struct IsDynamicArray<StoredMapArray<T>> : std::true_type
{
};

// An array stored under the type name "set" (the elements of an ordered
// set written as an array, in the order they are held).
template<typename T>
class StoredSetArray : public dynamic_array<T>
{
public:
    using dynamic_array<T>::dynamic_array;
};
template<typename T>
struct IsDynamicArray<StoredSetArray<T>> : std::true_type
{
};

// The type name of an array field: "map" for a StoredMapArray, "set" for a
// StoredSetArray, else "vector".
template<typename T>
struct StoredArrayTypeName
{
    static const char* Get() { return CommonString::kVector; }
};
template<typename T>
struct StoredArrayTypeName<StoredMapArray<T>>
{
    static const char* Get() { return CommonString::kMap; }
};
template<typename T>
struct StoredArrayTypeName<StoredSetArray<T>>
{
    static const char* Get() { return CommonString::kSet; }
};

template<typename T>
inline constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template<typename T>
inline constexpr bool kIsString = std::is_same_v<T, core::string>;

// The number of float components of a math value type, 0 for anything else.
template<typename T>
inline constexpr int kFloatComponents = std::is_same_v<T, Vector2f>      ? 2
                                        : std::is_same_v<T, Vector3f>    ? 3
                                        : std::is_same_v<T, Vector4f>    ? 4
                                        : std::is_same_v<T, Quaternionf> ? 4
                                                                         : 0;

static_assert(sizeof(Vector2f) == 8 && sizeof(Vector3f) == 12 && sizeof(Vector4f) == 16 && sizeof(Quaternionf) == 16,
              "the float vectors are their components, x first, without padding");

// Component i in serialized order (x, y, z, w).
inline float& FloatComponent(Vector2f& v, int i)
{
    return i == 0 ? v.x : v.y;
}
inline float& FloatComponent(Vector3f& v, int i)
{
    return v[i];
}
inline float& FloatComponent(Vector4f& v, int i)
{
    return v[i];
}
inline float& FloatComponent(Quaternionf& q, int i)
{
    return q[i];
}

// The names of the components in serialized order.
inline const char* FloatComponentName(int i)
{
    static const char* const kNames[4] = {"x", "y", "z", "w"};
    return kNames[i];
}

template<typename T>
const char* FloatVectorTypeName()
{
    if constexpr (std::is_same_v<T, Vector2f>)
        return CommonString::kVector2f;
    else if constexpr (std::is_same_v<T, Vector3f>)
        return CommonString::kVector3f;
    else if constexpr (std::is_same_v<T, Vector4f>)
        return CommonString::kVector4f;
    else
        return CommonString::kQuaternionf;
}

// The float vectors whose type-tree node carries kTransferFloatVectorMetaFlag.
template<typename T>
inline constexpr bool kFloatVectorMarked = !std::is_same_v<T, Vector2f>;

template<typename T>
const char* ScalarTypeName()
{
    if constexpr (std::is_enum_v<T>)
        return ScalarTypeName<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, bool>)
        return CommonString::kBool;
    else if constexpr (std::is_same_v<T, char>)
        return CommonString::kChar;
    else if constexpr (std::is_same_v<T, float>)
        return CommonString::kFloat;
    else if constexpr (std::is_same_v<T, double>)
        return CommonString::kDouble;
    else if constexpr (std::is_signed_v<T>)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "no stored integer of this width");
        if constexpr (sizeof(T) == 1)
            return CommonString::kSInt8;
        else if constexpr (sizeof(T) == 2)
            return CommonString::kSInt16;
        else if constexpr (sizeof(T) == 4)
            return CommonString::kInt;
        else
            return CommonString::kSInt64;
    }
    else
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "no stored integer of this width");
        if constexpr (sizeof(T) == 1)
            return CommonString::kUInt8;
        else if constexpr (sizeof(T) == 2)
            return CommonString::kUInt16;
        else if constexpr (sizeof(T) == 4)
            return CommonString::kUnsignedInt;
        else
            return CommonString::kUInt64;
    }
}

// The stored width of a scalar: bool one byte, the rest their size.
template<typename T>
inline constexpr size_t kScalarByteSize = std::is_same_v<T, bool> ? 1 : sizeof(T);
} // namespace serialize_traits
