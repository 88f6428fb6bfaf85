#include "Runtime/Utilities/Argv.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <cstring>

namespace
{
int s_ArgumentCount = 0;
const char* const* s_Arguments = nullptr;
// Written once at start-up (batch mode also by the shell), read from any
// thread afterwards: plain bytes, as the flags are set before threads start.
bool s_IsBatchmode = false;
bool s_IsTestRun = false;
bool s_IsAutomatedRun = false;

// Index of the first argument that is "-" + name, or -1.
int ArgvFindOption(const char* name)
{
    for (int i = 0; i < s_ArgumentCount; ++i)
    {
        const char* a = s_Arguments[i];
        if (a != nullptr && a[0] == '-' && StrICmp(a + 1, name) == 0)
            return i;
    }
    return -1;
}

void ArgvReadStackTraceOptions()
{
    if (HasCommandLineArgument("stackTraceLogType"))
    {
        static const struct { const char* name; StackTraceLogType kind; } kKinds[] = {
            {"None", kStackTraceNone}, {"ScriptOnly", kStackTraceScriptOnly}, {"Full", kStackTraceFull}};
        const std::string value = GetFirstCommandLineArgumentValue("stackTraceLogType");
        bool known = false;
        for (const auto& k : kKinds)
        {
            if (value == k.name)
            {
                SetStackTraceModeForAllTypes(k.kind);
                known = true;
            }
        }
        if (!known)
        {
            const std::string message = "Ignoring -stackTraceLogType \"" + value +
                                        "\": expected None, ScriptOnly or Full";
            WarningString(message.c_str());
        }
    }

    if (HasCommandLineArgument("forceFullStacktrace"))
    {
        static const char* const kTypeNames[kLogTypeCount] = {"Error", "Assert", "Warning", "Log", "Exception", "Debug"};
        for (const std::string& name : GetCommandLineArgumentValues("forceFullStacktrace"))
        {
            int type = 0;
            while (type < kLogTypeCount && name != kTypeNames[type])
                ++type;
            if (type < kLogTypeCount)
            {
                SetStackTraceMode(static_cast<LogType>(type), kStackTraceFull);
                continue;
            }
            const std::string message = "Ignoring -forceFullStacktrace \"" + name +
                                        "\": expected Error, Assert, Warning, Log, Exception or Debug";
            WarningString(message.c_str());
        }
    }
}
}

void ParseCommandLine(int argc, const char* const* argv)
{
    if (argc <= 0 || argv == nullptr)
    {
        argc = 0;
        argv = nullptr;
    }
    s_ArgumentCount = argc;
    s_Arguments = argv;
    s_IsBatchmode = HasCommandLineArgument("batchmode");
    s_IsTestRun = HasCommandLineArgument("runTests") || HasCommandLineArgument("runEditorTests");
    s_IsAutomatedRun = HasCommandLineArgument("automated");
    ArgvReadStackTraceOptions();
}

bool HasCommandLineArgument(const char* name)
{
    return ArgvFindOption(name) >= 0;
}

bool IsCommandLineValue(int index, const char* const* texts)
{
    const char* text = texts[index];
    if (text == nullptr || text[0] == '\0')
        return false;
    if (text[0] != '-')
        return true;
    const unsigned char second = static_cast<unsigned char>(text[1]);
    return second == '\0' || (second >= '0' && second <= '9');
}

std::vector<std::string> GetCommandLineArgumentValues(const char* name)
{
    std::vector<std::string> values;
    const int option = ArgvFindOption(name);
    if (option < 0)
        return values;
    for (int i = option + 1; i < s_ArgumentCount && IsCommandLineValue(i, s_Arguments); ++i)
        values.emplace_back(s_Arguments[i]);
    return values;
}

std::string GetFirstCommandLineArgumentValue(const char* name)
{
    const int option = ArgvFindOption(name);
    if (option < 0 || option + 1 >= s_ArgumentCount || !IsCommandLineValue(option + 1, s_Arguments))
        return std::string();
    return std::string(s_Arguments[option + 1]);
}

bool IsBatchmode()
{
    return s_IsBatchmode;
}

void SetBatchmode(bool batchmode)
{
    s_IsBatchmode = batchmode;
}

bool IsInteractiveRun()
{
    return !s_IsBatchmode && !s_IsAutomatedRun && !s_IsTestRun;
}

int GetCommandLineArgumentCount()
{
    return s_ArgumentCount;
}

const char* const* GetCommandLineArguments()
{
    return s_Arguments;
}
