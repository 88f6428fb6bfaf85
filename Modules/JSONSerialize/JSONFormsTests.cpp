#include "Modules/JSONSerialize/JSONForms.h"

#include <cstring>
#include <string>
#include <gtest/gtest.h>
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
template<class T>
std::string JSONFormsTestWrite(T& value)
{
    JSONWriteTransfer writer(0);
    writer.Transfer(value, "v");
    core::string text;
    writer.OutputToString(text, false);
    return std::string(text.c_str(), text.size());
}

template<class T>
void JSONFormsTestRead(const char* json, T& value)
{
    JSONReadTransfer reader(json, 0, kMemDefault);
    ASSERT_EQ(0, reader.GetParseErrorCode()) << json;
    reader.Transfer(value, "v");
    EXPECT_TRUE(reader.LastFound()) << json;
}
} // namespace

TEST(JSONForms, MembersAndOrderOfTheSimpleForms)
{
    Vector2f v2(1, 2);
    Vector3f v3(1, 2, 3);
    Vector4f v4(1, 2, 3, 4);
    Quaternionf q(0.5f, 0, 0, 1);
    ColorRGBAf color(1, 0.5f, 0, 1);
    ColorRGBA32 color32(255, 128, 0, 255);
    AABB bounds(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    int2_storage i2{1, 2};
    int3_storage i3{1, 2, 3};
    Rectf rect{1, 2, 3, 4};
    RectInt rectInt{1, 2, 3, 4};
    BoundsInt boundsInt{{1, 2, 3}, {4, 5, 6}};
    BitField mask{32};
    JSONPropertyName property{7};
    EXPECT_EQ("{\"v\":{\"x\":1.0,\"y\":2.0}}", JSONFormsTestWrite(v2));
    EXPECT_EQ("{\"v\":{\"x\":1.0,\"y\":2.0,\"z\":3.0}}", JSONFormsTestWrite(v3));
    EXPECT_EQ("{\"v\":{\"x\":1.0,\"y\":2.0,\"z\":3.0,\"w\":4.0}}", JSONFormsTestWrite(v4));
    EXPECT_EQ("{\"v\":{\"x\":0.5,\"y\":0.0,\"z\":0.0,\"w\":1.0}}", JSONFormsTestWrite(q));
    EXPECT_EQ("{\"v\":{\"r\":1.0,\"g\":0.5,\"b\":0.0,\"a\":1.0}}", JSONFormsTestWrite(color));
    EXPECT_EQ("{\"v\":{\"r\":255,\"g\":128,\"b\":0,\"a\":255}}", JSONFormsTestWrite(color32));
    EXPECT_EQ("{\"v\":{\"m_Center\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},\"m_Extent\":{\"x\":4.0,\"y\":5.0,\"z\":6.0}}}", JSONFormsTestWrite(bounds));
    EXPECT_EQ("{\"v\":{\"x\":1,\"y\":2}}", JSONFormsTestWrite(i2));
    EXPECT_EQ("{\"v\":{\"x\":1,\"y\":2,\"z\":3}}", JSONFormsTestWrite(i3));
    EXPECT_EQ("{\"v\":{\"serializedVersion\":\"2\",\"x\":1.0,\"y\":2.0,\"width\":3.0,\"height\":4.0}}", JSONFormsTestWrite(rect));
    EXPECT_EQ("{\"v\":{\"x\":1,\"y\":2,\"width\":3,\"height\":4}}", JSONFormsTestWrite(rectInt));
    EXPECT_EQ("{\"v\":{\"m_Position\":{\"x\":1,\"y\":2,\"z\":3},\"m_Size\":{\"x\":4,\"y\":5,\"z\":6}}}", JSONFormsTestWrite(boundsInt));
    EXPECT_EQ("{\"v\":{\"serializedVersion\":\"2\",\"m_Bits\":32}}", JSONFormsTestWrite(mask));
    EXPECT_EQ("{\"v\":{\"id\":7}}", JSONFormsTestWrite(property));
}

TEST(JSONForms, ReadsKeepMissingMembersAndIgnoreVersionsWhereTheyShould)
{
    Vector3f v3(4, 5, 6);
    JSONFormsTestRead("{\"v\": {\"x\": 1}}", v3);
    EXPECT_EQ(Vector3f(1, 5, 6), v3);
    Rectf withVersion, without;
    JSONFormsTestRead("{\"v\": {\"serializedVersion\": \"2\", \"x\": 1, \"y\": 2, \"width\": 3, \"height\": 4}}", withVersion);
    JSONFormsTestRead("{\"v\": {\"x\": 1, \"y\": 2, \"width\": 3, \"height\": 4}}", without);
    EXPECT_EQ(0, std::memcmp(&withVersion, &without, sizeof(Rectf)));
    EXPECT_EQ(4.0f, without.height);
    ColorRGBA32 color32(1, 2, 3, 4);
    JSONFormsTestRead("{\"v\": {\"g\": 200}}", color32);
    EXPECT_EQ(ColorRGBA32(1, 200, 3, 4), color32);
}

TEST(JSONForms, MatrixMembersAreRowAndColumnOfTheColumnMajorStore)
{
    Matrix4x4f matrix;
    for (int i = 0; i < 16; ++i)
        matrix.m_Data[i] = 0.0f;
    matrix.Get(0, 3) = 7.0f;
    matrix.Get(2, 1) = 5.0f;
    const std::string text = JSONFormsTestWrite(matrix);
    EXPECT_EQ(0u, text.find("{\"v\":{\"e00\":0.0,\"e01\":0.0,\"e02\":0.0,\"e03\":7.0,\"e10\""));
    EXPECT_NE(std::string::npos, text.find("\"e21\":5.0"));
    Matrix4x4f read;
    for (int i = 0; i < 16; ++i)
        read.m_Data[i] = 1.0f;
    JSONFormsTestRead("{\"v\": {\"e03\": 9, \"e30\": 8}}", read);
    EXPECT_EQ(9.0f, read.m_Data[12]);
    EXPECT_EQ(8.0f, read.m_Data[3]);
    EXPECT_EQ(1.0f, read.m_Data[0]);
}

TEST(JSONForms, LayerMaskOfVersionOneSpreadsBitFive)
{
    struct Case
    {
        const char* json;
        uint32_t before;
        uint32_t expected;
    };
    const Case cases[] = {
        {"{\"v\": {\"m_Bits\": 32}}", 0, 0xFFFF0020u},
        {"{\"v\": {\"serializedVersion\": \"2\", \"m_Bits\": 32}}", 0, 32u},
        {"{\"v\": {\"serializedVersion\": 1, \"m_Bits\": 33}}", 0, 0xFFFF0021u},
        {"{\"v\": {}}", 0x20u, 0xFFFF0020u},
        {"{\"v\": {\"m_Bits\": 1}}", 0, 1u},
    };
    for (const Case& c : cases)
    {
        BitField mask{c.before};
        JSONFormsTestRead(c.json, mask);
        EXPECT_EQ(c.expected, mask.m_Bits) << c.json;
    }
}

TEST(JSONForms, GradientWritesItsMembersInOrder)
{
    Gradient gradient;
    const std::string text = JSONFormsTestWrite(gradient);
    EXPECT_EQ(0u, text.find("{\"v\":{\"serializedVersion\":\"2\",\"key0\":{\"r\":1.0,\"g\":1.0,\"b\":1.0,\"a\":1.0},\"key1\""));
    const size_t atime7 = text.find("\"atime7\"");
    const size_t mode = text.find("\"m_Mode\":0");
    const size_t colorKeys = text.find("\"m_NumColorKeys\":2");
    const size_t alphaKeys = text.find("\"m_NumAlphaKeys\":2");
    EXPECT_LT(text.find("\"ctime1\":65535"), text.find("\"atime0\""));
    EXPECT_LT(atime7, mode);
    EXPECT_LT(mode, colorKeys);
    EXPECT_LT(colorKeys, alphaKeys);
    Gradient back;
    back.key[3] = ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f);
    Gradient source = back;
    source.m_Mode = 1;
    std::string written = JSONFormsTestWrite(source);
    Gradient read;
    JSONFormsTestRead(written.c_str(), read);
    // Member by member: the bytes between the key counts and the mode are
    // padding that a copy need not carry.
    EXPECT_EQ(0, std::memcmp(read.key, source.key, sizeof(source.key)));
    EXPECT_EQ(0, std::memcmp(read.ctime, source.ctime, sizeof(source.ctime)));
    EXPECT_EQ(0, std::memcmp(read.atime, source.atime, sizeof(source.atime)));
    EXPECT_EQ(read.m_NumColorKeys, source.m_NumColorKeys);
    EXPECT_EQ(read.m_NumAlphaKeys, source.m_NumAlphaKeys);
    EXPECT_EQ(read.m_Mode, source.m_Mode);
}

