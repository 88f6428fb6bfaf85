#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/PublisherSdk/Json/JsonEngineValues.h"
#include "Platform/PublisherSdk/Json/testing/JsonNodeTestSupport.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "ScriptApi/Core/AnimationCurve.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/RectOffset.h"

namespace JsonEngineValuesTest
{
// An object for the generic writer: public fields of several types, a
// private one, a static one, and readable properties.
class Sample : public ScriptingObject
{
public:
    float speed;
    int32_t count;
    ScriptingStringPtr label;
    NuvexEngine::Vector3 position;
    bool active;
    ScriptingStringPtr missing;
    Sample* other;
    int32_t hidden;
    static inline int32_t s_Shared = 0;
    NuvexEngine::LayerMask mask;

    float get_Doubled() { return speed * 2.0f; }
    ScriptingStringPtr get_Quoted() { return ScriptingStringNew("\\\"q\\\""); }
    static int32_t get_Version() { return 3; }
    int32_t get_Thrower() { ScriptingRaiseInvalidOperation("no"); }
};
}  // namespace JsonEngineValuesTest

NUVEX_SCRIPT_CLASS(JsonEngineValuesTest::Sample, ScriptingObject, "Assembly-CSharp.dll", "JsonEngineValuesTest", "Sample");
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, speed);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, count);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, label);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, position);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, active);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, missing);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, other);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, hidden, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(JsonEngineValuesTest::Sample, s_Shared);
NUVEX_SCRIPT_FIELD(JsonEngineValuesTest::Sample, mask);
NUVEX_SCRIPT_METHOD(JsonEngineValuesTest::Sample, get_Doubled);
NUVEX_SCRIPT_METHOD(JsonEngineValuesTest::Sample, get_Quoted);
NUVEX_SCRIPT_METHOD(JsonEngineValuesTest::Sample, get_Version);
NUVEX_SCRIPT_METHOD(JsonEngineValuesTest::Sample, get_Thrower);

namespace
{
using namespace JsonNodeTesting;
using namespace NuvexEngine;
using JsonEngineValuesTest::Sample;

std::vector<std::string> g_JsonValuesWarnings;

void JsonValuesTestLog(LogType type, ScriptingStringPtr text, Object*)
{
    if (type == LogType::Warning)
        g_JsonValuesWarnings.push_back(ScriptingStringToUtf8(text));
}

class JsonEngineValuesTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoreTestSupport::RegisterCoreNatives();
        AddInternalCall("NuvexEngine.DebugLogHandler::Internal_Log", reinterpret_cast<const void*>(&JsonValuesTestLog));
        g_JsonValuesWarnings.clear();
        ProcessPendingMainThreadReleases();
    }
    // Engine curves and offsets are released here, once: the collector
    // must not finalise them again.
    void TearDown() override
    {
        for (ScriptingObject* object : m_Kept)
        {
            object->Finalize();
            ScriptGCSuppressFinalize(object);
        }
        ProcessPendingMainThreadReleases();
    }
    template<class T>
    T* Keep(T* object)
    {
        m_Kept.push_back(object);
        return object;
    }
    std::vector<ScriptingObject*> m_Kept;
};

using JsonEngineValuesWriters = JsonEngineValuesTestBase;
using JsonEngineValuesReaders = JsonEngineValuesTestBase;
using JsonEngineValuesWriteObject = JsonEngineValuesTestBase;

Keyframe Key(float time, float value, float in = 0.0f, float out = 0.0f)
{
    Keyframe key;
    key.Construct(time, value, in, out);
    return key;
}

