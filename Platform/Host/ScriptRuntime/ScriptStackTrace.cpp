// Stack traces of script methods: return addresses captured with the
// unwinder, turned into registered methods, files and lines through libdw.
//
// A return address is matched to its method by symbol name: every
// registered method's invoker thunk is an instantiation over the method's
// own function, so the thunk's mangled name holds the method's mangled name
// as "L<name>E". The thunk names are read once from the symbol tables (and
// again when more methods have been registered); each address is looked up
// once and kept.
#include "Runtime/Scripting/ScriptStackTrace.h"
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"

namespace
{
constexpr int kStackTraceMaxDepth = 256;

struct StackTraceFrameInfo
{
    ScriptingMethod* method = nullptr;
    std::string file;
    int line = 0;
};

class StackTraceSymbolizer
{
public:
    static StackTraceSymbolizer& Get()
    {
        static StackTraceSymbolizer* s_Symbolizer = new StackTraceSymbolizer();  // kept for the process
        return *s_Symbolizer;
    }

    // The frame of a return address (its method null for other code).
    StackTraceFrameInfo Resolve(void* returnAddress)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const uintptr_t pc = reinterpret_cast<uintptr_t>(returnAddress);
        auto cached = m_Frames.find(pc);
        if (cached != m_Frames.end())
            return cached->second;
        StackTraceFrameInfo info;
        const Dwarf_Addr address = pc - 1;  // inside the call, not after it
        Dwfl_Module* module = ModuleOf(address);
        const char* symbol = module != nullptr ? dwfl_module_addrname(module, address) : nullptr;
        if (symbol != nullptr)
            info.method = MethodOfSymbol(symbol);
        if (info.method != nullptr)
        {
            if (Dwfl_Line* line = dwfl_module_getsrc(module, address))
            {
                int lineNumber = 0;
                if (const char* file = dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr))
                {
                    info.file = file;
                    info.line = lineNumber;
                }
            }
        }
        m_Frames.emplace(pc, info);
        return info;
    }

private:
    StackTraceSymbolizer()
    {
        static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr, nullptr};
        m_Callbacks = &callbacks;
        Report();
    }

    void Report()
    {
        if (m_Dwfl == nullptr)
            m_Dwfl = dwfl_begin(m_Callbacks);
        if (m_Dwfl == nullptr)
            return;
        dwfl_report_begin(m_Dwfl);
        dwfl_linux_proc_report(m_Dwfl, getpid());
        dwfl_report_end(m_Dwfl, nullptr, nullptr);
    }

    Dwfl_Module* ModuleOf(Dwarf_Addr address)
    {
        if (m_Dwfl == nullptr)
            return nullptr;
        Dwfl_Module* module = dwfl_addrmodule(m_Dwfl, address);
        if (module == nullptr)
        {
            Report();  // a library loaded since the last report
            module = dwfl_addrmodule(m_Dwfl, address);
        }
        return module;
    }

    // "name.isra.0", "name.cold", ...: the function the compiler split or
    // specialised is "name".
    static std::string StripCloneSuffix(const char* symbol)
    {
        const char* dot = std::strchr(symbol, '.');
        return dot != nullptr ? std::string(symbol, dot) : std::string(symbol);
    }

    void RefreshThunkNames()
    {
        std::vector<ScriptingMethod*> methods = ScriptRuntime::RegisteredMethods();
        if (methods.size() == m_IndexedMethodCount)
            return;
        m_IndexedMethodCount = methods.size();
        m_ThunkNames.clear();
        m_Methods.clear();
        for (ScriptingMethod* method : methods)
        {
            if (method->invoker == nullptr)
                continue;
            const Dwarf_Addr address = reinterpret_cast<uintptr_t>(method->invoker);
            Dwfl_Module* module = ModuleOf(address);
            const char* symbol = module != nullptr ? dwfl_module_addrname(module, address) : nullptr;
            if (symbol != nullptr)
                m_ThunkNames.emplace_back(symbol, method);
        }
    }

    ScriptingMethod* MethodOfSymbol(const char* rawSymbol)
    {
        if (std::strncmp(rawSymbol, "_Z", 2) != 0)
            return nullptr;  // C functions are never script methods
        const std::string symbol = StripCloneSuffix(rawSymbol);
        RefreshThunkNames();
        auto known = m_Methods.find(symbol);
        if (known != m_Methods.end())
            return known->second;
        const std::string embedded = "L" + symbol + "E";
        ScriptingMethod* found = nullptr;
        for (const auto& [thunk, method] : m_ThunkNames)
            if (thunk.find(embedded) != std::string::npos)
            {
                found = method;
                break;
            }
        m_Methods.emplace(symbol, found);
        return found;
    }

    std::mutex m_Mutex;
    const Dwfl_Callbacks* m_Callbacks = nullptr;
    Dwfl* m_Dwfl = nullptr;
    size_t m_IndexedMethodCount = 0;
    std::vector<std::pair<std::string, ScriptingMethod*>> m_ThunkNames;
    std::unordered_map<std::string, ScriptingMethod*> m_Methods;
    std::unordered_map<uintptr_t, StackTraceFrameInfo> m_Frames;
};

// The return addresses of the last raised exceptions, each held with a weak
// handle so that a collected exception's capture is never given to another.
struct StackTraceCapture
{
    ScriptingGCHandle exception;
    std::vector<void*> addresses;
};

std::mutex& StackTraceCaptureLock()
{
    static std::mutex s_Lock;
    return s_Lock;
}

