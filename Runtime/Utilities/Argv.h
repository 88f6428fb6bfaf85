#pragma once
// The process's command-line options. An option is "-" followed by its name;
// its value is the argument that follows it.
#include <string>
#include <vector>

// Keeps the arguments for the queries below and reads the start-up options:
// "-stackTraceLogType None|ScriptOnly|Full" sets every log type's default
// stack-trace mode; "-forceFullStacktrace" followed by log type names ("Error",
// "Assert", "Warning", "Log", "Exception", "Debug") sets the full mode for
// each. Values are compared exactly; an unknown one is reported and ignored.
void SetupCommandLineArguments(int argc, const char* const* argv);
// True when "-" followed by `name` is among the arguments (case-insensitive).
bool HasCommandLineArgument(const char* name);
// The argument after the option, empty when there is none.
std::string GetCommandLineArgumentValue(const char* name);
// The values after the option up to the next option.
std::vector<std::string> GetCommandLineArgumentValues(const char* name);
