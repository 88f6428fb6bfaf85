#pragma once
// The process's command line. The shell hands the arguments over once, at
// start-up, before the engine starts; afterwards any part of the engine may
// ask for an option or its values from any thread.
//
// Format: an option is "-" followed by its name; names compare ignoring
// ASCII case against the whole argument. An option's values are the
// arguments after it up to the first one that is not a value (see
// IsCommandLineValue): "-" alone and negative numbers are values.
#include <string>
#include <vector>

// Keeps the count and the texts (not copied: they must live for the whole
// run, or until the next call) and reads the start-up options:
// - "batchmode" sets batch mode; "runTests", or else "runEditorTests", marks
//   a test run; "automated" an automated run;
// - "stackTraceLogType" with the first value "None", "ScriptOnly" or "Full"
//   (exact text) sets the stack-trace kind 0, 1 or 2 of every log type that
//   has no explicit setting; another value changes nothing and is reported
//   as a warning;
// - then "forceFullStacktrace" followed by log type names ("Error",
//   "Assert", "Warning", "Log", "Exception", "Debug"; exact text) gives each
//   named type the explicit kind 2; other values are reported and skipped.
// A count of 0 (or null texts) clears everything.
void ParseCommandLine(int argc, const char* const* argv);
// The count and texts ParseCommandLine kept (0 and null before it ran).
int GetCommandLineArgumentCount();
const char* const* GetCommandLineArguments();

// True when some argument equals "-" + name, ignoring ASCII case.
bool HasCommandLineArgument(const char* name);
// The values after the first argument that names the option; empty when the
// option is absent or has none.
std::vector<std::string> GetCommandLineArgumentValues(const char* name);
// The first of those values, else an empty text.
std::string GetFirstCommandLineArgumentValue(const char* name);
// The value rule for argument `index` of `texts`: a value unless it is empty,
// or begins with "-" and its second character is anything but a decimal
// digit or the end of the text (a second byte of 0x80 or above ends the
// values too).
bool IsCommandLineValue(int index, const char* const* texts);

// Batch mode ("-batchmode"); the shell may clear it later.
bool IsBatchmode();
void SetBatchmode(bool batchmode);
// True when none of batch mode, automated run and test run is set.
bool IsInteractiveRun();
