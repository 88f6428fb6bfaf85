#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Utilities/ThreadLocalKey.h"
#include <atomic>
#include <cstring>
#include <new>
#include <string>

namespace
{
const char kUnsupportedStackTrace[] = "Stacktrace is not supported on this platform.";
// The output step may be entered once more from inside itself (a callback
// that logs); deeper messages are dropped.
constexpr intptr_t kMaxOutputDepth = 2;

constinit std::atomic<LogEntryObserver> s_Observer{nullptr};
constinit std::atomic<LogConsoleCallback> s_ConsoleCallback{nullptr};
constinit std::atomic<FILE*> s_ConsoleFile{nullptr};
constinit std::atomic<StackTraceProvider> s_StackTraceProvider{nullptr};

constinit std::atomic<int32_t> s_ConfiguredModes[kLogTypeCount] = {-1, -1, -1, -1, -1, -1};
constinit std::atomic<int32_t> s_EffectiveModes[kLogTypeCount] = {1, 1, 1, 0, 1, 1};

struct LogHandlerNode
{
    LogHandler handler;
    LogHandlerNode* next;
};
constinit LogHandlerNode* s_Handlers = nullptr;

// The per-thread output depth. Built on first use (a message may come from any
// static initialiser) and never destroyed, so messages from static destructors
// at process exit still pass the guard.
ThreadLocalKey& OutputDepthKey()
{
    alignas(ThreadLocalKey) static unsigned char s_Storage[sizeof(ThreadLocalKey)];
    static ThreadLocalKey* s_Key = new (s_Storage) ThreadLocalKey();
    return *s_Key;
}

const char* Text(const char* text)
{
    return text != nullptr ? text : "";
}

bool IsValidType(LogType type)
{
    return type >= 0 && type < kLogTypeCount;
}

StackTraceLogType EffectiveMode(LogType type)
{
    return IsValidType(type) ? static_cast<StackTraceLogType>(s_EffectiveModes[type].load(std::memory_order_relaxed))
                             : kStackTraceNone;
}

void PrintConsole(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void PrintConsole(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintConsoleText(level, format, args);
    va_end(args);
}

void CallHandler(LogHandler handler, LogType type, const char* format, ...) __attribute__((format(printf, 3, 4)));
void CallHandler(LogHandler handler, LogType type, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    handler(type, format, args);
    va_end(args);
}

void NotifyHandlers(const DebugLogEntry& entry, LogType type)
{
    const char* message = Text(entry.message);
    const char* stripped = Text(entry.strippedStackTrace);
    for (LogHandlerNode* node = s_Handlers; node != nullptr; node = node->next)
    {
        if (entry.errorNum != 0)
            CallHandler(node->handler, type, "%s (Error: %d)\n\n", message, entry.errorNum);
        else if (type == kLogTypeAssert && stripped[0] != '\0')
            CallHandler(node->handler, type, "Assertion failed: %s\n%s\n\n", message, stripped);
        else if (type == kLogTypeAssert)
            CallHandler(node->handler, type, "Assertion failed: %s\n\n", message);
        else
            CallHandler(node->handler, type, "%s\n\n", message);
    }
}

void PrintEntryToConsole(const DebugLogEntry& entry, LogType type)
{
    const int level = GetConsoleLevelFromMode(entry.mode);
    const char* message = Text(entry.message);
    const bool longForm = EffectiveMode(type) != kStackTraceNone ||
                          (entry.mode & (kLogModeScriptingError | kLogModeScriptingWarning)) != 0;
    if (!longForm)
    {
        PrintConsole(level, "%s\n", message);
        return;
    }

    const char* stackTrace = Text(entry.stackTrace);
    std::string withStackTrace;
    const char* text = message;
    if (stackTrace[0] != '\0')
    {
        withStackTrace.append(message).append("\n").append(stackTrace);
        text = withStackTrace.c_str();
    }
    char errorText[32] = "";
    if (entry.errorNum != 0)
        snprintf(errorText, sizeof(errorText), "Error: %i ", entry.errorNum);
    const bool lineBreak = stackTrace[0] != '\0' || strchr(text, '\n') != nullptr;
    PrintConsole(level, "%s %s(%sFilename: %s Line: %i)%s", text, lineBreak ? "\n" : "", errorText,
                 Text(entry.file), entry.line, lineBreak ? "\n\n" : "\n");
}

void OutputEntry(const DebugLogEntry& entry)
{
    ThreadLocalKey& depthKey = OutputDepthKey();
    const intptr_t depth = reinterpret_cast<intptr_t>(depthKey.GetValue());
    if (depth >= kMaxOutputDepth)
        return;
    depthKey.SetValue(reinterpret_cast<void*>(depth + 1));

    const LogType type = GetLogTypeFromMode(entry.mode);
    // Several threads may log at once; the list changes only at start-up and
    // shutdown, so it is walked without the invoking mark.
    if (entry.notifyCallbacks)
        GetGlobalCallbacks().logMessage.InvokeConcurrently(entry, type, CurrentThreadIsMainThread());
    NotifyHandlers(entry, type);
    PrintEntryToConsole(entry, type);
    if (LogEntryObserver observer = s_Observer.load(std::memory_order_acquire))
        observer(entry);

    depthKey.SetValue(reinterpret_cast<void*>(depth));
}
}

LogType GetLogTypeFromMode(int32_t mode)
{
    if (mode & 0x20000)
        return kLogTypeException;
    if (mode & 0x2951)
        return kLogTypeError;
    if (mode & 0x200002)
        return kLogTypeAssert;
    if (mode & 0x1280)
        return kLogTypeWarning;
    return kLogTypeLog;
}

int GetConsoleLevelFromMode(int32_t mode)
{
    if (mode & 0x404)
        return 3;
    if (mode & 0x280)
        return 2;
    if (mode & 0x200002)
        return 1;
    return 0;
}

void ReportDebugMessage(const DebugLogEntry& entry)
{
    if (entry.mode & kLogModeImmediate)
    {
        OutputEntry(entry);
        return;
    }

    DebugLogEntry prepared = entry;
    prepared.strippedStackTrace = "";
    prepared.stackTrace = "";
    StackTraceRequest request;
    if ((entry.mode & kLogModeNoStackTrace) == 0)
    {
        switch (EffectiveMode(GetLogTypeFromMode(entry.mode)))
        {
        case kStackTraceFull:
            prepared.stackTrace = kUnsupportedStackTrace;
            break;
        case kStackTraceScriptOnly:
            if (StackTraceProvider provider = s_StackTraceProvider.load(std::memory_order_acquire))
            {
                request.message = Text(entry.message);
                request.errorNum = entry.errorNum;
                request.mode = entry.mode;
                request.instanceID = entry.instanceID;
                request.file = Text(entry.file);
                request.line = entry.line;
                provider(request);
                prepared.file = request.file.c_str();
                prepared.line = request.line;
                prepared.strippedStackTrace = request.strippedStackTrace.c_str();
                prepared.stackTrace = request.stackTrace.c_str();
            }
            break;
        default:
            break;
        }
    }
    OutputEntry(prepared);
}

void LogEntryFromString(const char* message, int32_t errorNum, const char* file, int32_t line, int32_t mode,
                        int32_t instanceID, int32_t identifier, intptr_t context)
{
    DebugLogEntry entry;
    entry.message = Text(message);
    entry.errorNum = errorNum;
    entry.file = Text(file);
    entry.line = line;
    entry.mode = mode;
    entry.instanceID = instanceID;
    entry.identifier = identifier;
    entry.context = context;
    entry.notifyCallbacks = true;
    ReportDebugMessage(entry);
}

void DebugStringToFile(const char* message, int32_t mode, int32_t instanceID)
{
    LogEntryFromString(message, 0, "", -1, mode, instanceID, 0, 0);
}

void PrintConsoleText(int level, const char* format, va_list args)
{
    if (format == nullptr)
        return;
    if (LogConsoleCallback callback = s_ConsoleCallback.load(std::memory_order_acquire))
    {
        va_list copy;
        va_copy(copy, args);
        const bool alsoToFile = callback(level, format, copy);
        va_end(copy);
        if (!alsoToFile)
            return;
    }
    FILE* file = s_ConsoleFile.load(std::memory_order_acquire);
    if (file == nullptr)
        file = stdout;
    vfprintf(file, format, args);
    fflush(file);
}

void LogConsolePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintConsoleText(kLogConsolePrintfLevel, format, args);
    va_end(args);
}