TEST_F(JsonEngineValuesWriters, MembersInTheirOrderZerosLeftOut)
{
    EXPECT_EQ(Compact(JsonEngineValues::WriteVector2(Vector2(1.5f, 0.0f))), "{\"x\":1.5}");
    Vector3 v3;
    v3.x = 0.0f;
    v3.y = 2.0f;
    v3.z = 0.0f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteVector3(v3)), "{\"y\":2}");
    Vector4 v4;
    v4.x = 1.0f;
    v4.y = 2.0f;
    v4.z = 3.0f;
    v4.w = 4.0f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteVector4(v4)), "{\"x\":1,\"y\":2,\"z\":3,\"w\":4}");
    Quaternion identity;
    identity.x = identity.y = identity.z = 0.0f;
    identity.w = 1.0f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteQuaternion(identity)), "{\"w\":1}");
    identity.x = 0.5f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteQuaternion(identity)), "{\"w\":1,\"x\":0.5}") << "w first";
    Color color;
    color.r = 1.0f;
    color.g = 0.0f;
    color.b = 0.25f;
    color.a = 1.0f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteColor(color)), "{\"r\":1,\"b\":0.25,\"a\":1}");
    Rect rect;
    rect.m_XMin = 1.0f;
    rect.m_YMin = 2.0f;
    rect.m_Width = 3.0f;
    rect.m_Height = 4.0f;
    EXPECT_EQ(Compact(JsonEngineValues::WriteRect(rect)), "{\"x\":1,\"y\":2,\"height\":4,\"width\":3}");
    LayerMask none;
    none.m_Mask = 0;
    EXPECT_EQ(Compact(JsonEngineValues::WriteLayerMask(none)), "{\"value\":0}") << "always written";
    JsonNode* mask = JsonEngineValues::WriteLayerMask(LayerMask{-8});
    EXPECT_TRUE(mask->Member(Text("value"))->isInteger);
    EXPECT_EQ(Compact(mask), "{\"value\":-8}");
    EXPECT_EQ(Compact(JsonEngineValues::WriteVector3(Vector3())), "{}") << "a zero value writes an empty object";
}

TEST_F(JsonEngineValuesWriters, MatrixKeyframeOffsetAndCurve)
{
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = 0.0f;
    m(0, 1) = 5.0f;  // row 0, column 1: position 4
    m(2, 0) = 7.0f;
    m(3, 3) = 1.0f;
    EXPECT_EQ(m[4], 5.0f);
    EXPECT_EQ(Compact(JsonEngineValues::WriteMatrix4x4(m)), "{\"m01\":5,\"m20\":7,\"m33\":1}") << "row by row";

    EXPECT_EQ(Compact(JsonEngineValues::WriteKeyframe(Key(1.0f, 2.0f, 0.5f, -0.5f))),
              "{\"inTangent\":0.5,\"outTangent\":-0.5,\"time\":1,\"value\":2}");

    auto* offset = Keep(ScriptNew<NuvexEngine::RectOffset>());
    offset->set_left(1);
    offset->set_bottom(4);
    offset->set_top(-2);
    JsonNode* sides = JsonEngineValues::WriteRectOffset(offset);
    EXPECT_EQ(Compact(sides), "{\"bottom\":4,\"left\":1,\"top\":-2}");
    EXPECT_TRUE(sides->Member(Text("left"))->isInteger) << "integral numbers";

    auto* curve = Keep(ScriptNew<AnimationCurve>());
    EXPECT_EQ(Compact(JsonEngineValues::WriteAnimationCurve(curve)), "{\"preWrapMode\":\"ClampForever\",\"postWrapMode\":\"ClampForever\"}")
        << "the modes always, the keys only when there are some";
    curve->AddKey(Key(1.0f, 3.0f));
    curve->AddKey(Key(0.0f, 1.0f));
    curve->set_preWrapMode(WrapMode::Loop);
    curve->set_postWrapMode(WrapMode::PingPong);
    EXPECT_EQ(Compact(JsonEngineValues::WriteAnimationCurve(curve)),
              "{\"preWrapMode\":\"Loop\",\"postWrapMode\":\"PingPong\",\"keys\":[{\"value\":1},{\"time\":1,\"value\":3}]}");
}

TEST_F(JsonEngineValuesReaders, MissingMembersAreZero)
{
    const Vector3 zero = JsonEngineValues::ReadVector3(JsonNode::CreateObject());
    EXPECT_EQ(zero.x + zero.y + zero.z, 0.0f);
    const Vector2 v2 = JsonEngineValues::ReadVector2(Parse("{\"y\":2}"));
    EXPECT_EQ(v2.x, 0.0f);
    EXPECT_EQ(v2.y, 2.0f);
    const Vector4 v4 = JsonEngineValues::ReadVector4(Parse("{\"w\":4,\"x\":1}"));
    EXPECT_EQ(v4.x, 1.0f);
    EXPECT_EQ(v4.w, 4.0f);
    const Quaternion q = JsonEngineValues::ReadQuaternion(Parse("{\"w\":1}"));
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 1.0f);
    const Matrix4x4 m = JsonEngineValues::ReadMatrix4x4(Parse("{\"m01\":5,\"m33\":1}"));
    EXPECT_EQ(m(0, 1), 5.0f);
    EXPECT_EQ(m(3, 3), 1.0f);
    EXPECT_EQ(m(1, 0), 0.0f);
    // Nodes without members read as all zero.
    EXPECT_EQ(JsonEngineValues::ReadVector3(Parse("[1,2,3]")).x, 0.0f);
    EXPECT_EQ(JsonEngineValues::ReadColor(Parse("5")).r, 0.0f);
    EXPECT_EQ(JsonEngineValues::ReadLayerMask(Parse("{}")).m_Mask, 0);
    EXPECT_EQ(JsonEngineValues::ReadVector2(nullptr).x, 0.0f);
}