TEST(JSONForms, GradientVersionOneKeysAreBytesThatRepeatWhenMissing)
{
    Gradient gradient;
    JSONFormsTestRead("{\"v\": {\"key0\": {\"r\": 255, \"g\": 0, \"b\": 0, \"a\": 255}}}", gradient);
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
        EXPECT_EQ(ColorRGBAf(1, 0, 0, 1), gradient.key[i]) << i;
    Gradient versionTwo;
    const Gradient fresh;
    JSONFormsTestRead("{\"v\": {\"serializedVersion\": \"2\", \"key0\": {\"r\": 1, \"g\": 0, \"b\": 0, \"a\": 1}}}", versionTwo);
    EXPECT_EQ(ColorRGBAf(1, 0, 0, 1), versionTwo.key[0]);
    for (int i = 1; i < Gradient::kMaxKeys; ++i)
        EXPECT_EQ(fresh.key[i], versionTwo.key[i]) << i;
}

TEST(JSONForms, GradientKeyCountsAreValidated)
{
    Gradient gradient;
    JSONFormsTestRead("{\"v\": {\"serializedVersion\": \"2\", \"m_NumColorKeys\": 0, \"m_NumAlphaKeys\": 1, \"ctime1\": 5}}", gradient);
    EXPECT_EQ(2, gradient.m_NumColorKeys);
    EXPECT_EQ(2, gradient.m_NumAlphaKeys);
    EXPECT_EQ(65535, gradient.ctime[1]);
}