void PrintLongMessage(const char* text, int lineWidth)
{
    if (text == nullptr)
        return;
    // Any width that cannot make progress is treated like -1.
    const size_t width = lineWidth > 0 ? static_cast<size_t>(lineWidth) : 1023;
    std::string piece;
    const char* line = text;
    while (*line != '\0')
    {
        const char* end = strchr(line, '\n');
        const size_t length = end != nullptr ? static_cast<size_t>(end - line) : strlen(line);
        for (size_t offset = 0; offset < length; offset += width)
        {
            piece.assign(line + offset, length - offset < width ? length - offset : width);
            LogConsolePrintf("%s\n", piece.c_str());
        }
        line += length;
        if (*line == '\n')
            ++line;
    }
}

void SetLogEntryObserver(LogEntryObserver observer)
{
    s_Observer.store(observer, std::memory_order_release);
}

void SetLogConsoleCallback(LogConsoleCallback callback)
{
    s_ConsoleCallback.store(callback, std::memory_order_release);
}

void SetLogConsoleFile(FILE* file)
{
    s_ConsoleFile.store(file, std::memory_order_release);
}

void SetStackTraceProvider(StackTraceProvider provider)
{
    s_StackTraceProvider.store(provider, std::memory_order_release);
}

void SetStackTraceModeForAllTypes(StackTraceLogType mode)
{
    for (int type = 0; type < kLogTypeCount; ++type)
        SetDefaultStackTraceMode(static_cast<LogType>(type), mode);
}

