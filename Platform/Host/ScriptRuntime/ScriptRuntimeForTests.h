#pragma once
// What the script runtime stand-in recorded at start-up, for tests of the
// engine's start sequence: the argument vector, the data and configuration
// folders, the root domain's name and configuration, and whether the runtime
// is running; and how many managed objects the calling thread has had the
// collector allocate, for tests and benchmarks that hold a piece of code to
// an allocation budget.
#include <cstdint>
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

// Objects, arrays and strings allocated on this thread since it started.
uint64_t GetScriptRuntimeThreadAllocationCount();
