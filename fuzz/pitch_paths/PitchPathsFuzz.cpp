// Fuzz target: any bytes as a text of recorded pitch paths, parsed into
// records (counts larger than the text stop the parse before they size
// anything; the records parsed before an error stay), the records written
// back and parsed again to the same text, and the same bytes loaded by the
// editing set and by both sets of the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include "Game/Core/AssetLoader.h"
#include "Game/Match/Ball/PitchLocationRecord.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Ball/PitchPathRecordSet.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
// Both pitch path assets hold the current input.
class PitchPathsFuzzSource : public Game::ITextAssetSource
{
public:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr) override { return Bytes(); }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr) override { return Bytes(); }
    ScriptingArrayOf<uint8_t>* Bytes()
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(m_Size));
        if (m_Size != 0)
            std::memcpy(bytes->Begin(), m_Data, m_Size);
        return bytes;
    }
};

PitchPathsFuzzSource g_PitchPathsFuzzSource;

bool PitchPathsFuzzQuietLog(int, const char*, va_list)
{
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SetLogConsoleCallback(&PitchPathsFuzzQuietLog);
    Game::SetTextAssetSource(&g_PitchPathsFuzzSource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Not an int's worth of bytes for the runtime's arrays.
    if (size > (1u << 24))
        return 0;
    g_PitchPathsFuzzSource.m_Data = data;
    g_PitchPathsFuzzSource.m_Size = size;

    ScriptingListOf<Game::PitchLocationRecord*>* records = ScriptListNew<Game::PitchLocationRecord*>(0);
    std::string error;
    Game::PitchPathText::Parse(reinterpret_cast<const char*>(data), size, records, error);
    // What was parsed writes back to a text that parses to itself.
    const std::string written = Game::PitchPathText::Write(records);
    ScriptingListOf<Game::PitchLocationRecord*>* again = ScriptListNew<Game::PitchLocationRecord*>(0);
    if (!Game::PitchPathText::Parse(written.data(), written.size(), again, error) || ScriptListCount(again) != ScriptListCount(records) ||
        Game::PitchPathText::Write(again) != written)
        std::abort();

    auto* set = ScriptNew<Game::PitchPathRecordSet>();
    set->Load(g_PitchPathsFuzzSource.Bytes());
    if (ScriptListCount(set->m_Records) > 0)
    {
        set->Next();
        set->Previous();
        set->Current();
    }
    Game::PitchLocationTable* table = Game::PitchLocationTable::get_Instance();
    table->Clear();
    table->Load();
    Game::PitchLocationRecord* found = nullptr;
    table->TryGet(1000001, true, found);
    table->Clear();
    return 0;
}
