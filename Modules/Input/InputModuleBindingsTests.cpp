#include <gtest/gtest.h>
#include "Modules/Input/InputModuleBindings.h"
#include "Modules/Input/NativeInputState.h"
#include "Modules/Input/NativeInputTestClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"

using namespace nativeinputtests;

TEST(InputModuleBindings, TheDiscoverySetterIsRegisteredByNameAndLetsAnnouncementsThrough)
{
    RegisterInputModuleInternalCalls();
    const void* function = RuntimeResolveInternalCall("NuvexEngineInternal.Input.NativeInputSystem::set_hasDeviceDiscoveredCallback");
    ASSERT_EQ(function, reinterpret_cast<const void*>(&NativeInputSystem_Set_Custom_PropHasDeviceDiscoveredCallback));

    DestroyNativeInputState();
    Record() = ScriptRecord();
    GetNativeInputState().RegisterDevice("{}", nullptr);
    GetNativeInputState().Update(kNativeInputUpdateDynamic, GetNativeInputScriptMethods());
    EXPECT_TRUE(Record().discovered.empty());
    reinterpret_cast<void (*)(bool)>(const_cast<void*>(function))(true);
    GetNativeInputState().Update(kNativeInputUpdateDynamic, GetNativeInputScriptMethods());
    EXPECT_EQ(Record().discovered.size(), 1u);
    DestroyNativeInputState();
}