TEST(JSONForms, CurveAndKeyframesRoundTripAndResetTheCache)
{
    AnimationCurve curve;
    Keyframe keys[2] = {Keyframe(0.0f, 1.0f), Keyframe(1.0f, 3.0f)};
    curve.AssignKeys(keys, keys + 2);
    const std::string text = JSONFormsTestWrite(curve);
    EXPECT_EQ(0u, text.find("{\"v\":{\"serializedVersion\":\"2\",\"m_Curve\":[{\"serializedVersion\":\"3\",\"time\":0.0,\"value\":1.0,"
                            "\"inSlope\":0.0,\"outSlope\":0.0,\"weightedMode\":0,\"inWeight\":0.3333333432674408,"));
    EXPECT_NE(std::string::npos, text.find("],\"m_PreInfinity\":2,\"m_PostInfinity\":2,\"m_RotationOrder\":4}}"));

    AnimationCurve read;
    read.Evaluate(0.5f);
    JSONFormsTestRead(text.c_str(), read);
    ASSERT_EQ(2, read.GetKeyCount());
    EXPECT_EQ(3.0f, read.GetKey(1).value);
    EXPECT_EQ(2.0f, read.Evaluate(0.5f));

    AnimationCurve fromEmpty;
    fromEmpty.AssignKeys(keys, keys + 2);
    fromEmpty.SetPreInfinity(1);
    AnimationCurve fresh;
    JSONFormsTestRead("{\"v\": {}}", fresh);
    EXPECT_EQ(0, fresh.GetKeyCount());
    EXPECT_EQ(2, fresh.GetPreInfinity());
    EXPECT_EQ(2, fresh.GetPostInfinity());
}

TEST(JSONForms, ReadTypeNamesKeyTheRenamesOfTheirMembers)
{
    EXPECT_STREQ("Vector3f", JSONFormTypeName(static_cast<const Vector3f*>(nullptr)));
    EXPECT_STREQ("ColorRGBA", JSONFormTypeName(static_cast<const ColorRGBA32*>(nullptr)));
    EXPECT_STREQ("string", JSONFormTypeName(static_cast<const JSONPropertyName*>(nullptr)));
    EXPECT_STREQ("BitField", JSONFormTypeName(static_cast<const BitField*>(nullptr)));
    EXPECT_STREQ("Keyframe", JSONFormTypeName(static_cast<const Keyframe*>(nullptr)));
}