TEST_F(JsonEngineValuesReaders, ScansLetALaterMemberWin)
{
    const Color color = JsonEngineValues::ReadColor(Parse("{\"r\":1}"));
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.a, 0.0f) << "alpha 0 when missing";
    EXPECT_EQ(JsonEngineValues::ReadColor(Parse("{\"g\":1,\"g\":0.5}")).g, 0.5f);
    const Rect rect = JsonEngineValues::ReadRect(Parse("{\"x\":1,\"y\":2,\"height\":4,\"width\":3,\"x\":9}"));
    EXPECT_EQ(rect.m_XMin, 9.0f);
    EXPECT_EQ(rect.m_YMin, 2.0f);
    EXPECT_EQ(rect.m_Width, 3.0f);
    EXPECT_EQ(rect.m_Height, 4.0f);
    Rect written;
    written.m_XMin = 1.0f;
    written.m_YMin = 2.0f;
    written.m_Width = 3.0f;
    written.m_Height = 4.0f;
    const Rect back = JsonEngineValues::ReadRect(JsonEngineValues::WriteRect(written));
    EXPECT_EQ(back.m_Width, 3.0f);
    EXPECT_EQ(back.m_Height, 4.0f);

    NuvexEngine::RectOffset* offset = Keep(JsonEngineValues::ReadRectOffset(Parse("{\"left\":2.9,\"top\":-1.0e20,\"bottom\":1,\"bottom\":3}")));
    EXPECT_EQ(offset->get_left(), 2) << "truncated";
    EXPECT_EQ(offset->get_top(), INT32_MIN) << "clamped";
    EXPECT_EQ(offset->get_right(), 0);
    EXPECT_EQ(offset->get_bottom(), 3);
    EXPECT_EQ(JsonEngineValues::ReadLayerMask(Parse("{\"value\":12.7}")).m_Mask, 12);
}

TEST_F(JsonEngineValuesReaders, KeyframesAndCurves)
{
    const Keyframe key = JsonEngineValues::ReadKeyframe(Parse("{\"time\":1,\"value\":2,\"outTangent\":0.5,\"tangentMode\":3}"));
    EXPECT_EQ(key.m_Time, 1.0f);
    EXPECT_EQ(key.m_Value, 2.0f);
    EXPECT_EQ(key.m_InSlope, 0.0f);
    EXPECT_EQ(key.m_OutSlope, 0.5f);
    EXPECT_EQ(key.get_tangentMode(), 0) << "the engine ignores the tangent mode";

    // Two keys at one time: the engine refuses the second.
    AnimationCurve* curve = Keep(JsonEngineValues::ReadAnimationCurve(
        Parse("{\"keys\":[{\"time\":1,\"value\":1},{\"time\":0,\"value\":5},{\"time\":1,\"value\":9}],\"preWrapMode\":2,\"postWrapMode\":8}")));
    ScriptingArrayOf<Keyframe>* keys = curve->get_keys();
    ASSERT_EQ(keys->Length(), 2);
    EXPECT_EQ((*keys)[0].m_Value, 5.0f);
    EXPECT_EQ((*keys)[1].m_Value, 1.0f);
    EXPECT_EQ(curve->get_preWrapMode(), WrapMode::Loop);
    EXPECT_EQ(curve->get_postWrapMode(), WrapMode::ClampForever);

    // A written curve keeps its keys but reads back with both modes 0: they
    // are written as names and read as numbers.
    curve->set_preWrapMode(WrapMode::PingPong);
    AnimationCurve* back = Keep(JsonEngineValues::ReadAnimationCurve(JsonEngineValues::WriteAnimationCurve(curve)));
    EXPECT_EQ(back->get_keys()->Length(), 2);
    EXPECT_EQ(back->get_preWrapMode(), WrapMode::Default);
    EXPECT_EQ(back->get_postWrapMode(), WrapMode::Default);
    // A keys member that is not an array adds nothing.
    EXPECT_EQ(Keep(JsonEngineValues::ReadAnimationCurve(Parse("{\"keys\":{\"time\":1}}")))->get_keys()->Length(), 0);
    EXPECT_EQ(Keep(JsonEngineValues::ReadAnimationCurve(Parse("7")))->get_keys()->Length(), 0);
}

