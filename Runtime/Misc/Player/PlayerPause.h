#pragma once
// The player's pause and focus states, the memory warning and the quit
// sequence with its script veto. The shell changes pause and focus (as do
// the web view, Game Center screens and an XR device); script code hears of
// them through "OnApplicationPause", "OnApplicationFocus" and
// "OnApplicationQuit". Changes made before the settings managers are loaded
// are ignored. Main thread only.
#include <cstdint>

// Pause states.
inline constexpr int32_t kPlayerRunning = 0;
inline constexpr int32_t kPlayerPartlyPaused = 1;
inline constexpr int32_t kPlayerPaused = 2;

// Changes the pause state (0, 1 or 2). Refused when an XR device vetoes it,
// when nothing changes, when 1 is asked while paused (2), or before the
// build settings are loaded. Audio and the director pause with any state
// other than 0; the next frame advances time by the default step; the
// cursor is released while paused. With `notify`, states 0 and 2 raise
// GlobalCallbacks::playerPauseChanged (paused: state 2); an XR device hears
// of them either way.
void EngineSetPlayerPause(int32_t newState, bool notify);
int32_t EngineGetPlayerPause();
// Writes the state without any of the above (the player's clean-up).
void SetPlayerPauseStateRaw(int32_t state);

// Gives or takes the focus: the cursor lock is blocked without focus (at
// once, even before the settings load); then, once loaded and when it
// changed, touches are reset on losing focus and every script hears
// "OnApplicationFocus".
void EngineSetPlayerFocus(bool focused);
bool GetPlayerFocus();

// The memory warning: GlobalCallbacks::lowMemory, then script code's
// Application.CallLowMemory while the script runtime runs.
void LowMemory();

// The quit sequence. Without player settings it quits at once. Otherwise
// scripts hear "OnApplicationQuit" and are asked
// (Application.Internal_ApplicationWantsToQuit); a refusal keeps the player
// running unless `forceQuit`. Quitting tells script code
// (Internal_ApplicationQuit), shuts audio down, frees the cursor and stops
// loading. True when the player quits.
bool PlayerQuit(bool forceQuit);

class ScriptMessageId;
struct MessageData;

// Modules that are not built here (audio, the director); null hooks do
// nothing. The message sender reaches every script; null sends to the
// components of every active game object.
struct PlayerPauseHooks
{
    void (*pauseAudio)(bool paused) = nullptr;
    void (*pauseDirector)(bool paused) = nullptr;
    void (*shutdownAudio)() = nullptr;
    void (*sendScriptMessage)(const ScriptMessageId& message, MessageData& data) = nullptr;
};
PlayerPauseHooks& GetPlayerPauseHooks();

// Running, without focus, the hooks empty (a new process).
void ResetPlayerPauseState();
