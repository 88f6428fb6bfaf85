// Fuzz target: any bytes as the text asset of every game data table (the
// tuning tables, the curve tables, the state names, the rule tables, the
// constant tables, the text tables and the player tables) and of the
// fallback texts: each table is emptied and loaded from them; a table's
// own errors (short rows, bad numbers) are the script runtime's exceptions
// and end only that load. Then every lookup is asked over what was read.
// A table joins with one entry in kDataTablesFuzzTables.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include "Game/Core/AssetLoader.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/TuningTables.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool DataTablesFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

// Answers the input for every table asset.
class DataTablesFuzzSource : public Game::ITextAssetSource
{
public:
    const uint8_t* data = nullptr;
    size_t size = 0;

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr) override { return Bytes(); }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr) override { return Bytes(); }

private:
    ScriptingArrayOf<uint8_t>* Bytes()
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(size));
        if (size > 0)
            std::memcpy(bytes->Begin(), data, size);
        return bytes;
    }
};

DataTablesFuzzSource g_DataTablesFuzzSource;

template<class T>
Game::IDataTable* DataTablesFuzzTable()
{
    return T::get_Instance();
}

Game::IDataTable* (*const kDataTablesFuzzTables[])() = {
    &DataTablesFuzzTable<Game::PlayTuning>,         &DataTablesFuzzTable<Game::BallTuning>,
    &DataTablesFuzzTable<Game::ResultTuning>,       &DataTablesFuzzTable<Game::MatchTuning>,
    &DataTablesFuzzTable<Game::RunningTuning>,      &DataTablesFuzzTable<Game::BattingCurveTable>,
    &DataTablesFuzzTable<Game::MovementCurveTable>, &DataTablesFuzzTable<Game::PitchingCurveTable>,
    &DataTablesFuzzTable<Game::FielderCurveTable>,  &DataTablesFuzzTable<Game::StateNameTable>,
    &DataTablesFuzzTable<Game::PinchHitRuleTable>,  &DataTablesFuzzTable<Game::DefenseSubRuleTable>,
    &DataTablesFuzzTable<Game::PinchRunRuleTable>,  &DataTablesFuzzTable<Game::ReliefRuleTable>,
    &DataTablesFuzzTable<Game::SituationRuleTable>, &DataTablesFuzzTable<Game::RunnerRuleTable>,
    &DataTablesFuzzTable<Game::PlayConstTable>,     &DataTablesFuzzTable<Game::ResultConstTable>,
    &DataTablesFuzzTable<Game::PlayerTable>,        &DataTablesFuzzTable<Game::PlayerSlotTable>,
    &DataTablesFuzzTable<Game::PlayerExtraTable>,   &DataTablesFuzzTable<Game::GameTextTable>,
    &DataTablesFuzzTable<Game::ExtraTextTable>,
};

// Every lookup over what the tables hold; indexes from 0 up to past the
// largest table (a negative index is a caller's fault, not input).
void DataTablesFuzzAsk()
{
    volatile float sink = 0.0f;
    for (int32_t i = 0; i <= 130; ++i)
    {
        sink = sink + Game::PlayTuning::Get(i) + Game::BattingCurveTable::Get(i) + Game::MovementCurveTable::Get(i) +
               Game::PitchingCurveTable::Get(i) + Game::FielderCurveTable::Get(i) + Game::PlayConstTable::Get(i) +
               Game::ResultConstTable::Get(i);
    }
    ScriptingStringPtr name = ScriptingStringNew("Idle");
    for (int32_t kind = -1; kind <= 5; ++kind)
        sink = sink + (Game::StateNameTable::Contains(kind, name) ? 1.0f : 0.0f);
    for (int32_t key = -1; key <= 8; ++key)
    {
        if (Game::SituationRuleTable::Get(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::SituationRuleTable::Match(key, 1, 2, 1, 0, key - 3) != nullptr)
            sink = sink + 1.0f;
        if (Game::RunnerRuleTable::Find(key, 0) != nullptr || Game::RunnerRuleTable::Find(key, 1, key) != nullptr)
            sink = sink + 1.0f;
    }
    ScriptingListOf<Game::ReliefRule*>* relief = Game::ReliefRuleTable::GetRows();
    for (int32_t i = 0; i < relief->m_Size; ++i)
        for (int32_t c = 0; c < Game::ReliefRule::kCandidateCount; ++c)
            sink = sink + static_cast<float>((*relief->m_Items->Begin()[i]->m_Candidates)[c]);
    // Keys seen in the sample tables' first column, and around them.
    for (int32_t key : {-1, 0, 1, 2, 3, 4, 5, 10, 11, 10001, 10002, 900085, 999999})
    {
        if (Game::PlayerTable::GetRow(key) != nullptr || Game::PlayerTable::GetRowsOfPerson(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::AbilitySet* set = Game::AbilitySet::CreateForPlayer(key))
            sink = sink + static_cast<float>(set->GetSlotsTotalAverage());
        sink = sink + static_cast<float>(ScriptingStringLength(Game::LocalizedText::Get(key)));
        sink = sink + static_cast<float>(ScriptingStringLength(Game::LocalizedText::GetExtra(key)));
    }
    (void)sink;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SetLogConsoleCallback(&DataTablesFuzzQuietLog);
    Game::SetTextAssetSource(&g_DataTablesFuzzSource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_DataTablesFuzzSource.data = data;
    g_DataTablesFuzzSource.size = size;
    for (Game::IDataTable* (*table)() : kDataTablesFuzzTables)
    {
        Game::IDataTable* t = table();
        t->Unload();
        try
        {
            t->Load();
        }
        catch (const ScriptingManagedException&)
        {
            // A malformed asset: the load ends there, what was read stays.
        }
        t->Describe();
    }
    try
    {
        Game::BaseTextTable::get_Instance()->Load();
    }
    catch (const ScriptingManagedException&)
    {
    }
    DataTablesFuzzAsk();
    for (Game::IDataTable* (*table)() : kDataTablesFuzzTables)
        table()->Unload();
    Game::BaseTextTable::get_Instance()->Clear();
    return 0;
}
