#include <gtest/gtest.h>
#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include <cstring>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/UtilityTypes.h"

using ScriptApiTestSupport::RaisedBy;

TEST(UtilityTypes, LayerMaskConvertsToAndFromItsMask)
{
    NuvexEngine::LayerMask mask = NuvexEngine::LayerMask::op_Implicit(int32_t{0x104});
    EXPECT_EQ(mask.get_value(), 0x104);
    EXPECT_EQ(NuvexEngine::LayerMask::op_Implicit(mask), 0x104);
    mask.set_value(-1);
    EXPECT_EQ(NuvexEngine::LayerMask::op_Implicit(mask), -1);
}

TEST(UtilityTypes, MembersWhoseNativesAreMissingRaiseMissingMethod)
{
    // Vibrate's native lives with the phone layer, not linked here.
    EXPECT_EQ(RaisedBy([] { NuvexEngine::Handheld::Vibrate(); }), "MissingMethodException: NuvexEngine.Handheld::Vibrate()");
}

TEST(UtilityTypes, NameToLayerReachesTheEngine)
{
    RegisterResourcesInternalCalls();
    // No tag manager in this test: no layer has the name.
    EXPECT_EQ(NuvexEngine::LayerMask::NameToLayer(ScriptingStringNew("UI")), -1);
}

TEST(UtilityTypes, AKeyframeFromTimeAndValueHasZeroSlopesWeightsAndMode)
{
    NuvexEngine::Keyframe key;
    std::memset(&key, 0xAB, sizeof(key));
    key.Construct(1.5f, -2.0f);
    EXPECT_EQ(key.get_time(), 1.5f);
    EXPECT_EQ(key.get_value(), -2.0f);
    EXPECT_EQ(key.get_inSlope(), 0.0f);
    EXPECT_EQ(key.get_outSlope(), 0.0f);
    EXPECT_EQ(key.m_WeightedMode, 0);
    EXPECT_EQ(key.m_InWeight, 0.0f);
    EXPECT_EQ(key.m_OutWeight, 0.0f);
    key.set_inSlope(3.0f);
    key.set_outSlope(4.0f);
    key.set_time(5.0f);
    EXPECT_EQ(key.get_inSlope(), 3.0f);
    EXPECT_EQ(key.get_outSlope(), 4.0f);
    EXPECT_EQ(key.get_time(), 5.0f);
    EXPECT_EQ(ScriptingClassGetValueSize(ScriptingClassOf<NuvexEngine::Keyframe>()), 28);
}

TEST(UtilityTypes, TheLegacyTangentModeReadsZeroAndIgnoresWrites)
{
    NuvexEngine::Keyframe key;
    key.Construct(0.0f, 1.0f);
    const NuvexEngine::Keyframe before = key;
    key.set_tangentMode(3);
    EXPECT_EQ(key.get_tangentMode(), 0);
    EXPECT_EQ(std::memcmp(&key, &before, sizeof(key)), 0);
}

TEST(UtilityTypes, MissingObjectExceptionCarriesTheEngineResultCode)
{
    auto* withDefault = ScriptNew<NuvexEngine::MissingObjectException>();
    EXPECT_EQ(withDefault->get_HResult(), static_cast<int32_t>(0x80004003u));
    EXPECT_EQ(ScriptingStringToUtf8(withDefault->m_Message), NuvexEngine::MissingObjectException::kDefaultMessage);
    auto* withMessage = static_cast<NuvexEngine::MissingObjectException*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::MissingObjectException>()));
    withMessage->Construct(ScriptingStringNew("gone"));
    EXPECT_EQ(withMessage->get_HResult(), static_cast<int32_t>(0x80004003u));
    EXPECT_EQ(ScriptingStringToUtf8(withMessage->m_Message), "gone");
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<NuvexEngine::MissingObjectException>(), ScriptingClassOf<ScriptingExceptionObject>()));
}
