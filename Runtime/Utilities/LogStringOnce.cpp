#include "Runtime/Utilities/LogStringOnce.h"

#include <cstring>
#include <new>
#include <set>
#include <string_view>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
struct LogMessageKey
{
    int32_t instanceID;
    int32_t mode;
    core::basic_string<char> message;
};

// Instance ID, then mode, then the text byte by byte.
struct LogMessageKeyLess
{
    using is_transparent = void;
    struct View
    {
        int32_t instanceID;
        int32_t mode;
        std::string_view message;
    };
    static View ViewOf(const LogMessageKey& key) { return {key.instanceID, key.mode, {key.message.c_str(), key.message.size()}}; }
    static const View& ViewOf(const View& view) { return view; }

    template<typename A, typename B>
    bool operator()(const A& left, const B& right) const
    {
        const View a = ViewOf(left);
        const View b = ViewOf(right);
        if (a.instanceID != b.instanceID)
            return a.instanceID < b.instanceID;
        if (a.mode != b.mode)
            return a.mode < b.mode;
        return a.message < b.message;
    }
};

// The set's nodes come from the memory manager under the Utility label.
template<typename T>
struct LogMessageNodeAllocator
{
    using value_type = T;
    LogMessageNodeAllocator() = default;
    template<typename U>
    LogMessageNodeAllocator(const LogMessageNodeAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t count)
    {
        void* memory = MallocInternal(count * sizeof(T), 16, kMemUtility, kAllocateOptionNone, "", __LINE__);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* pointer, size_t) noexcept { FreeAllocInternal(pointer, kMemUtility); }
    template<typename U>
    bool operator==(const LogMessageNodeAllocator<U>&) const noexcept
    {
        return true;
    }
};

struct alignas(16) LogMessageSet
{
    std::set<LogMessageKey, LogMessageKeyLess, LogMessageNodeAllocator<LogMessageKey>> keys;
};

RuntimeStatic<LogMessageSet> s_LogMessageSet("Log System", "LogMessages", true, kMemUtility);

LogMessageSet* LogStringOnceSet()
{
    return s_LogMessageSet.IsCreated() ? s_LogMessageSet.Get() : nullptr;
}
} // namespace

void LogStringOnce(const char* message, int32_t mode, int32_t instanceID)
{
    const char* text = message != nullptr ? message : "";
    if (LogMessageSet* set = LogStringOnceSet())
    {
        const LogMessageKeyLess::View view{instanceID, mode, std::string_view(text, strlen(text))};
        if (set->keys.find(view) != set->keys.end())
            return;
        set->keys.insert(LogMessageKey{instanceID, mode, core::basic_string<char>(text, kMemUtility)});
    }
    DebugLogEntry entry;
    entry.message = text;
    entry.file = "";
    entry.line = 0;
    entry.mode = mode;
    entry.instanceID = instanceID;
    ReportDebugMessage(entry);
}

void ClearLogStringOnce()
{
    if (LogMessageSet* set = LogStringOnceSet())
        set->keys.clear();
}

RuntimeStaticBase& GetLogMessageSetHolder()
{
    return s_LogMessageSet;
}
