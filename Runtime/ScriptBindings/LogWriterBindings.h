#pragma once
// The native side of the script log writer, which writes script text
// straight to the console log. Main thread only.

namespace LogWriter_Bindings
{
// Writes the text unchanged to the console log ("%s", so a "%" in it is no
// format): no stack trace, no log handlers. Null writes the empty text.
void WriteStringToNuvexLogImpl(const char* text);
} // namespace LogWriter_Bindings

// Registers "NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl".
void RegisterLogWriterInternalCalls();
