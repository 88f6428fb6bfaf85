#pragma once
// The class library's console output as script code uses it: the text
// writer base (System.IO.TextWriter), the console's output writer, which
// script code may replace (System.Console.SetOut), and the UTF-8 encoding
// object (System.Text.Encoding.UTF8). Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime). Any thread may write and replace the
// writer.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

// System.Text.Encoding, as far as script code asks of it: its name.
class ScriptingEncoding : public ScriptingObject
{
public:
    // "utf-8" for the UTF-8 encoding; null for the abstract base.
    virtual ScriptingStringPtr get_WebName() { return nullptr; }
};

// System.IO.TextWriter. Every form of Write ends in Write(char) unless a
// subclass overrides it: a string is written character by character, a
// character range likewise; WriteLine adds "\n".
class ScriptingTextWriter : public ScriptingObject
{
public:
    virtual void Write(char16_t value);
    // Null writes nothing.
    virtual void Write(ScriptingStringPtr value);
    // System.ArgumentNullException for a null buffer;
    // System.ArgumentOutOfRangeException / ArgumentException for a range
    // outside it.
    virtual void Write(ScriptingArrayOf<char16_t>* buffer, int32_t index, int32_t count);
    virtual void WriteLine(ScriptingStringPtr value);
    // Null for the abstract base; every writer answers its own.
    virtual ScriptingEncoding* get_Encoding() { return nullptr; }
};

// The one UTF-8 encoding object (made on first use).
ScriptingEncoding* ScriptEncodingUTF8();

// The console's output writer: until replaced, one that writes UTF-8 to the
// process's standard output.
ScriptingTextWriter* ScriptConsoleGetOut();
// System.ArgumentNullException ("newOut") for null.
void ScriptConsoleSetOut(ScriptingTextWriter* newOut);
// Console.Write(string) / Console.WriteLine(string): through the writer.
void ScriptConsoleWrite(ScriptingStringPtr value);
void ScriptConsoleWriteLine(ScriptingStringPtr value);
