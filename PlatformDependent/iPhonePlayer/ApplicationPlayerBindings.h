#pragma once
// The native implementations behind the script class Application on the
// phone player: quitting (the input manager's two quit-request flags), the
// play state, platform, folders, target frame rate, system language and
// network reachability. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

namespace ApplicationPlayer_Bindings
{
// Sets, respectively clears, both quit-request flags (nothing without an
// input manager).
void Quit();
// The same, and the process ends with `exitCode` once the engine is cleaned
// up (a game that cannot start says so with a non-zero code).
void QuitWithExitCode(int32_t exitCode);
void CancelQuit();
bool GetIsPlaying();
// Always 8.
int32_t GetPlatform();
// The application folder joined with "Data"; that joined with "Raw"; the
// persistent folder, made when missing ("" when the shell gives none or it
// cannot be made).
ScriptingStringPtr GetDataPath();
ScriptingStringPtr GetStreamingAssetsPath();
ScriptingStringPtr GetPersistentDataPath();
// Stores the rate, then tells the application delegate (0 or below: its
// default rate).
void SetTargetFrameRate(int32_t rate);
// The stored rate; -1 until a script sets one.
int32_t GetTargetFrameRate();
int32_t GetSystemLanguage();
// 0 not reachable, 1 carrier data, 2 local network.
int32_t GetInternetReachability();
} // namespace ApplicationPlayer_Bindings

// The exit code the last quit asked for (0 unless QuitWithExitCode gave
// another); the shell ends the process with it.
int32_t GetApplicationQuitExitCode();

// Registers the eleven under "NuvexEngine.Application::<name>"
// (RegisterIPhonePlayerInternalCalls calls it).
void RegisterApplicationPlayerInternalCalls();
