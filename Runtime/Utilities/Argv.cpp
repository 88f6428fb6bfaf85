#include "Runtime/Utilities/Argv.h"
#include "Runtime/Logging/LogAssert.h"
#include <strings.h>

namespace
{
std::vector<std::string>& Arguments()
{
    static std::vector<std::string> s_Arguments;
    return s_Arguments;
}

int FindOption(const char* name)
{
    const std::vector<std::string>& args = Arguments();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-' && strcasecmp(a.c_str() + 1, name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Option values are compared exactly, with case.
void ReadStackTraceOptions()
{
    if (HasCommandLineArgument("stackTraceLogType"))
    {
        static const struct { const char* name; StackTraceLogType mode; } kModes[] = {
            {"None", kStackTraceNone}, {"ScriptOnly", kStackTraceScriptOnly}, {"Full", kStackTraceFull}};
        const std::string value = GetCommandLineArgumentValue("stackTraceLogType");
        bool known = false;
        for (const auto& m : kModes)
        {
            if (value == m.name)
            {
                SetStackTraceModeForAllTypes(m.mode);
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

void SetupCommandLineArguments(int argc, const char* const* argv)
{
    std::vector<std::string>& args = Arguments();
    args.clear();
    for (int i = 0; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    ReadStackTraceOptions();
}

bool HasCommandLineArgument(const char* name)
{
    return FindOption(name) >= 0;
}

std::string GetCommandLineArgumentValue(const char* name)
{
    int i = FindOption(name);
    const std::vector<std::string>& args = Arguments();
    if (i < 0 || i + 1 >= static_cast<int>(args.size()))
        return std::string();
    const std::string& next = args[i + 1];
    if (!next.empty() && next[0] == '-')
        return std::string();
    return next;
}

std::vector<std::string> GetCommandLineArgumentValues(const char* name)
{
    std::vector<std::string> values;
    int i = FindOption(name);
    const std::vector<std::string>& args = Arguments();
    if (i < 0)
        return values;
    for (size_t j = i + 1; j < args.size() && !(args[j].size() > 1 && args[j][0] == '-'); ++j)
        values.push_back(args[j]);
    return values;
}
