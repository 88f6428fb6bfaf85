// Runtime start-up and shutdown, the root domain, and the table of native
// implementations registered by name (internal calls).
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include <cstring>
#include <mutex>
#include "Runtime/Logging/LogAssert.h"

struct ScriptingDomain
{
    std::string name;
    std::string configName;
};

namespace
{
struct RuntimeState
{
    std::mutex mutex;
    bool initialized = false;
    ScriptingDomain domain;
    std::vector<std::string> commandLine;
    std::string dataFolder;
    std::string configFolder;
};
RuntimeState& State()
{
    static RuntimeState* s_State = new RuntimeState();
    return *s_State;
}

// Registration happens before the runtime starts (static initialisers and
// start-up); look-ups come later from any thread, hence the lock.
struct InternalCalls
{
    std::mutex mutex;
    std::unordered_map<std::string, const void*> functions;
    std::vector<ScriptingInternalCallHook> hooks;
};
InternalCalls& Calls()
{
    static InternalCalls* s_Calls = new InternalCalls();
    return *s_Calls;
}
}  // namespace

void ScriptingRuntimeSetCommandLine(int argc, const char* const* argv)
{
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.commandLine.clear();
    for (int i = 0; argv != nullptr && i < argc; ++i)
        s.commandLine.emplace_back(argv[i] ? argv[i] : "");
}

void ScriptingRuntimeSetDirectories(const char* dataFolder, const char* configFolder)
{
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.dataFolder = dataFolder ? dataFolder : "";
    s.configFolder = configFolder ? configFolder : "";
}

bool ScriptingRuntimeSetDebuggerOptions(const char* options)
{
    return options == nullptr || options[0] == 0;
}

ScriptingDomainPtr ScriptingRuntimeInitialize(const char* rootDomainName)
{
    ScriptRuntime::EnsureGCInitialized();
    ScriptingThreadAttachIfNeeded();
    ScriptRuntime::EnsureLinked();
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.initialized)
    {
        s.domain.name = rootDomainName ? rootDomainName : "";
        s.initialized = true;
        ScriptRuntime::StartFinalizerThread();
    }
    return &s.domain;
}

void ScriptingDomainSetConfig(ScriptingDomainPtr domain, const char* configName)
{
    if (domain == nullptr)
        return;
    std::lock_guard<std::mutex> lock(State().mutex);
    domain->configName = configName ? configName : "";
}

const char* ScriptingDomainGetName(ScriptingDomainPtr domain)
{
    return domain ? domain->name.c_str() : "";
}

void ScriptingRuntimeShutdown()
{
    RuntimeState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.initialized)
            return;
        s.initialized = false;
    }
    ScriptRuntime::StopFinalizerThread();
}

bool ScriptingRuntimeIsInitialized()
{
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.initialized;
}

ScriptRuntimeStartRecord GetScriptRuntimeStartRecord()
{
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    ScriptRuntimeStartRecord record;
    record.commandLine = s.commandLine;
    record.dataFolder = s.dataFolder;
    record.configFolder = s.configFolder;
    record.rootDomainName = s.domain.name;
    record.configName = s.domain.configName;
    record.initialized = s.initialized;
    return record;
}

ScriptingDomainPtr ScriptingGetRootDomain()
{
    RuntimeState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.initialized ? &s.domain : nullptr;
}

// ---------------------------------------------------------------------------
// Internal calls
// ---------------------------------------------------------------------------

void AddInternalCallHook(ScriptingInternalCallHook hook)
{
    if (hook == nullptr)
        return;
    InternalCalls& c = Calls();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.hooks.push_back(hook);
}

void AddInternalCall(const char* name, const void* function)
{
    if (name == nullptr || function == nullptr)
    {
        ErrorString("AddInternalCall needs a name and a function");
        return;
    }
    InternalCalls& c = Calls();
    std::vector<ScriptingInternalCallHook> hooks;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        hooks = c.hooks;
    }
    for (ScriptingInternalCallHook hook : hooks)
        hook(name, function);
    std::lock_guard<std::mutex> lock(c.mutex);
    c.functions[name] = function;  // the last registration of a name wins
}

const void* RuntimeResolveInternalCall(const char* name)
{
    if (name == nullptr)
        return nullptr;
    InternalCalls& c = Calls();
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.functions.find(name);
    if (it != c.functions.end())
        return it->second;
    const char* paren = strchr(name, '(');
    if (paren == nullptr)
        return nullptr;
    it = c.functions.find(std::string(name, paren));
    return it == c.functions.end() ? nullptr : it->second;
}
