// Fuzz target: any bytes as the text asset of the catch motion table, of
// the ten catch condition tables and of the four throw and receive motion
// tables, each loaded from them on its own (a bad line ends its load as a
// data error, never a crash or an allocation sized by an unchecked count),
// then looked up and cleared. Covers the rows' column conversions, the
// condition kinds by name and the condition count checked against the
// columns a line holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Game/Core/AssetLoader.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
// Every table asset, whatever its name, holds the current input.
class CatchTablesFuzzSource : public Game::ITextAssetSource
{
public:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr) override { return Bytes(); }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr) override { return Bytes(); }

private:
    ScriptingArrayOf<uint8_t>* Bytes()
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(m_Size));
        if (m_Size != 0)
            std::memcpy(bytes->Begin(), m_Data, m_Size);
        return bytes;
    }
};

CatchTablesFuzzSource g_CatchTablesFuzzSource;

bool CatchTablesFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

template<class Table>
void CatchTablesFuzzConditions()
{
    Table* table = Table::get_Instance();
    table->Load();
    table->Describe();
    ScriptingListOf<Game::CatchConditionRow*>* rows = Table::GetRows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        Game::CatchConditionRow* row = rows->m_Items->Begin()[i];
        // The lists hold exactly the count the row declares.
        if (row->m_ConditionKinds->m_Size != row->m_ConditionCount || row->m_ConditionValues->m_Size != row->m_ConditionCount)
            __builtin_trap();
        Game::CatchMotionTable::GetRow(row->m_MotionId);
    }
    table->Clear();
}

// A rule's lists hold exactly the count it declares, and it is not
// negative.
template<class Rule>
void CatchTablesFuzzCheckRule(Rule* rule)
{
    if (rule->m_Count < 0 || rule->m_Kinds->m_Size != rule->m_Count || rule->m_Values->m_Size != rule->m_Count)
        __builtin_trap();
}

void CatchTablesFuzzThrowTables()
{
    Game::ThrowMotionTable* throwMotions = Game::ThrowMotionTable::get_Instance();
    Game::ReceiveMotionTable* receiveMotions = Game::ReceiveMotionTable::get_Instance();
    throwMotions->Clear();
    receiveMotions->Clear();
    throwMotions->Load();
    receiveMotions->Load();
    throwMotions->Describe();
    receiveMotions->Describe();
    Game::ThrowMotionRuleTable* throwRules = Game::ThrowMotionRuleTable::get_Instance();
    throwRules->Load();
    throwRules->Describe();
    ScriptingListOf<Game::ThrowMotionRule*>* rules = Game::ThrowMotionRuleTable::get_Rules();
    for (int32_t i = 0; i < rules->m_Size; ++i)
    {
        Game::ThrowMotionRule* rule = rules->m_Items->Begin()[i];
        CatchTablesFuzzCheckRule(rule);
        Game::ThrowMotionTable::GetRow(rule->m_Result);
        Game::ThrowMotionTable::GetRow(rule->m_LongResult);
    }
    throwRules->Clear();
    Game::ReceiveMotionRuleTable* receiveRules = Game::ReceiveMotionRuleTable::get_Instance();
    receiveRules->Load();
    receiveRules->Describe();
    ScriptingListOf<Game::ReceiveMotionRule*>* receive = Game::ReceiveMotionRuleTable::get_Rules();
    for (int32_t i = 0; i < receive->m_Size; ++i)
    {
        Game::ReceiveMotionRule* rule = receive->m_Items->Begin()[i];
        CatchTablesFuzzCheckRule(rule);
        Game::ReceiveMotionTable::GetRow(rule->m_Result);
    }
    receiveRules->Clear();
    throwMotions->Clear();
    receiveMotions->Clear();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SetLogConsoleCallback(&CatchTablesFuzzQuietLog);
    Game::SetTextAssetSource(&g_CatchTablesFuzzSource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_CatchTablesFuzzSource.m_Data = data;
    g_CatchTablesFuzzSource.m_Size = size;
    Game::CatchMotionTable* motions = Game::CatchMotionTable::get_Instance();
    motions->Clear();
    motions->Load();
    motions->Describe();
    for (int32_t id : {-1, 0, 1, 101, 109, 10101, 10105})
        Game::CatchMotionTable::GetRow(id);
    CatchTablesFuzzConditions<Game::CatchConditionTable1>();
    CatchTablesFuzzConditions<Game::CatchConditionTable2>();
    CatchTablesFuzzConditions<Game::CatchConditionTable3>();
    CatchTablesFuzzConditions<Game::CatchConditionTable4>();
    CatchTablesFuzzConditions<Game::CatchConditionTable5>();
    CatchTablesFuzzConditions<Game::CatchConditionTable6>();
    CatchTablesFuzzConditions<Game::CatchConditionTable7>();
    CatchTablesFuzzConditions<Game::CatchConditionTable8>();
    CatchTablesFuzzConditions<Game::CatchConditionTable9>();
    CatchTablesFuzzConditions<Game::CatchConditionTable10>();
    motions->Clear();
    CatchTablesFuzzThrowTables();
    return 0;
}
