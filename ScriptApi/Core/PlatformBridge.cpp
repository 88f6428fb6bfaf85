#include "ScriptApi/Core/PlatformBridge.h"

namespace NuvexEngine
{
void* PlatformBridge::FindClass(ScriptingStringPtr)
{
    return nullptr;
}

void* PlatformBridge::GetStaticMethod(void*, ScriptingStringPtr, ScriptingStringPtr)
{
    return nullptr;
}

ScriptingStringPtr PlatformBridge::StaticStringCall(void*, void*, ScriptingArrayOf<ScriptingObject*>*)
{
    return ScriptingStringNew(kNoPlatformString);
}

void PlatformBridgeObject::Construct(ScriptingStringPtr, ScriptingArrayOf<ScriptingObject*>*)
{
    ScriptingObject::Construct();
}

void PlatformBridgeObject::Call(ScriptingStringPtr, ScriptingArrayOf<ScriptingObject*>*)
{
}

void PlatformBridgeObject::Dispose()
{
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::PlatformBridge, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PlatformBridge",
                   kScriptingClassSealed | kScriptingClassAbstract);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlatformBridge, FindClass);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlatformBridge, GetStaticMethod);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlatformBridge, StaticStringCall);
NUVEX_SCRIPT_CLASS(NuvexEngine::PlatformBridgeObject, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PlatformBridgeObject");
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::PlatformBridgeObject,
                         static_cast<void (NuvexEngine::PlatformBridgeObject::*)(ScriptingStringPtr, ScriptingArrayOf<ScriptingObject*>*)>(
                             &NuvexEngine::PlatformBridgeObject::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::PlatformBridgeObject, Call);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlatformBridgeObject, Dispose);
