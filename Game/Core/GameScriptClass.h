#pragma once
// What every game script class includes: the script class macros and the
// assembly and namespace the game's classes are registered in.
#include "Runtime/Scripting/ScriptClass.h"

#define NUVEX_GAME_ASSEMBLY "Assembly-CSharp.dll"
#define NUVEX_GAME_NAMESPACE "Game"
