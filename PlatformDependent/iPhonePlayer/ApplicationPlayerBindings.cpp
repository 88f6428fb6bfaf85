#include "PlatformDependent/iPhonePlayer/ApplicationPlayerBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/PlatformIdentity.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Utilities/ApplicationFolderPaths.h"

namespace
{
int32_t s_ApplicationQuitExitCode = 0;

template<typename F>
void ApplicationPlayerAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace ApplicationPlayer_Bindings
{
void Quit()
{
    if (InputManager* input = GetInputManager())
        input->QuitApplication();
}

void QuitWithExitCode(int32_t exitCode)
{
    s_ApplicationQuitExitCode = exitCode;
    Quit();
}

void CancelQuit()
{
    if (InputManager* input = GetInputManager())
        input->CancelQuitApplication();
}

bool GetIsPlaying()
{
    return IsInPlayMode();
}

int32_t GetPlatform()
{
    return GetRuntimePlatform();
}

ScriptingStringPtr GetDataPath()
{
    return BindingStringResult(GetAppDataPath().c_str());
}

ScriptingStringPtr GetStreamingAssetsPath()
{
    return BindingStringResult(GetStreamingAssetPath().c_str());
}

ScriptingStringPtr GetPersistentDataPath()
{
    return BindingStringResult(::GetPersistentDataPath().c_str());
}

// The frame driver keeps the one target frame rate and tells the shell.
void SetTargetFrameRate(int32_t rate)
{
    ::SetTargetFrameRate(rate);
}

int32_t GetTargetFrameRate()
{
    return ::GetTargetFrameRate();
}

int32_t GetSystemLanguage()
{
    return NuvexSystemLanguage();
}

int32_t GetInternetReachability()
{
    return NuvexInternetReachability();
}
} // namespace ApplicationPlayer_Bindings

int32_t GetApplicationQuitExitCode()
{
    return s_ApplicationQuitExitCode;
}

void RegisterApplicationPlayerInternalCalls()
{
    using namespace ApplicationPlayer_Bindings;
    ApplicationPlayerAdd("NuvexEngine.Application::Quit", &Quit);
    ApplicationPlayerAdd("NuvexEngine.Application::Quit(System.Int32)", &QuitWithExitCode);
    ApplicationPlayerAdd("NuvexEngine.Application::CancelQuit", &CancelQuit);
    ApplicationPlayerAdd("NuvexEngine.Application::get_isPlaying", &GetIsPlaying);
    ApplicationPlayerAdd("NuvexEngine.Application::get_platform", &GetPlatform);
    ApplicationPlayerAdd("NuvexEngine.Application::get_dataPath", &GetDataPath);
    ApplicationPlayerAdd("NuvexEngine.Application::get_streamingAssetsPath", &GetStreamingAssetsPath);
    ApplicationPlayerAdd("NuvexEngine.Application::get_persistentDataPath", &ApplicationPlayer_Bindings::GetPersistentDataPath);
    ApplicationPlayerAdd("NuvexEngine.Application::set_targetFrameRate", &ApplicationPlayer_Bindings::SetTargetFrameRate);
    ApplicationPlayerAdd("NuvexEngine.Application::get_systemLanguage", &GetSystemLanguage);
    ApplicationPlayerAdd("NuvexEngine.Application::get_internetReachability", &GetInternetReachability);
}
