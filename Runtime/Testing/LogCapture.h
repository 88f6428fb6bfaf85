#pragma once
// Test helper: records every message reported to the log sink while it lives
// (through the sink's entry observer). One capture at a time.
#include "Runtime/Logging/LogAssert.h"
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

class LogCapture
{
public:
    struct Entry
    {
        std::string message;
        int32_t mode;
    };

    LogCapture()
    {
        Current() = this;
        SetLogEntryObserver(&Observe);
    }
    ~LogCapture()
    {
        SetLogEntryObserver(nullptr);
        Current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Entries;
    }
    size_t Size() const { return Entries().size(); }
    // Entries whose message equals `message` exactly.
    int Count(const std::string& message) const
    {
        std::vector<Entry> entries = Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.message == message; }));
    }
    // Entries whose message contains `text`.
    int CountContaining(const std::string& text) const
    {
        std::vector<Entry> entries = Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.message.find(text) != std::string::npos; }));
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Entries.clear();
    }

private:
    static LogCapture*& Current()
    {
        static LogCapture* s_Current = nullptr;
        return s_Current;
    }
    static void Observe(const DebugLogEntry& entry)
    {
        if (LogCapture* capture = Current())
        {
            std::lock_guard<std::mutex> lock(capture->m_Mutex);
            capture->m_Entries.push_back({entry.message ? entry.message : "", entry.mode});
        }
    }

    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};
