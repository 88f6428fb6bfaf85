#pragma once
// The player-loop systems that run the behaviour managers' passes, as plain
// functions the player loop (or a test) calls once per frame. They read the
// frame's play flag, IsPlayingThisFrame (PlayerLoopCallbacks.h). Main thread
// only.
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"

// "Update" phase: the BehaviourManager pass, always.
void ScriptRunBehaviourUpdate();
// "FixedUpdate" phase: the FixedBehaviourManager pass, only while
// IsPlayingThisFrame is set.
void ScriptRunBehaviourFixedUpdate();
// "PreLateUpdate" phase: the LateBehaviourManager pass, always.
void ScriptRunBehaviourLateUpdate();
