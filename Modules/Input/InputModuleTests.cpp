#include <gtest/gtest.h>
#include "Modules/Input/IInput.h"
#include "Modules/Input/InputModule.h"
#include "Modules/Input/InputModuleInterfaceImpl.h"
#include "Modules/Input/NativeInputState.h"
#include "Modules/Input/NativeInputTestClasses.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

using namespace nativeinputtests;

namespace
{
bool s_InputModuleTestFocus = true;

class InputModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Record() = ScriptRecord();
        m_SavedTable = GetPlayerLoopCallbackTable();
        GetPlayerLoopCallbackTable() = PlayerLoopCallbackTable();
        DestroyNativeInputState();
        s_InputModuleTestFocus = true;
        SetInputModulePlayerFocusQuery([] { return s_InputModuleTestFocus; });
    }

    void TearDown() override
    {
        SetInputModulePlayerFocusQuery(nullptr);
        CleanupInputModule();
        DestroyNativeInputState();
        GetPlayerLoopCallbackTable() = m_SavedTable;
    }

    // Queues one main-thread event on the bridge.
    void QueueOne()
    {
        std::vector<uint8_t> event = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 1.0);
        GetNativeInputState().QueueEvent(AsEvent(event));
    }

    PlayerLoopCallbackTable m_SavedTable;
    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};
};
} // namespace

TEST_F(InputModuleTest, InitialisingPublishesTheInterfaceAndInstallsTheHooks)
{
    EXPECT_EQ(GetInputInterface(), nullptr);
    InitializeInputModule();
    IInput* input = GetInputInterface();
    ASSERT_NE(input, nullptr);
    EXPECT_NE(dynamic_cast<InputModuleInterfaceImpl*>(input), nullptr);
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    EXPECT_EQ(table.systemCallbacks[39], &NewInputFixedUpdate) << "FixedUpdate/NewInputFixedUpdate";
    EXPECT_EQ(table.systemCallbacks[54], &NewInputUpdate) << "PreUpdate/NewInputUpdate";
    EXPECT_EQ(table.frameStartedHooks[2], &NewInputBeforeRenderUpdate);
    EXPECT_EQ(table.frameStartedHooks[3], nullptr);

    CleanupInputModule();
    EXPECT_EQ(GetInputInterface(), nullptr);
    EXPECT_EQ(table.systemCallbacks[39], nullptr);
    EXPECT_EQ(table.systemCallbacks[54], nullptr);
    EXPECT_EQ(table.frameStartedHooks[2], nullptr);
}

TEST_F(InputModuleTest, TheModuleRegistryRunsTheModulesCallbacks)
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    const size_t tables = registry.typePairTables.size();
    RegisterInputModuleCallbacks();
    EXPECT_EQ(registry.typePairTables.size(), tables + 1);
    EXPECT_EQ(registry.typePairTables.back()->count, 0u) << "no component pairs";
    registry.initializeCallbacks.Invoke();
    EXPECT_NE(GetInputInterface(), nullptr);
    registry.cleanupCallbacks.Invoke();
    EXPECT_EQ(GetInputInterface(), nullptr);
    ExecuteCleanups();
}

TEST_F(InputModuleTest, TheUpdateMaskChoosesWhichHooksHandOver)
{
    struct Case
    {
        uint32_t mask;
        void (*hook)();
        bool runs;
        const char* label;
    };
    const Case cases[] = {
        {3, &NewInputUpdate, true, "dynamic, default mask"},
        {3, &NewInputFixedUpdate, true, "fixed, default mask"},
        {3, &NewInputBeforeRenderUpdate, false, "before render needs bit 2"},
        {4, &NewInputBeforeRenderUpdate, true, "before render with bit 2"},
        {2, &NewInputUpdate, false, "dynamic needs bit 0"},
        {1, &NewInputFixedUpdate, false, "fixed needs bit 1"},
    };
    for (const Case& c : cases)
    {
        Record() = ScriptRecord();
        GetNativeInputState().SetUpdateMask(c.mask);
        c.hook();
        EXPECT_EQ(!Record().updates.empty(), c.runs) << c.label;
    }
    EXPECT_EQ(GetNativeInputState().GetUpdateMask(), 1u);
    DestroyNativeInputState();
    EXPECT_EQ(GetNativeInputState().GetUpdateMask(), 3u) << "the default mask";
}

TEST_F(InputModuleTest, WithoutFocusTheHooksWaitUnlessBitThirtyOneIsSet)
{
    QueueOne();
    s_InputModuleTestFocus = false;
    NewInputUpdate();
    NewInputFixedUpdate();
    EXPECT_TRUE(Record().updates.empty());
    EXPECT_EQ(GetNativeInputState().GetEventCount(), 1u) << "the events wait";

    GetNativeInputState().SetUpdateMask(3u | kNativeInputRunInBackground);
    NewInputUpdate();
    ASSERT_EQ(Record().updates.size(), 1u);
    EXPECT_EQ(Record().updates[0].eventCount, 1);

    s_InputModuleTestFocus = true;
    GetNativeInputState().SetUpdateMask(3);
    SetInputModulePlayerFocusQuery(nullptr);
    QueueOne();
    NewInputUpdate();
    EXPECT_EQ(Record().updates.size(), 2u) << "without a focus query the player counts as focused";
}

TEST_F(InputModuleTest, TheInstalledHooksHandOverFromTheirLoopSlots)
{
    InitializeInputModule();
    GetNativeInputState().SetUpdateMask(kNativeInputUpdateDynamic | kNativeInputUpdateFixed | kNativeInputUpdateBeforeRender);
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    QueueOne();
    table.frameStartedHooks[2]();
    table.systemCallbacks[kPlayerLoopFixedUpdateNewInputFixedUpdate]();
    QueueOne();
    table.systemCallbacks[kPlayerLoopPreUpdateNewInputUpdate]();
    EXPECT_EQ(Record().calls, (std::vector<std::string>{"NotifyBeforeUpdate(4)", "NotifyUpdate(4, 1)",
                                                        "NotifyBeforeUpdate(2)", "NotifyUpdate(2, 1)",
                                                        "NotifyBeforeUpdate(1)", "NotifyUpdate(1, 1)"}));
}
