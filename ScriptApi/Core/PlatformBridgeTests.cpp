#include "ScriptApi/Core/PlatformBridge.h"
#include <gtest/gtest.h>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

TEST(ScriptPlatformBridge, LookUpsGiveZeroHandlesAndTheStringCallAConstant)
{
    using NuvexEngine::PlatformBridge;
    EXPECT_EQ(PlatformBridge::FindClass(ScriptingStringNew("com.example.Vibration")), nullptr);
    int stand = 0;
    EXPECT_EQ(PlatformBridge::GetStaticMethod(&stand, ScriptingStringNew("vibrate"), ScriptingStringNew("(I)V")), nullptr);
    ScriptingStringPtr first = PlatformBridge::StaticStringCall(&stand, &stand, ScriptNewArray<ScriptingObject*>(0));
    ScriptingStringPtr second = PlatformBridge::StaticStringCall(nullptr, nullptr, nullptr);
    EXPECT_EQ(ScriptApiTestSupport::Utf8(first), PlatformBridge::kNoPlatformString);
    EXPECT_EQ(ScriptApiTestSupport::Utf8(second), PlatformBridge::kNoPlatformString);

    auto* object = static_cast<NuvexEngine::PlatformBridgeObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::PlatformBridgeObject>()));
    object->Construct(ScriptingStringNew("com.example.Store"), nullptr);
    object->Call(ScriptingStringNew("open"), nullptr);
    object->Dispose();
    SUCCEED() << "the remaining members do nothing";
}
