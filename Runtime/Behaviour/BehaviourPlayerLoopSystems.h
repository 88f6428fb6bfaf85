#pragma once
// The player-loop systems that run the behaviour managers' passes, as plain
// functions the player loop (or a test) calls once per frame, and the
// frame's play flag they read. Main thread only.

// The play flag the player loop copies at the start of each frame: true while
// the game runs (the player's state from start-up).
bool IsPlayingThisFrame();
void SetIsPlayingThisFrame(bool playing);

// "Update" phase: the BehaviourManager pass, always.
void ScriptRunBehaviourUpdate();
// "FixedUpdate" phase: the FixedBehaviourManager pass, only while
// IsPlayingThisFrame is set.
void ScriptRunBehaviourFixedUpdate();
// "PreLateUpdate" phase: the LateBehaviourManager pass, always.
void ScriptRunBehaviourLateUpdate();
