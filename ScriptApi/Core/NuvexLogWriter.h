#pragma once
// NuvexEngine.NuvexLogWriter: the script runtime's console output once the
// class library is initialised, so that text written to the console lands
// in the engine log (one native call per write, no log type, no stack
// trace). Any thread may write.
#include "Runtime/Scripting/ScriptConsole.h"

namespace NuvexEngine
{
class NuvexLogWriter : public ScriptingTextWriter
{
public:
    // Makes a writer and installs it as the console's output.
    static void Init();
    // Null is ignored.
    static void WriteToLog(ScriptingStringPtr text);

    void Write(ScriptingStringPtr value) override { WriteToLog(value); }
    void Write(char16_t value) override;
    // The string of `count` characters from `index` (the string
    // constructor's argument errors for a bad range), then the native call.
    void Write(ScriptingArrayOf<char16_t>* buffer, int32_t index, int32_t count) override;
    ScriptingEncoding* get_Encoding() override { return ScriptEncodingUTF8(); }
};

// The class library's initialiser, called by the engine at start-up by the
// name "Init".
class ClassLibraryInitializer : public ScriptingObject
{
public:
    static void Init() { NuvexLogWriter::Init(); }
};
}  // namespace NuvexEngine
