#pragma once
// Two small groups of natives of the script API: NoAllocHelpers, which lets
// script code reach a generic list's backing array without copying it, and
// PlayerConnectionInternal, the editor connection, which is inert in this
// player (nothing is connected, nothing is sent, polling yields nothing).
#include "Runtime/Scripting/ScriptingApi.h"

namespace NoAllocHelpers_Bindings
{
// The list's backing array (its first field), spare capacity included;
// null for a null list.
ScriptingArrayPtr ExtractArrayFromList(ScriptingObjectPtr list);
}  // namespace NoAllocHelpers_Bindings

namespace PlayerConnectionInternal_Bindings
{
bool IsConnected();
void Initialize();
void RegisterInternal(ScriptingStringPtr messageId);
void UnregisterInternal(ScriptingStringPtr messageId);
void SendMessage(ScriptingStringPtr messageId, ScriptingArrayPtr data, int32_t playerId);
void PollInternal();
void DisconnectAll();
}  // namespace PlayerConnectionInternal_Bindings

// Registers the eight under "NuvexEngine.NoAllocHelpers::<name>" and
// "NuvexEngine.PlayerConnectionInternal::<name>".
void RegisterNoAllocHelpersInternalCalls();