TEST_F(JsonEngineValuesWriteObject, FieldsThenPropertiesWithTheirForms)
{
    Sample* sample = ScriptNew<Sample>();
    sample->speed = 1.5f;
    sample->count = 0;
    sample->label = Text("plain");
    sample->position.x = 0.0f;
    sample->position.y = 3.0f;
    sample->position.z = 0.0f;
    sample->active = true;
    sample->hidden = 9;
    sample->mask.m_Mask = 4;
    Sample::s_Shared = 6;
    sample->other = ScriptNew<Sample>();

    JsonNode* node = JsonEngineValues::WriteObject(sample);
    EXPECT_EQ(Compact(node), "{\"speed\":1.5,\"count\":0,\"label\":\"plain\",\"position\":{\"y\":3},\"active\":true,"
                             "\"s_Shared\":6,\"mask\":{\"value\":4},\"Doubled\":3,\"Quoted\":\"\\\"q\\\"\",\"Version\":3}");
    EXPECT_FALSE(node->HasMember(Text("hidden"))) << "private fields are left out";
    // Left out with the six-part warning: an absent text, an object whose
    // text form reads as Null, a getter that raises.
    ASSERT_EQ(g_JsonValuesWarnings.size(), 3u);
    EXPECT_EQ(g_JsonValuesWarnings[0],
              "JSON writer: member missing of JsonEngineValuesTest.Sample is left out: no JSON form for its type System.String");
    EXPECT_EQ(g_JsonValuesWarnings[1],
              "JSON writer: member other of JsonEngineValuesTest.Sample is left out: no JSON form for its type JsonEngineValuesTest.Sample");
    EXPECT_EQ(g_JsonValuesWarnings[2],
              "JSON writer: member Thrower of JsonEngineValuesTest.Sample is left out: no JSON form for its type System.Int32");
}

TEST_F(JsonEngineValuesWriteObject, TheSecondWriteOfAnObjectIsNull)
{
    Sample* sample = ScriptNew<Sample>();
    sample->label = Text("x");
    EXPECT_EQ(JsonEngineValues::WriteObject(sample)->kind, JsonNode::Kind::Object);
    g_JsonValuesWarnings.clear();
    JsonNode* again = JsonEngineValues::WriteObject(sample);
    EXPECT_EQ(again->kind, JsonNode::Kind::Null);
    ASSERT_EQ(g_JsonValuesWarnings.size(), 1u);
    EXPECT_EQ(g_JsonValuesWarnings[0], "JSON writer: the object was written before and is not written again");
    // Another object of the same class is written.
    EXPECT_EQ(JsonEngineValues::WriteObject(ScriptNew<Sample>())->kind, JsonNode::Kind::Object);
}

TEST_F(JsonEngineValuesWriteObject, AValueTypeIsWrittenThroughItsBox)
{
    Color c;
    c.r = 1.0f;
    c.g = 0.0f;
    c.b = 0.0f;
    c.a = 0.5f;
    JsonNode* node = JsonEngineValues::WriteObject(ScriptBox(c));
    EXPECT_EQ(Compact(node->Member(Text("r"))), "1");
    EXPECT_EQ(Compact(node->Member(Text("a"))), "0.5");
    ASSERT_NE(node->Member(Text("grayscale")), nullptr) << "readable properties of the value";
    EXPECT_EQ(Compact(node->Member(Text("grayscale"))), "0.299");
    EXPECT_EQ(Compact(node->Member(Text("linear"))), "{\"r\":1,\"a\":0.5}") << "a colour property by the colour writer";
}
}  // namespace
