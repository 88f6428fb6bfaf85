#include <gtest/gtest.h>
#include <cstring>
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/AnimationCurve.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/JsonFieldTestSupport.h"

using ScriptCurve = NuvexEngine::AnimationCurve;
using ScriptKey = NuvexEngine::Keyframe;
using NuvexEngine::WrapMode;
using ScriptApiTestSupport::RaisedBy;

namespace
{
class AnimationCurveScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoreTestSupport::RegisterCoreNatives();
        ProcessPendingMainThreadReleases();
    }
    void TearDown() override
    {
        // Finalised here once; the collector must not finalise them again.
        for (ScriptCurve* curve : m_Curves)
        {
            curve->Finalize();
            ScriptGCSuppressFinalize(curve);
        }
        ProcessPendingMainThreadReleases();
    }
    ScriptCurve* Keep(ScriptCurve* curve)
    {
        m_Curves.push_back(curve);
        return curve;
    }
    ScriptCurve* NewCurve(std::initializer_list<ScriptKey> keys)
    {
        ScriptingArrayOf<ScriptKey>* array = ScriptNewArray<ScriptKey>(static_cast<int>(keys.size()));
        int i = 0;
        for (const ScriptKey& key : keys)
            (*array)[i++] = key;
        auto* curve = static_cast<ScriptCurve*>(ScriptingObjectNew(ScriptingClassOf<ScriptCurve>()));
        curve->Construct(array);
        return Keep(curve);
    }
    std::vector<ScriptCurve*> m_Curves;
};

ScriptKey CurveScriptKey(float time, float value, float inSlope = 0.0f, float outSlope = 0.0f)
{
    ScriptKey key;
    key.Construct(time, value, inSlope, outSlope);
    return key;
}
}  // namespace

TEST_F(AnimationCurveScriptTest, TheFourValueKeyHasNoWeights)
{
    const ScriptKey key = CurveScriptKey(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(key.m_Time, 1.0f);
    EXPECT_EQ(key.m_Value, 2.0f);
    EXPECT_EQ(key.m_InSlope, 3.0f);
    EXPECT_EQ(key.m_OutSlope, 4.0f);
    EXPECT_EQ(key.m_WeightedMode, 0);
    EXPECT_EQ(key.m_InWeight, 0.0f) << "not the engine's 1/3";
    EXPECT_EQ(key.m_OutWeight, 0.0f);
}

TEST_F(AnimationCurveScriptTest, ConstructorsCopyTheKeysAndEvaluateThem)
{
    ScriptCurve* empty = Keep(ScriptNew<ScriptCurve>());
    ASSERT_NE(empty->m_Ptr, nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<ScriptCurve>(), "m_Ptr")), kScriptingObjectHeaderSize);
    EXPECT_EQ(empty->get_length(), 0);

    ScriptCurve* curve = NewCurve({CurveScriptKey(1.0f, 10.0f), CurveScriptKey(0.0f, 0.0f, 10.0f, 10.0f)});
    EXPECT_EQ(curve->get_length(), 2);
    EXPECT_EQ(curve->GetKey(0).m_Time, 0.0f) << "sorted by the engine";
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(5.0f), 10.0f) << "clamped after the last key";
}

TEST_F(AnimationCurveScriptTest, KeysAreCopiesUntilStoredBack)
{
    ScriptCurve* curve = NewCurve({CurveScriptKey(0.0f, 1.0f), CurveScriptKey(1.0f, 2.0f)});
    ScriptingArrayOf<ScriptKey>* first = curve->get_keys();
    ScriptingArrayOf<ScriptKey>* second = curve->get_keys();
    ASSERT_NE(first, second);
    EXPECT_EQ(ScriptingClassGetName(ScriptingObjectGetClass(reinterpret_cast<ScriptingObjectPtr>(first))), std::string("Keyframe[]"));
    (*first)[1].m_Value = 7.0f;
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 2.0f) << "changing a copy does not change the curve";
    EXPECT_EQ((*second)[1].m_Value, 2.0f);
    curve->set_keys(first);
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 7.0f);

    for (int32_t i = 0; i < curve->get_length(); ++i)
    {
        const ScriptKey byIndexer = curve->get_Item(i);
        const ScriptKey byRead = curve->GetKey(i);
        EXPECT_EQ(std::memcmp(&byIndexer, &byRead, sizeof(ScriptKey)), 0) << i;
    }
}

TEST_F(AnimationCurveScriptTest, AddingMovingAndReadingOutsideTheKeys)
{
    ScriptCurve* curve = Keep(ScriptNew<ScriptCurve>());
    EXPECT_EQ(curve->AddKey(CurveScriptKey(1.0f, 1.0f)), 0);
    EXPECT_EQ(curve->AddKey(CurveScriptKey(0.0f, 0.0f)), 0);
    EXPECT_EQ(curve->AddKey(CurveScriptKey(1.0f, 5.0f)), -1) << "that time is taken";
    EXPECT_EQ(curve->MoveKey(0, CurveScriptKey(2.0f, 2.0f)), 1);
    EXPECT_EQ(RaisedBy([&] { curve->GetKey(2); }), "IndexOutOfRangeException: GetKey");
    EXPECT_EQ(RaisedBy([&] { curve->get_Item(-1); }), "IndexOutOfRangeException: GetKey");
    EXPECT_EQ(RaisedBy([&] { curve->MoveKey(5, CurveScriptKey(2.0f, 2.0f)); }), "IndexOutOfRangeException: MoveKey");
}

