#include "Modules/JSONSerialize/JSONForms.h"

#include "Modules/JSONSerialize/JSONFormTypes.h"
#include "Modules/JSONSerialize/JSONRead.h"
#include "Modules/JSONSerialize/JSONWrite.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

namespace
{
const char* const kJSONFormComponentNames[4] = {"x", "y", "z", "w"};

template<class TransferT, class T>
void JSONFormFloatComponents(TransferT& transfer, T& value, int count)
{
    float* components = reinterpret_cast<float*>(&value);
    for (int i = 0; i < count; ++i)
        transfer.Transfer(components[i], kJSONFormComponentNames[i]);
}

template<class TransferT, class T>
void JSONFormColor(TransferT& transfer, T& value)
{
    transfer.Transfer(value.r, "r");
    transfer.Transfer(value.g, "g");
    transfer.Transfer(value.b, "b");
    transfer.Transfer(value.a, "a");
}

template<class TransferT>
void JSONFormMatrix(TransferT& transfer, Matrix4x4f& value)
{
    static const char* const kNames[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                           "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            transfer.Transfer(value.m_Data[column * 4 + row], kNames[row * 4 + column]);
}

const char* const kJSONFormKeyNames[Gradient::kMaxKeys] = {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7"};
const char* const kJSONFormColorTimeNames[Gradient::kMaxKeys] = {"ctime0", "ctime1", "ctime2", "ctime3", "ctime4", "ctime5", "ctime6", "ctime7"};
const char* const kJSONFormAlphaTimeNames[Gradient::kMaxKeys] = {"atime0", "atime1", "atime2", "atime3", "atime4", "atime5", "atime6", "atime7"};

template<class TransferT>
void JSONFormGradientTail(TransferT& transfer, Gradient& value)
{
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
        transfer.Transfer(value.ctime[i], kJSONFormColorTimeNames[i]);
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
        transfer.Transfer(value.atime[i], kJSONFormAlphaTimeNames[i]);
    transfer.Transfer(value.m_Mode, "m_Mode");
    transfer.Transfer(value.m_NumColorKeys, "m_NumColorKeys");
    transfer.Transfer(value.m_NumAlphaKeys, "m_NumAlphaKeys");
}
} // namespace

#define NUVEX_JSON_FORM_BOTH(Type, TypeName, Body)                        \
    void TransferJSONForm(JSONWriteTransfer& transfer, Type& value) Body \
    void TransferJSONForm(JSONReadTransfer& transfer, Type& value) Body  \
    const char* JSONFormTypeName(const Type*) { return TypeName; }

NUVEX_JSON_FORM_BOTH(Vector2f, "Vector2f", { JSONFormFloatComponents(transfer, value, 2); })
NUVEX_JSON_FORM_BOTH(Vector3f, "Vector3f", { JSONFormFloatComponents(transfer, value, 3); })
NUVEX_JSON_FORM_BOTH(Vector4f, "Vector4f", { JSONFormFloatComponents(transfer, value, 4); })
NUVEX_JSON_FORM_BOTH(Quaternionf, "Quaternionf", { JSONFormFloatComponents(transfer, value, 4); })
NUVEX_JSON_FORM_BOTH(ColorRGBAf, "ColorRGBA", { JSONFormColor(transfer, value); })
NUVEX_JSON_FORM_BOTH(ColorRGBA32, "ColorRGBA", { JSONFormColor(transfer, value); })
NUVEX_JSON_FORM_BOTH(Matrix4x4f, "Matrix4x4f", { JSONFormMatrix(transfer, value); })
NUVEX_JSON_FORM_BOTH(AABB, "AABB", {
    transfer.Transfer(value.m_Center, "m_Center");
    transfer.Transfer(value.m_Extent, "m_Extent");
})
NUVEX_JSON_FORM_BOTH(int2_storage, "int2_storage", {
    transfer.Transfer(value.x, "x");
    transfer.Transfer(value.y, "y");
})
NUVEX_JSON_FORM_BOTH(int3_storage, "int3_storage", {
    transfer.Transfer(value.x, "x");
    transfer.Transfer(value.y, "y");
    transfer.Transfer(value.z, "z");
})
NUVEX_JSON_FORM_BOTH(Rectf, "Rectf", {
    transfer.SetVersion(2);
    transfer.Transfer(value.x, "x");
    transfer.Transfer(value.y, "y");
    transfer.Transfer(value.width, "width");
    transfer.Transfer(value.height, "height");
})
NUVEX_JSON_FORM_BOTH(RectInt, "RectInt", {
    transfer.Transfer(value.x, "x");
    transfer.Transfer(value.y, "y");
    transfer.Transfer(value.width, "width");
    transfer.Transfer(value.height, "height");
})
NUVEX_JSON_FORM_BOTH(BoundsInt, "BoundsInt", {
    transfer.Transfer(value.m_Position, "m_Position");
    transfer.Transfer(value.m_Size, "m_Size");
})
NUVEX_JSON_FORM_BOTH(JSONPropertyName, "string", { transfer.Transfer(value.id, "id"); })
// The curve's own transfer gives the members in their JSON order and resets
// the evaluation caches after a read.
NUVEX_JSON_FORM_BOTH(AnimationCurveT<float>, "AnimationCurve", {
    transfer.SetVersion(2);
    value.Transfer(transfer);
})
NUVEX_JSON_FORM_BOTH(KeyframeT<float>, "Keyframe", {
    transfer.SetVersion(3);
    value.Transfer(transfer);
})

#undef NUVEX_JSON_FORM_BOTH

void TransferJSONForm(JSONWriteTransfer& transfer, BitField& value)
{
    transfer.SetVersion(2);
    transfer.Transfer(value.m_Bits, "m_Bits", kJSONLayerMaskBitsMetaFlags);
}

void TransferJSONForm(JSONReadTransfer& transfer, BitField& value)
{
    transfer.SetVersion(2);
    transfer.Transfer(value.m_Bits, "m_Bits", kJSONLayerMaskBitsMetaFlags);
    // Masks of version 1 kept the layers above 16 in bit 5.
    if (transfer.GetDataVersion() == 1 && (value.m_Bits & 0x20u) != 0)
        value.m_Bits |= 0xFFFF0000u;
}

const char* JSONFormTypeName(const BitField*)
{
    return "BitField";
}

void TransferJSONForm(JSONWriteTransfer& transfer, Gradient& value)
{
    transfer.SetVersion(2);
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
        transfer.Transfer(value.key[i], kJSONFormKeyNames[i]);
    JSONFormGradientTail(transfer, value);
}

void TransferJSONForm(JSONReadTransfer& transfer, Gradient& value)
{
    transfer.SetVersion(2);
    if (transfer.GetDataVersion() > 1)
    {
        for (int i = 0; i < Gradient::kMaxKeys; ++i)
            transfer.Transfer(value.key[i], kJSONFormKeyNames[i]);
    }
    else
    {
        // Version 1 stored 8-bit keys; a missing key repeats the one before.
        ColorRGBA32 buffer(0, 0, 0, 0);
        for (int i = 0; i < Gradient::kMaxKeys; ++i)
        {
            transfer.Transfer(buffer, kJSONFormKeyNames[i]);
            value.key[i] = ColorRGBAf(buffer.r / 255.0f, buffer.g / 255.0f, buffer.b / 255.0f, buffer.a / 255.0f);
        }
    }
    JSONFormGradientTail(transfer, value);
    value.EnsureTwoColorKeys();
    value.EnsureTwoAlphaKeys();
}

const char* JSONFormTypeName(const Gradient*)
{
    return "Gradient";
}