void SetDefaultStackTraceMode(LogType type, StackTraceLogType mode)
{
    if (!IsValidType(type))
        return;
    if (s_ConfiguredModes[type].load(std::memory_order_relaxed) == kStackTraceNotSet)
        s_EffectiveModes[type].store(mode, std::memory_order_relaxed);
}

void SetStackTraceMode(LogType type, StackTraceLogType mode)
{
    if (!IsValidType(type))
        return;
    s_ConfiguredModes[type].store(mode, std::memory_order_relaxed);
    if (mode != kStackTraceNotSet)
        s_EffectiveModes[type].store(mode, std::memory_order_relaxed);
}

StackTraceLogType GetStackTraceMode(LogType type)
{
    return EffectiveMode(type);
}

StackTraceLogType GetConfiguredStackTraceMode(LogType type)
{
    return IsValidType(type) ? static_cast<StackTraceLogType>(s_ConfiguredModes[type].load(std::memory_order_relaxed))
                             : kStackTraceNotSet;
}

void RegisterLogHandler(LogHandler handler)
{
    if (handler == nullptr)
        return;
    LogHandlerNode* node = NUVEX_NEW(LogHandlerNode, kMemLog){handler, nullptr};
    if (node == nullptr)
        return;
    LogHandlerNode** tail = &s_Handlers;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = node;
}

void UnregisterLogHandler(LogHandler handler)
{
    for (LogHandlerNode** link = &s_Handlers; *link != nullptr; link = &(*link)->next)
    {
        if ((*link)->handler != handler)
            continue;
        LogHandlerNode* node = *link;
        *link = node->next;
        NUVEX_DELETE(node, kMemLog);
        return;
    }
}

void DestroyLogHandlers()
{
    LogHandlerNode* node = s_Handlers;
    s_Handlers = nullptr;
    while (node != nullptr)
    {
        LogHandlerNode* next = node->next;
        NUVEX_DELETE(node, kMemLog);
        node = next;
    }
}