TEST_F(AnimationCurveScriptTest, TheLinearFactoryMakesTwoKeysWithOneSlope)
{
    ScriptCurve* curve = Keep(ScriptCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    ASSERT_EQ(curve->get_length(), 2);
    const ScriptKey a = curve->GetKey(0);
    const ScriptKey b = curve->GetKey(1);
    EXPECT_EQ(a.m_Time, 0.0f);
    EXPECT_EQ(a.m_InSlope, 0.0f);
    EXPECT_EQ(a.m_OutSlope, 0.5f);
    EXPECT_EQ(b.m_Time, 2.0f);
    EXPECT_EQ(b.m_Value, 1.0f);
    EXPECT_EQ(b.m_InSlope, 0.5f);
    EXPECT_EQ(b.m_OutSlope, 0.0f);
    EXPECT_EQ(a.m_InWeight + a.m_OutWeight + b.m_InWeight + b.m_OutWeight, 0.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 0.5f);
}

TEST_F(AnimationCurveScriptTest, WrapModesReadBackThroughTheEngine)
{
    ScriptCurve* curve = NewCurve({CurveScriptKey(0.0f, 0.0f, 1.0f, 1.0f), CurveScriptKey(1.0f, 1.0f, 1.0f, 1.0f)});
    EXPECT_EQ(curve->get_preWrapMode(), WrapMode::ClampForever);
    curve->set_postWrapMode(WrapMode::Loop);
    EXPECT_EQ(curve->get_postWrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(curve->Evaluate(1.25f), 0.25f) << "repeats after the last key";
    curve->set_preWrapMode(WrapMode::Once);
    EXPECT_EQ(curve->get_preWrapMode(), WrapMode::ClampForever);
    curve->set_preWrapMode(WrapMode::Default);
    EXPECT_EQ(curve->get_preWrapMode(), WrapMode::Default);
}

TEST_F(AnimationCurveScriptTest, TheFinaliserHandsTheCurveToTheEngineOnce)
{
    ScriptCurve* curve = ScriptNew<ScriptCurve>();
    curve->Finalize();
    curve->m_Ptr = nullptr;
    EXPECT_EQ(RaisedBy([&] { curve->Evaluate(0.0f); }), "ArgumentNullException: Value cannot be null. (_nuvex_self)");
    EXPECT_EQ(RaisedBy([&] { curve->get_keys(); }), "ArgumentNullException: Value cannot be null. (_nuvex_self)");
    curve->Finalize();  // a curve without native data frees nothing
    ScriptGCSuppressFinalize(curve);
}

NUVEX_SCRIPT_CLASS(JsonFieldTestSupport::Holder, ScriptingObject, JsonFieldTestSupport::kGameAssembly, "Game", "CurveAndGradient",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JsonFieldTestSupport::Holder, curve);
NUVEX_SCRIPT_FIELD(JsonFieldTestSupport::Holder, gradient);

TEST_F(AnimationCurveScriptTest, CurveFieldsGoThroughTheJsonUtility)
{
    RegisterScriptBindingInternalCalls();  // the gradient's natives too
    JsonFieldTestSupport::Scope json;
    auto* holder = ScriptNew<JsonFieldTestSupport::Holder>();
    holder->curve = NewCurve({CurveScriptKey(0.0f, 1.0f), CurveScriptKey(1.0f, 3.0f)});
    holder->gradient = ScriptNew<NuvexEngine::Gradient>();
    const std::string text = json.ToJson(holder);
    EXPECT_EQ(text.rfind("{\"curve\":{\"serializedVersion\":\"2\",\"m_Curve\":[{", 0), 0u) << text;
    EXPECT_NE(text.find("\"m_PreInfinity\":2,\"m_PostInfinity\":2,\"m_RotationOrder\":4}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"gradient\":{\"serializedVersion\":\"2\",\"key0\":"), std::string::npos) << text;

    auto* read = ScriptNew<JsonFieldTestSupport::Holder>();
    json.FromJson(text.c_str(), read);
    ASSERT_NE(read->curve, nullptr) << "a curve object is made for the field";
    EXPECT_EQ(read->curve->get_length(), 2);
    EXPECT_FLOAT_EQ(read->curve->Evaluate(1.0f), 3.0f);

    json.FromJson("{\"curve\": {\"m_Curve\": [{\"time\": 2, \"value\": 5}], \"m_PostInfinity\": 1}}", read);
    EXPECT_EQ(read->curve->get_length(), 1);
    EXPECT_EQ(read->curve->get_postWrapMode(), WrapMode::Loop);
    json.FromJson("{\"curve\": {}}", read);
    EXPECT_EQ(read->curve->get_length(), 0) << "an empty object reads as a fresh curve";
    EXPECT_EQ(read->curve->get_postWrapMode(), WrapMode::ClampForever);
    for (ScriptingObjectPtr made : {static_cast<ScriptingObjectPtr>(holder->gradient), static_cast<ScriptingObjectPtr>(read->curve),
                                    static_cast<ScriptingObjectPtr>(read->gradient)})
        json.Release(made);
}
