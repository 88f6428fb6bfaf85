#include "Runtime/ScriptBindings/LogWriterBindings.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
void LogWriter_WriteStringToNuvexLogImpl(ScriptingStringPtr text)
{
    LogWriter_Bindings::WriteStringToNuvexLogImpl(ScriptingStringToUtf8(text).c_str());
}
} // namespace

namespace LogWriter_Bindings
{
void WriteStringToNuvexLogImpl(const char* text)
{
    LogConsolePrintf("%s", text != nullptr ? text : "");
}
} // namespace LogWriter_Bindings

void RegisterLogWriterInternalCalls()
{
    AddInternalCall("NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl",
                    reinterpret_cast<const void*>(&LogWriter_WriteStringToNuvexLogImpl));
}
