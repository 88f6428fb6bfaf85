#include <gtest/gtest.h>
#include <thread>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Gradient.h"
#include "ScriptApi/Core/JsonFieldTestSupport.h"

using ScriptGradient = NuvexEngine::Gradient;
using NuvexEngine::Color;
using NuvexEngine::GradientColorKey;
using ScriptApiTestSupport::RaisedBy;

namespace
{
class GradientScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterScriptBindingInternalCalls();
        ProcessPendingMainThreadReleases();
    }
    void TearDown() override { ProcessPendingMainThreadReleases(); }

    static ScriptingArrayOf<GradientColorKey>* GradientKeys(int count)
    {
        ScriptingArrayOf<GradientColorKey>* keys = ScriptNewArray<GradientColorKey>(count);
        for (int i = 0; i < count; ++i)
            (*keys)[i].Construct(Color(i == 0 ? 0.0f : 1.0f, 0.5f, 0.25f, 0.1f), count > 1 ? static_cast<float>(i) / (count - 1) : 0.3f);
        return keys;
    }
};
}  // namespace

TEST_F(GradientScriptTest, ANewGradientHasTheEnginesDefaultKeys)
{
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<ScriptGradient>(), "m_Ptr")), kScriptingObjectHeaderSize);
    ScriptGradient* gradient = ScriptNew<ScriptGradient>();
    ASSERT_NE(gradient->m_Ptr, nullptr);
    const Color white = gradient->Evaluate(0.5f);
    EXPECT_EQ(white.r, 1.0f);
    EXPECT_EQ(white.a, 1.0f);
    gradient->Finalize();
    ScriptGCSuppressFinalize(gradient);
}

TEST_F(GradientScriptTest, EvaluateClampsTheTimeAndFollowsTheKeys)
{
    ScriptGradient* gradient = ScriptNew<ScriptGradient>();
    gradient->set_colorKeys(GradientKeys(2));
    EXPECT_EQ(gradient->Evaluate(-1.0f).r, gradient->Evaluate(0.0f).r);
    EXPECT_EQ(gradient->Evaluate(2.0f).r, gradient->Evaluate(1.0f).r);
    EXPECT_NEAR(gradient->Evaluate(0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(gradient->Evaluate(0.5f).g, 0.5f, 1e-3f);
    EXPECT_EQ(gradient->Evaluate(0.5f).a, 1.0f) << "alpha keys are not colour keys";
    gradient->Finalize();
    ScriptGCSuppressFinalize(gradient);
}

TEST_F(GradientScriptTest, RefusedKeysAreLoggedWithTheEnginesTexts)
{
    ScriptGradient* gradient = ScriptNew<ScriptGradient>();
    gradient->set_colorKeys(GradientKeys(2));
    objecttests::LogCapture log;
    gradient->set_colorKeys(GradientKeys(9));
    EXPECT_NE(log.Find("Max number of color keys is 8 (given 9)"), nullptr);
    gradient->set_colorKeys(nullptr);
    EXPECT_NE(log.Find("SetKeys: Invalid input ColorKey array"), nullptr);
    EXPECT_EQ(gradient->Evaluate(0.0f).r, 0.0f) << "the keys stay";

    gradient->set_colorKeys(GradientKeys(1));
    EXPECT_EQ(gradient->Evaluate(0.0f).r, 0.0f);
    EXPECT_EQ(gradient->Evaluate(1.0f).r, 0.0f) << "one key becomes two of its colour";
    gradient->set_colorKeys(GradientKeys(8));
    EXPECT_EQ(gradient->Evaluate(1.0f).r, 1.0f);
    gradient->Finalize();
    ScriptGCSuppressFinalize(gradient);
}

TEST_F(GradientScriptTest, TheFinaliserCleansUpThroughTheInstanceBinding)
{
    ScriptGradient* gradient = ScriptNew<ScriptGradient>();
    std::thread finalizer([gradient]() { gradient->Finalize(); });
    finalizer.join();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u) << "freed on the main thread";
    ProcessPendingMainThreadReleases();

    gradient->m_Ptr = nullptr;
    EXPECT_EQ(RaisedBy([&] { gradient->Finalize(); }), "ArgumentNullException: Value cannot be null. (_nuvex_self)")
        << "a gradient without native data raises from Cleanup after the base finaliser ran";
    EXPECT_EQ(RaisedBy([&] { gradient->Evaluate(0.0f); }), "ArgumentNullException: Value cannot be null. (_nuvex_self)");
    ScriptGCSuppressFinalize(gradient);
}

TEST_F(GradientScriptTest, GradientFieldsGoThroughTheJsonUtility)
{
    JsonFieldTestSupport::Scope json;
    auto* holder = ScriptNew<JsonFieldTestSupport::Holder>();
    holder->gradient = ScriptNew<ScriptGradient>();
    holder->gradient->set_colorKeys(GradientKeys(2));
    holder->curve = ScriptNew<NuvexEngine::AnimationCurve>();
    const std::string text = json.ToJson(holder);
    EXPECT_NE(text.find("\"gradient\":{\"serializedVersion\":\"2\",\"key0\":{\"r\":0.0,\"g\":0.5,\"b\":0.25,\"a\":1.0}"), std::string::npos) << text;

    auto* read = ScriptNew<JsonFieldTestSupport::Holder>();
    json.FromJson(text.c_str(), read);
    ASSERT_NE(read->gradient, nullptr);
    EXPECT_NEAR(read->gradient->Evaluate(0.5f).r, 0.5f, 1e-3f);

    // The old form: 8-bit keys, a missing key repeating the one before.
    json.FromJson("{\"gradient\": {\"key0\": {\"r\": 255, \"g\": 0, \"b\": 0, \"a\": 255}}}", read);
    const Color red = read->gradient->Evaluate(0.5f);
    EXPECT_EQ(red.r, 1.0f);
    EXPECT_EQ(red.g, 0.0f);
    for (ScriptingObjectPtr made : {static_cast<ScriptingObjectPtr>(holder->gradient), static_cast<ScriptingObjectPtr>(holder->curve),
                                    static_cast<ScriptingObjectPtr>(read->curve), static_cast<ScriptingObjectPtr>(read->gradient)})
        json.Release(made);
}
