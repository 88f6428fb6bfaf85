#include "ScriptApi/Core/NuvexException.h"

namespace NuvexEngine
{
void NuvexException::Construct()
{
    Construct(ScriptingStringNew(kDefaultMessage));
}

void NuvexException::Construct(ScriptingStringPtr message)
{
    m_Message = message;
    m_HResult = kResultCode;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::NuvexException, ScriptingExceptionObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexException",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::NuvexException, static_cast<void (NuvexEngine::NuvexException::*)(ScriptingStringPtr)>(&NuvexEngine::NuvexException::Construct));
