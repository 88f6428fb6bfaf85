// Fuzz target: any bytes as a match record file, read into a record (counts
// larger than the rest of the file stop the read before they size
// anything); a record that reads is written back, and that text reads to a
// record that writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecordText.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool MatchRecordsFuzzQuietLog(int, const char*, va_list)
{
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SetLogConsoleCallback(&MatchRecordsFuzzQuietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 24))
        return 0;
    auto* record = ScriptNew<Game::MatchRecord>();
    record->Reset();
    std::string error;
    if (!Game::MatchRecordText::Read(reinterpret_cast<const char*>(data), size, record, error))
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    const std::string written = Game::MatchRecordText::Write(record);
    auto* again = ScriptNew<Game::MatchRecord>();
    again->Reset();
    if (!Game::MatchRecordText::Read(written.data(), written.size(), again, error) || Game::MatchRecordText::Write(again) != written)
        std::abort();
    return 0;
}
