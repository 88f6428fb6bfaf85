#include "PlatformDependent/iPhonePlayer/ApplicationPlayerBindings.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "Runtime/File/FileSystemForTests.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/Input/InputTestFixture.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
using ApplicationPlayerBindingsTest = inputtests::InputTest;
using namespace ApplicationPlayer_Bindings;

std::string ApplicationPlayerText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)");
}

TEST_F(ApplicationPlayerBindingsTest, QuitSetsBothFlagsAndCancelQuitClearsThem)
{
    Quit();
    EXPECT_TRUE(m_Input->IsQuitRequested());
    EXPECT_TRUE(m_Input->IsStopRequested());
    CancelQuit();
    EXPECT_FALSE(m_Input->IsQuitRequested());
    EXPECT_FALSE(m_Input->IsStopRequested());
}

TEST_F(ApplicationPlayerBindingsTest, ThePlayerIsPlatformEightAndPlaying)
{
    EXPECT_EQ(GetPlatform(), 8);
    EXPECT_EQ(GetIsPlaying(), IsInPlayMode());
}

TEST_F(ApplicationPlayerBindingsTest, FoldersComeFromTheShell)
{
    ScopedFileSystem fileSystem;
    shelltest::ScopedTemporaryFolder folder;
    shelltest::FakePlatformShell shell;
    shell.contentsPath = "/apps/Nuvex.app";
    shelltest::ScopedPlatformShell installed(shell);
    EXPECT_EQ(ApplicationPlayerText(GetDataPath()), "/apps/Nuvex.app/Data");
    EXPECT_EQ(ApplicationPlayerText(GetStreamingAssetsPath()), "/apps/Nuvex.app/Data/Raw");
    EXPECT_EQ(ApplicationPlayerText(GetPersistentDataPath()), "") << "the shell gives no documents folder";

    shell.documentsDirectory = folder.Child("Documents/Saves");
    EXPECT_EQ(ApplicationPlayerText(GetPersistentDataPath()), folder.Child("Documents/Saves"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Child("Documents/Saves"))) << "made when missing";
}

TEST_F(ApplicationPlayerBindingsTest, TheTargetFrameRateIsStoredAndHandedToTheApplicationDelegate)
{
    static int s_BindingsRateChanges = 0;
    s_BindingsRateChanges = 0;
    FrameRenderingHooks& hooks = GetFrameRenderingHooks();
    const FrameRenderingHooks saved = hooks;
    hooks.frameRateChanged = [] { ++s_BindingsRateChanges; };
    ApplicationPlayer_Bindings::SetTargetFrameRate(30);
    EXPECT_EQ(ApplicationPlayer_Bindings::GetTargetFrameRate(), 30);
    EXPECT_EQ(::GetTargetFrameRate(), 30) << "the frame driver's one rate";
    EXPECT_EQ(s_BindingsRateChanges, 1) << "the shell hears of the change";
    for (int32_t none : {0, -5})
    {
        ApplicationPlayer_Bindings::SetTargetFrameRate(none);
        EXPECT_EQ(ApplicationPlayer_Bindings::GetTargetFrameRate(), none);
    }
    EXPECT_EQ(s_BindingsRateChanges, 3);
    hooks = saved;
    ::SetTargetFrameRate(-1);
}

TEST_F(ApplicationPlayerBindingsTest, LanguageAndReachabilityAreTheDevices)
{
    EXPECT_EQ(GetSystemLanguage(), NuvexSystemLanguage());
    EXPECT_EQ(GetInternetReachability(), NuvexInternetReachability());
}

TEST_F(ApplicationPlayerBindingsTest, TheNativesAreRegisteredUnderTheirManagedNames)
{
    RegisterIPhonePlayerInternalCalls();
    for (const char* name :
         {"NuvexEngine.Application::Quit", "NuvexEngine.Application::CancelQuit", "NuvexEngine.Application::get_isPlaying",
          "NuvexEngine.Application::get_platform", "NuvexEngine.Application::get_dataPath",
          "NuvexEngine.Application::get_streamingAssetsPath", "NuvexEngine.Application::get_persistentDataPath",
          "NuvexEngine.Application::set_targetFrameRate", "NuvexEngine.Application::get_systemLanguage",
          "NuvexEngine.Application::get_internetReachability"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
} // namespace
