#include <gtest/gtest.h>
#include "Modules/Input/InputModuleInterfaceImpl.h"
#include "Modules/Input/NativeInputState.h"
#include "Modules/Input/NativeInputTestClasses.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

using namespace nativeinputtests;

TEST(InputModuleInterfaceImpl, EveryOperationReachesTheBridge)
{
    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell shellScope(shell);
    DestroyNativeInputState();
    InputModuleInterfaceImpl implementation;
    IInput* input = &implementation;

    shell.timeSinceStartup = 7.0;
    EXPECT_EQ(input->GetCurrentTime(), 7.0);
    InputDeviceDescription description;
    description.type = "Accelerometer";
    const int32_t id = input->ReportNewDevice(description, nullptr);
    EXPECT_EQ(id, 1);
    input->ReportDeviceConfigurationChanged(id, -1.0);
    input->QueueEventWithValue(InputFourCC('V', 'A', 'L', 'U'), id, 3, 1.0);
    std::vector<uint8_t> event = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 1.0);
    input->QueueEvent(AsEvent(event));
    input->ReportDeviceRemoved(id, -1.0);
    EXPECT_EQ(GetNativeInputState().GetEventCount(), 4u);
    input->SetStopping(true);
    EXPECT_TRUE(GetNativeInputState().IsStopping());
    {
        ScopedConsoleCapture console;
        input->Initialize();
        EXPECT_EQ(console.Get().size(), 1u);
    }
    EXPECT_FALSE(GetNativeInputState().IsStopping());
    input->Shutdown();
    EXPECT_TRUE(GetNativeInputState().IsStopping());
    DestroyNativeInputState();
}
