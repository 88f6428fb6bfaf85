#include "ScriptApi/Core/NuvexLogWriter.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
void NuvexLogWriter::Init()
{
    ScriptConsoleSetOut(ScriptNew<NuvexLogWriter>());
}

void NuvexLogWriter::WriteToLog(ScriptingStringPtr text)
{
    if (text == nullptr)
        return;
    static constinit BindingWrapper<void(ScriptingStringPtr)> s_Native{"NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl(System.String)"};
    s_Native(text);
}

void NuvexLogWriter::Write(char16_t value)
{
    WriteToLog(ScriptingStringNewUTF16(&value, 1));
}

void NuvexLogWriter::Write(ScriptingArrayOf<char16_t>* buffer, int32_t index, int32_t count)
{
    // As new string(buffer, index, count) checks its arguments.
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("value");
    if (index < 0 || count < 0 || index > buffer->Length() - count)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.");
    WriteToLog(ScriptingStringNewUTF16(buffer->Begin() + index, count));
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::NuvexLogWriter, ScriptingTextWriter, "NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexLogWriter", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexLogWriter, Init);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexLogWriter, WriteToLog);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::NuvexLogWriter, "Write", static_cast<void (NuvexEngine::NuvexLogWriter::*)(ScriptingStringPtr)>(&NuvexEngine::NuvexLogWriter::Write),
                       kScriptingMethodVirtual);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::NuvexLogWriter, "Write", static_cast<void (NuvexEngine::NuvexLogWriter::*)(char16_t)>(&NuvexEngine::NuvexLogWriter::Write),
                       kScriptingMethodVirtual);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::NuvexLogWriter, "Write",
                       static_cast<void (NuvexEngine::NuvexLogWriter::*)(ScriptingArrayOf<char16_t>*, int32_t, int32_t)>(&NuvexEngine::NuvexLogWriter::Write),
                       kScriptingMethodVirtual);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::NuvexLogWriter, get_Encoding);
NUVEX_SCRIPT_CLASS(NuvexEngine::ClassLibraryInitializer, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ClassLibraryInitializer",
                   kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::ClassLibraryInitializer, Init);
