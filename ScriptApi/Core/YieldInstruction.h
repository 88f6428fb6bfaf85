#pragma once
// NuvexEngine.YieldInstruction: the base of what a coroutine can yield to
// wait on something the engine tracks (asynchronous operations among them).
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class YieldInstruction : public ScriptingObject
{
};
}  // namespace NuvexEngine
