#pragma once
// The JSON forms of the engine's built-in value types: each becomes a JSON
// object with fixed member names and order; reading looks members up by
// name, so missing members keep their values. Forms with a version write
// "serializedVersion" first. The read type name of each form keys the
// field renames of its members.
//
// Declared on forward declarations only, so that the backends' headers can
// find them without pulling in the math headers.
#include <cstdint>

class JSONWriteTransfer;
class JSONReadTransfer;
struct Vector2f;
struct Vector3f;
struct Vector4f;
struct Quaternionf;
struct ColorRGBAf;
struct ColorRGBA32;
struct AABB;
struct Matrix4x4f;
class Gradient;
template<class T>
class AnimationCurveT;
template<class T>
struct KeyframeT;
struct int2_storage;
struct int3_storage;
struct Rectf;
struct RectInt;
struct BoundsInt;
struct BitField;
struct JSONPropertyName;

#define NUVEX_JSON_FORM(Type)                              \
    void TransferJSONForm(JSONWriteTransfer& transfer, Type& value); \
    void TransferJSONForm(JSONReadTransfer& transfer, Type& value);  \
    const char* JSONFormTypeName(const Type*);

NUVEX_JSON_FORM(Vector2f)
NUVEX_JSON_FORM(Vector3f)
NUVEX_JSON_FORM(Vector4f)
NUVEX_JSON_FORM(Quaternionf)
NUVEX_JSON_FORM(ColorRGBAf)
NUVEX_JSON_FORM(ColorRGBA32)
NUVEX_JSON_FORM(AABB)
NUVEX_JSON_FORM(Matrix4x4f)
NUVEX_JSON_FORM(Gradient)
NUVEX_JSON_FORM(AnimationCurveT<float>)
NUVEX_JSON_FORM(KeyframeT<float>)
NUVEX_JSON_FORM(int2_storage)
NUVEX_JSON_FORM(int3_storage)
NUVEX_JSON_FORM(Rectf)
NUVEX_JSON_FORM(RectInt)
NUVEX_JSON_FORM(BoundsInt)
NUVEX_JSON_FORM(BitField)
NUVEX_JSON_FORM(JSONPropertyName)

#undef NUVEX_JSON_FORM

// The meta flags the layer mask's bits are written with.
inline constexpr int32_t kJSONLayerMaskBitsMetaFlags = 0x400001;
