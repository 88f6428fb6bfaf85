// The player's boot options from any bytes: the text before the first NUL is
// the "boot.config" file, each NUL-separated piece after it one command-line
// argument. The store is filled as the player fills it (file, then the
// arguments overriding it), every key and value is read back through the
// typed readers, and the same arguments go through the process's command
// line parser.
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/BootConfig.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// More arguments than a shell would pass add nothing new to the parsers.
constexpr size_t kBootConfigFuzzMaxArguments = 64;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t textEnd = input.find('\0');
    const std::string text = input.substr(0, textEnd);
    std::vector<std::string> pieces;
    if (textEnd != std::string::npos)
    {
        size_t start = textEnd + 1;
        while (start <= input.size() && pieces.size() < kBootConfigFuzzMaxArguments)
        {
            size_t end = input.find('\0', start);
            if (end == std::string::npos)
                end = input.size();
            pieces.push_back(input.substr(start, end - start));
            start = end + 1;
        }
    }
    std::vector<const char*> argv;
    for (const std::string& piece : pieces)
        argv.push_back(piece.c_str());
    const int argc = static_cast<int>(argv.size());

    BootConfigData config;
    config.Init(argv.data(), argc, text.c_str());
    const size_t keys = config.GetKeyCount();
    for (size_t k = 0; k < keys; ++k)
    {
        const char* key = config.GetKeyAt(k);
        if (key == nullptr || !config.HasKey(key))
            abort();
        const size_t values = config.GetValueCount(key);
        for (size_t v = 0; v < values; ++v)
        {
            const char* value = config.GetValue(key, v);
            if (value == nullptr)
                abort();
            (void)ParseBoolBootValue(value, false);
            (void)ParseIntBootValue(value, -1);
        }
        if (config.GetValue(key, values) != nullptr)
            abort();
        BootConfigParameter<bool> flag(config, key, false);
        BootConfigParameter<int32_t> number(config, key, 7);
        BootConfigParameter<const char*> word(config, key, "");
        (void)flag.Get();
        (void)number.Get();
        (void)word.Get();
    }
    // A second fill starts from an empty store.
    config.InitFromArguments(argv.data(), argc);
    if (textEnd == std::string::npos && config.GetKeyCount() != 0)
        abort();

    // The process's command line keeps the texts, so parse while they live
    // and clear before they go.
    std::vector<const char*> commandLine;
    commandLine.push_back("player");
    commandLine.insert(commandLine.end(), argv.begin(), argv.end());
    ParseCommandLine(static_cast<int>(commandLine.size()), commandLine.data());
    for (int i = 0; i < static_cast<int>(commandLine.size()); ++i)
        (void)IsCommandLineValue(i, commandLine.data());
    for (const char* name : {"batchmode", "frames", "logFile", "stackTraceLogType", "forceFullStacktrace"})
    {
        (void)HasCommandLineArgument(name);
        (void)GetCommandLineArgumentValues(name);
        (void)GetFirstCommandLineArgumentValue(name);
    }
    ParseCommandLine(0, nullptr);
    return 0;
}
