#include "Modules/Input/InputModule.h"
#include "Modules/Input/InputModuleInterfaceImpl.h"
#include "Modules/Input/NativeInputState.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"

namespace
{
// The bridge's entry among the frame-started hooks (XR, unused, the bridge,
// the core's before-render call).
constexpr int kInputModuleFrameStartedHook = 2;

const ModuleTypePairTable kInputModuleNoPairs = {nullptr, 0};
InputModuleInterfaceImpl* s_InputModuleInterface = nullptr;
PlayerFocusQuery s_InputModuleFocusQuery = nullptr;

void InputModuleRunUpdate(int32_t updateType)
{
    NativeInputState& system = GetNativeInputState();
    const uint32_t mask = system.GetUpdateMask();
    const bool focused = s_InputModuleFocusQuery == nullptr || s_InputModuleFocusQuery();
    if (!focused && (mask & kNativeInputRunInBackground) == 0)
        return;
    if ((mask & static_cast<uint32_t>(updateType)) == 0)
        return;
    NativeInputSystemUpdate(updateType);
}
} // namespace

void NewInputFixedUpdate()
{
    InputModuleRunUpdate(kNativeInputUpdateFixed);
}

void NewInputUpdate()
{
    InputModuleRunUpdate(kNativeInputUpdateDynamic);
}

void NewInputBeforeRenderUpdate()
{
    InputModuleRunUpdate(kNativeInputUpdateBeforeRender);
}

void SetInputModulePlayerFocusQuery(PlayerFocusQuery query)
{
    s_InputModuleFocusQuery = query;
}

void InitializeInputModule()
{
    if (s_InputModuleInterface == nullptr)
        s_InputModuleInterface = NUVEX_NEW(InputModuleInterfaceImpl, kMemInput)();
    SetInputInterface(s_InputModuleInterface);
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    table.systemCallbacks[kPlayerLoopFixedUpdateNewInputFixedUpdate] = &NewInputFixedUpdate;
    table.systemCallbacks[kPlayerLoopPreUpdateNewInputUpdate] = &NewInputUpdate;
    table.frameStartedHooks[kInputModuleFrameStartedHook] = &NewInputBeforeRenderUpdate;
}

void CleanupInputModule()
{
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    table.systemCallbacks[kPlayerLoopFixedUpdateNewInputFixedUpdate] = nullptr;
    table.systemCallbacks[kPlayerLoopPreUpdateNewInputUpdate] = nullptr;
    table.frameStartedHooks[kInputModuleFrameStartedHook] = nullptr;
    SetInputInterface(nullptr);
    NUVEX_DELETE(s_InputModuleInterface, kMemInput);
    s_InputModuleInterface = nullptr;
}

void RegisterInputModuleCallbacks()
{
    RegisterModuleCallbacks(kInputModuleNoPairs, &InitializeInputModule, &CleanupInputModule);
}
