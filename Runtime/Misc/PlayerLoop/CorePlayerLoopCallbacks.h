#pragma once
// The core module's 45 player-loop systems. RegisterCorePlayerLoopCallbacks
// stores them in their slots of the callback table, and the core's
// before-render call in the fourth frame-started hook; engine initialisation
// calls it once, before the first frame.
//
// The systems gate themselves: those that call scripts for fixed updates and
// fixed-rate delayed calls, the input update and the mouse-event messages run
// only while IsPlayingThisFrame is set; those that draw, present or notify
// about drawing only while the render flag is set (some also only outside, or
// only in, batch mode). Work owned by modules that are not part of the core
// goes through PlayerLoopCoreHooks, and an absent hook does nothing.
//
// Main thread only.

void RegisterCorePlayerLoopCallbacks();

// "PostLateUpdate/PlayerSendFrameStarted"'s fourth hook: invokes the static
// script method "InvokeOnBeforeRender" of "NuvexEngine.Application".
void PlayerLoopInvokeOnBeforeRender();