std::deque<StackTraceCapture>& StackTraceCaptures()
{
    static std::deque<StackTraceCapture>* s_Captures = new std::deque<StackTraceCapture>();
    return *s_Captures;
}

std::vector<void*> StackTraceReturnAddresses()
{
    void* addresses[kStackTraceMaxDepth];
    const int count = backtrace(addresses, kStackTraceMaxDepth);
    return std::vector<void*>(addresses, addresses + (count > 0 ? count : 0));
}

ScriptingArrayOf<ScriptingStackFrame*>* StackTraceBuildFrames(const std::vector<void*>& addresses, int32_t skipFrames, bool needFileInfo)
{
    ScriptingClass* own = ScriptingClassOf<ScriptingStackTrace>();
    std::vector<StackTraceFrameInfo> frames;
    for (void* address : addresses)
    {
        StackTraceFrameInfo info = StackTraceSymbolizer::Get().Resolve(address);
        if (info.method == nullptr || info.method->klass == own)
            continue;
        if (skipFrames > 0)
        {
            --skipFrames;
            continue;
        }
        frames.push_back(std::move(info));
    }
    auto* array = ScriptNewArray<ScriptingStackFrame*>(static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i)
    {
        auto* frame = ScriptNew<ScriptingStackFrame>();
        frame->m_Method = ScriptingMethodGetInfoObject(frames[i].method);
        if (needFileInfo && !frames[i].file.empty())
        {
            frame->m_FileName = ScriptingStringNew(frames[i].file.c_str());
            frame->m_LineNumber = frames[i].line;
        }
        array->Begin()[i] = frame;
    }
    return array;
}
}  // namespace

namespace ScriptRuntime
{
void CaptureRaisedExceptionStack(ScriptingExceptionPtr exception)
{
    if (exception == nullptr)
        return;
    std::vector<void*> addresses = StackTraceReturnAddresses();
    std::lock_guard<std::mutex> lock(StackTraceCaptureLock());
    std::deque<StackTraceCapture>& captures = StackTraceCaptures();
    for (auto it = captures.begin(); it != captures.end();)
    {
        ScriptingObjectPtr target = ScriptingGCHandleGetTarget(it->exception);
        if (target == nullptr || target == exception)  // collected, or raised again: replaced
        {
            ScriptingGCHandleFree(it->exception);
            it = captures.erase(it);
        }
        else
            ++it;
    }
    while (captures.size() >= static_cast<size_t>(kScriptingExceptionCaptureLimit))
    {
        ScriptingGCHandleFree(captures.front().exception);
        captures.pop_front();
    }
    captures.push_back(StackTraceCapture{ScriptingGCHandleNewWeak(exception, false), std::move(addresses)});
}
}  // namespace ScriptRuntime

void ScriptingStackTrace::Construct(int32_t skipFrames, bool needFileInfo)
{
    ScriptingObject::Construct();
    m_Frames = StackTraceBuildFrames(StackTraceReturnAddresses(), skipFrames, needFileInfo);
}

void ScriptingStackTrace::Construct(ScriptingExceptionObject* exception, bool needFileInfo)
{
    ScriptingObject::Construct();
    if (exception == nullptr)
        ScriptingRaiseArgumentNullException("e");
    std::vector<void*> addresses;
    {
        std::lock_guard<std::mutex> lock(StackTraceCaptureLock());
        for (const StackTraceCapture& capture : StackTraceCaptures())
            if (ScriptingGCHandleGetTarget(capture.exception) == exception)
                addresses = capture.addresses;
    }
    m_Frames = StackTraceBuildFrames(addresses, 0, needFileInfo);
}

int32_t ScriptingStackTrace::get_FrameCount() const
{
    return m_Frames != nullptr ? m_Frames->Length() : 0;
}

ScriptingStackFrame* ScriptingStackTrace::GetFrame(int32_t index) const
{
    if (index < 0 || index >= get_FrameCount())
        return nullptr;
    return m_Frames->Begin()[index];
}

void ScriptRuntime::RegisterCorlibStackTrace()
{
    using namespace ScriptingDetail;
    ScriptingRegisterClass(ClassRegistration<ScriptingStackFrame, ScriptingObject>("mscorlib.dll", "System.Diagnostics", "StackFrame",
        kScriptingClassPublic | kScriptingClassSerializable));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackFrame, &ScriptingStackFrame::GetMethod>("GetMethod", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackFrame, &ScriptingStackFrame::GetFileName>("GetFileName", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackFrame, &ScriptingStackFrame::GetFileLineNumber>("GetFileLineNumber", kScriptingMethodVirtual));
    ScriptingRegisterClass(ClassRegistration<ScriptingStackTrace, ScriptingObject>("mscorlib.dll", "System.Diagnostics", "StackTrace",
        kScriptingClassPublic | kScriptingClassSerializable));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackTrace,
        static_cast<void (ScriptingStackTrace::*)(int32_t, bool)>(&ScriptingStackTrace::Construct)>(".ctor", 0u));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackTrace,
        static_cast<void (ScriptingStackTrace::*)(ScriptingExceptionObject*, bool)>(&ScriptingStackTrace::Construct)>(".ctor", 0u));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackTrace, &ScriptingStackTrace::get_FrameCount>("get_FrameCount", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStackTrace, &ScriptingStackTrace::GetFrame>("GetFrame", kScriptingMethodVirtual));
}
