#pragma once
// What the script runtime stand-in recorded at start-up, for tests of the
// engine's start sequence: the argument vector, the data and configuration
// folders, the root domain's name and configuration, and whether the runtime
// is running.
#include <string>
#include <vector>

struct ScriptRuntimeStartRecord
{
    std::vector<std::string> commandLine;
    std::string dataFolder;
    std::string configFolder;
    std::string rootDomainName;
    std::string configName;
    bool initialized = false;
};

ScriptRuntimeStartRecord GetScriptRuntimeStartRecord();
