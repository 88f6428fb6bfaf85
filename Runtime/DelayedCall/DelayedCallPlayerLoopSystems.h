#pragma once
// The player-loop systems that run the delayed call manager, as plain
// functions the player loop (or a test) calls at their fixed points of the
// frame. Each does nothing while no manager is loaded. Main thread only.

// "EarlyUpdate" phase: the start-up pass (mode mask 4).
void ScriptRunDelayedStartupFrame();
// "FixedUpdate" phase: the fixed-step pass (mask 1), only while
// IsPlayingThisFrame is set.
void ScriptRunDelayedFixedFrameRate();
// "Update" and "PostLateUpdate" phases: the frame pass (mask 2).
void ScriptRunDelayedDynamicFrameRate();
// "PostLateUpdate" phase, once the frame is drawn: the end-of-frame pass
// (mask 32).
void ScriptRunDelayedEndOfFrame();
