// The class library's text writer base, console output and UTF-8 encoding.
#include "Runtime/Scripting/ScriptConsole.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace
{
// UTF-8 encoding's script class.
class ScriptConsoleUTF8Encoding : public ScriptingEncoding
{
public:
    ScriptingStringPtr get_WebName() override { return ScriptingStringNew("utf-8"); }
};

// The console's writer until script code replaces it: UTF-8 to stdout.
class ScriptConsoleStdoutWriter : public ScriptingTextWriter
{
public:
    void Write(char16_t value) override { Write(ScriptingStringNewUTF16(&value, 1)); }
    void Write(ScriptingStringPtr value) override
    {
        if (value == nullptr)
            return;
        const std::string text = ScriptingStringToUtf8(value);
        fwrite(text.data(), 1, text.size(), stdout);
    }
    ScriptingEncoding* get_Encoding() override { return ScriptEncodingUTF8(); }
};

// Managed references in static variables: the collector scans them.
ScriptingEncoding* s_ScriptConsoleUTF8;
ScriptingTextWriter* s_ScriptConsoleOut;
std::mutex s_ScriptConsoleMutex;
}  // namespace

void ScriptingTextWriter::Write(char16_t)
{
}

void ScriptingTextWriter::Write(ScriptingStringPtr value)
{
    if (value == nullptr)
        return;
    const int length = ScriptingStringLength(value);
    for (int i = 0; i < length; ++i)
        Write(ScriptingStringChars(value)[i]);
}

void ScriptingTextWriter::Write(ScriptingArrayOf<char16_t>* buffer, int32_t index, int32_t count)
{
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    if (index < 0)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Non-negative number required.");
    if (count < 0)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Non-negative number required.");
    if (buffer->Length() - index < count)
        ScriptingRaiseArgumentException("Offset and length were out of bounds for the array or count is greater than the number of elements from index to the end of the source collection.");
    for (int32_t i = 0; i < count; ++i)
        Write((*buffer)[index + i]);
}

void ScriptingTextWriter::WriteLine(ScriptingStringPtr value)
{
    Write(value);
    Write(ScriptingStringNew("\n"));
}

ScriptingEncoding* ScriptEncodingUTF8()
{
    std::lock_guard<std::mutex> lock(s_ScriptConsoleMutex);
    if (s_ScriptConsoleUTF8 == nullptr)
        s_ScriptConsoleUTF8 = ScriptNew<ScriptConsoleUTF8Encoding>();
    return s_ScriptConsoleUTF8;
}

ScriptingTextWriter* ScriptConsoleGetOut()
{
    {
        std::lock_guard<std::mutex> lock(s_ScriptConsoleMutex);
        if (s_ScriptConsoleOut != nullptr)
            return s_ScriptConsoleOut;
    }
    ScriptingTextWriter* standard = ScriptNew<ScriptConsoleStdoutWriter>();
    std::lock_guard<std::mutex> lock(s_ScriptConsoleMutex);
    if (s_ScriptConsoleOut == nullptr)
        s_ScriptConsoleOut = standard;
    return s_ScriptConsoleOut;
}

void ScriptConsoleSetOut(ScriptingTextWriter* newOut)
{
    if (newOut == nullptr)
        ScriptingRaiseArgumentNullException("newOut");
    std::lock_guard<std::mutex> lock(s_ScriptConsoleMutex);
    s_ScriptConsoleOut = newOut;
}

void ScriptConsoleWrite(ScriptingStringPtr value)
{
    ScriptConsoleGetOut()->Write(value);
}

void ScriptConsoleWriteLine(ScriptingStringPtr value)
{
    ScriptConsoleGetOut()->WriteLine(value);
}

namespace
{
// The script-visible class: static members over the functions above.
class ScriptConsoleClass : public ScriptingObject
{
public:
    static ScriptingTextWriter* get_Out() { return ScriptConsoleGetOut(); }
    static void SetOut(ScriptingTextWriter* newOut) { ScriptConsoleSetOut(newOut); }
    static void Write(ScriptingStringPtr value) { ScriptConsoleWrite(value); }
    static void WriteLine(ScriptingStringPtr value) { ScriptConsoleWriteLine(value); }
};
class ScriptEncodingClassAccess : public ScriptingEncoding
{
public:
    static ScriptingEncoding* get_UTF8() { return ScriptEncodingUTF8(); }
};
}  // namespace

void ScriptRuntime::RegisterCorlibConsole()
{
    // Function-local registrars: they run here, once.
    NUVEX_SCRIPT_CLASS(ScriptingEncoding, ScriptingObject, "mscorlib.dll", "System.Text", "Encoding", kScriptingClassAbstract | kScriptingClassSerializable);
    NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptingEncoding, get_WebName);
    NUVEX_SCRIPT_METHOD_AS(ScriptingEncoding, "get_UTF8", &ScriptEncodingClassAccess::get_UTF8);
    NUVEX_SCRIPT_CLASS(ScriptConsoleUTF8Encoding, ScriptingEncoding, "mscorlib.dll", "System.Text", "UTF8Encoding", kScriptingClassSerializable);
    NUVEX_SCRIPT_CLASS(ScriptingTextWriter, ScriptingObject, "mscorlib.dll", "System.IO", "TextWriter", kScriptingClassAbstract | kScriptingClassSerializable);
    NUVEX_SCRIPT_METHOD_AS(ScriptingTextWriter, "Write", static_cast<void (ScriptingTextWriter::*)(char16_t)>(&ScriptingTextWriter::Write), kScriptingMethodVirtual);
    NUVEX_SCRIPT_METHOD_AS(ScriptingTextWriter, "Write", static_cast<void (ScriptingTextWriter::*)(ScriptingStringPtr)>(&ScriptingTextWriter::Write), kScriptingMethodVirtual);
    NUVEX_SCRIPT_METHOD_AS(ScriptingTextWriter, "Write",
                           static_cast<void (ScriptingTextWriter::*)(ScriptingArrayOf<char16_t>*, int32_t, int32_t)>(&ScriptingTextWriter::Write), kScriptingMethodVirtual);
    NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptingTextWriter, WriteLine);
    NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptingTextWriter, get_Encoding);
    NUVEX_SCRIPT_NESTED_CLASS(ScriptConsoleStdoutWriter, ScriptingTextWriter, ScriptConsoleClass, "StdoutWriter", kScriptingClassSealed);
    NUVEX_SCRIPT_CLASS(ScriptConsoleClass, ScriptingObject, "mscorlib.dll", "System", "Console", kScriptingClassSealed);
    NUVEX_SCRIPT_METHOD(ScriptConsoleClass, get_Out);
    NUVEX_SCRIPT_METHOD(ScriptConsoleClass, SetOut);
    NUVEX_SCRIPT_METHOD(ScriptConsoleClass, Write);
    NUVEX_SCRIPT_METHOD(ScriptConsoleClass, WriteLine);
}
