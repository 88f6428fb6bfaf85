#pragma once
// Set-up shared by the version_list target and its seed writer: the engine's
// core started as the test main starts it, the JSON utility installed behind
// its binding names, the game's assembly counted as a script assembly (as
// the script manager answers in the player), and the hash text parse behind
// its binding name, and a persistent data path that names no folder.
#include <cstdarg>
#include <cstring>
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/Hash128.h"
#include "ScriptApi/Core/Hash128.h"

namespace VersionListFuzz
{
inline bool QuietLog(int, const char*, va_list)
{
    return false;
}
inline bool IsGameImage(ScriptingImagePtr image)
{
    return image != nullptr && image == ScriptingAssemblyOpen("Assembly-CSharp.dll");
}
inline void ParseHash(ScriptingStringPtr text, NuvexEngine::Hash128* out)
{
    const std::string utf8 = ScriptingStringToUtf8(text);
    const ::Hash128 hash = StringToHash128(core::string_ref(utf8.data(), utf8.size()));
    std::memcpy(static_cast<void*>(out), &hash, sizeof(hash));
}
inline ScriptingStringPtr PersistentDataPath()
{
    return ScriptingStringNew("/nonexistent/persistent");
}
inline void Start()
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&QuietLog);
    GetCoreScriptingClasses();
    BuildJSONTransferBackends();
    RegisterJsonUtilityInternalCalls();
    AddInternalCall("NuvexEngine.Hash128::Parse_Injected", reinterpret_cast<const void*>(&ParseHash));
    AddInternalCall("NuvexEngine.Application::get_persistentDataPath", reinterpret_cast<const void*>(&PersistentDataPath));
    static const ScriptFieldScriptManagerSeam s_Seam{&IsGameImage, nullptr};
    SetScriptFieldScriptManagerSeam(&s_Seam);
}
}  // namespace VersionListFuzz
