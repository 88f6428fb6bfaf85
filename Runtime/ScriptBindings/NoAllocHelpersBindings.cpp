#include "Runtime/ScriptBindings/NoAllocHelpersBindings.h"

namespace NoAllocHelpers_Bindings
{
ScriptingArrayPtr ExtractArrayFromList(ScriptingObjectPtr list)
{
    if (list == nullptr)
        return nullptr;
    return *reinterpret_cast<ScriptingArrayPtr*>(reinterpret_cast<char*>(list) + kScriptingObjectHeaderSize);
}
}  // namespace NoAllocHelpers_Bindings

namespace PlayerConnectionInternal_Bindings
{
bool IsConnected()
{
    return false;
}

void Initialize() {}

void RegisterInternal(ScriptingStringPtr) {}

void UnregisterInternal(ScriptingStringPtr) {}

void SendMessage(ScriptingStringPtr, ScriptingArrayPtr, int32_t) {}

void PollInternal() {}

void DisconnectAll() {}
}  // namespace PlayerConnectionInternal_Bindings

void RegisterNoAllocHelpersInternalCalls()
{
    namespace Connection = PlayerConnectionInternal_Bindings;
    AddInternalCall("NuvexEngine.NoAllocHelpers::ExtractArrayFromList",
                    reinterpret_cast<const void*>(&NoAllocHelpers_Bindings::ExtractArrayFromList));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::IsConnected", reinterpret_cast<const void*>(&Connection::IsConnected));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::Initialize", reinterpret_cast<const void*>(&Connection::Initialize));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::RegisterInternal", reinterpret_cast<const void*>(&Connection::RegisterInternal));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::UnregisterInternal", reinterpret_cast<const void*>(&Connection::UnregisterInternal));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::SendMessage", reinterpret_cast<const void*>(&Connection::SendMessage));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::PollInternal", reinterpret_cast<const void*>(&Connection::PollInternal));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::DisconnectAll", reinterpret_cast<const void*>(&Connection::DisconnectAll));
}
