#pragma once
// The input module's place in the engine: its registration in the module
// registry and the three player-loop hooks through which the native input
// bridge hands events over.
//
// Initialising the module (the registry's initialise callback) creates the
// InputModuleInterfaceImpl, publishes it (SetInputInterface) and installs
// "FixedUpdate/NewInputFixedUpdate", "PreUpdate/NewInputUpdate" and the
// bridge's frame-started hook (the third), which runs just before the script
// before-render callbacks. Cleaning up removes the hooks, withdraws and frees
// the interface. Main thread only.
#include <cstdint>

// Registers the input module with the module registry: no component pairs,
// InitializeInputModule and CleanupInputModule as its callbacks.
void RegisterInputModuleCallbacks();
void InitializeInputModule();
void CleanupInputModule();

// The hooks. Each runs only while the player has focus, unless bit 31 of
// the update mask is set, and only when its bit of the mask is set: the
// fixed update (bit 1, type 2), the dynamic update (bit 0, type 1), the
// before-render update (bit 2, type 4).
void NewInputFixedUpdate();
void NewInputUpdate();
void NewInputBeforeRenderUpdate();

// Whether the player has focus; installed by the player's pause and focus
// handling. Without one the player counts as focused.
using PlayerFocusQuery = bool (*)();
void SetInputModulePlayerFocusQuery(PlayerFocusQuery query);
