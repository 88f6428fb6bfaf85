#include "ScriptApi/Core/BootConfigData.h"

namespace NuvexEngine
{
void BootConfigData::Construct(void* nativeHandle)
{
    ScriptingObject::Construct();
    if (nativeHandle == nullptr)
        ScriptingRaiseArgumentException("BootConfigData native handle must not be zero");
    m_Ptr = nativeHandle;
}

BootConfigData* BootConfigData::WrapBootConfigData(void* nativeHandle)
{
    auto* data = static_cast<BootConfigData*>(ScriptingObjectNew(ScriptingClassOf<BootConfigData>()));
    if (data == nullptr)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    data->Construct(nativeHandle);
    return data;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::BootConfigData, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "BootConfigData", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::BootConfigData, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::BootConfigData, static_cast<void (NuvexEngine::BootConfigData::*)(void*)>(&NuvexEngine::BootConfigData::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::BootConfigData, WrapBootConfigData);
