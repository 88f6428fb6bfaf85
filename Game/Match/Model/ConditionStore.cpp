#include "Game/Match/Model/ConditionStore.h"
#include <string>
#include "Game/Match/Model/KeyValueRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
void KeyValueSlotStore::Construct()
{
    ScriptingObject::Construct();
    m_Slots = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingListOf<KeyValueRecord*>*>>();
    m_Slots->Construct(0, nullptr);
}

void KeyValueSlotStore::Store(int32_t slot, ScriptingListOf<KeyValueRecord*>* records)
{
    ScriptingListOf<KeyValueRecord*>* kept = ScriptListNew<KeyValueRecord*>(records != nullptr ? records->m_Size : 0);
    for (int32_t i = 0; records != nullptr && i < records->m_Size; ++i)
        if (KeyValueRecord* record = ScriptListGet(records, i))
            ScriptListAdd(kept, record);
    m_Slots->Set(slot, kept);
}

void KeyValueSlotStore::StoreOne(int32_t slot, KeyValueRecord* record)
{
    if (record == nullptr)
        return;
    ScriptingListOf<KeyValueRecord*>* kept = GetRecords(slot);
    if (kept == nullptr)
    {
        kept = ScriptListNew<KeyValueRecord*>(1);
        m_Slots->Set(slot, kept);
    }
    const std::string key = ScriptingStringToUtf8(record->GetKey(0));
    for (int32_t i = 0; i < kept->m_Size; ++i)
        if (ScriptingStringToUtf8(ScriptListGet(kept, i)->GetKey(0)) == key)
        {
            ScriptListSet(kept, i, record);
            return;
        }
    ScriptListAdd(kept, record);
}

int32_t KeyValueSlotStore::CountRecords(int32_t slot)
{
    ScriptingListOf<KeyValueRecord*>* kept = GetRecords(slot);
    return kept != nullptr ? kept->m_Size : 0;
}

ScriptingListOf<KeyValueRecord*>* KeyValueSlotStore::GetRecords(int32_t slot)
{
    ScriptingListOf<KeyValueRecord*>* kept = nullptr;
    return m_Slots->TryGetValue(slot, kept) ? kept : nullptr;
}

void ConditionStore::Construct()
{
    Singleton<ConditionStore>::Construct();
    m_Stores = ScriptNew<ScriptingDictionaryOf<int32_t, ConditionSlotStore*>>();
    m_Stores->Construct(0, nullptr);
    SetStore(kKeyValueKind, ScriptNew<KeyValueSlotStore>());
}

ConditionSlotStore* ConditionStore::GetStore(int32_t kind)
{
    ConditionSlotStore* store = nullptr;
    return m_Stores->TryGetValue(kind, store) ? store : nullptr;
}

void ConditionStore::SetStore(int32_t kind, ConditionSlotStore* store)
{
    if (store == nullptr)
        m_Stores->Remove(kind);
    else
        m_Stores->Set(kind, store);
}

void ConditionStore::Store(int32_t kind, int32_t slot, ScriptingListOf<KeyValueRecord*>* records)
{
    if (ConditionSlotStore* store = GetStore(kind))
        store->Store(slot, records);
}

void ConditionStore::StoreOne(int32_t kind, int32_t slot, KeyValueRecord* record)
{
    if (ConditionSlotStore* store = GetStore(kind))
        store->StoreOne(slot, record);
}

int32_t ConditionStore::Report(int32_t kind, int32_t slot)
{
    ConditionSlotStore* store = GetStore(kind);
    return store != nullptr ? store->CountRecords(slot) : 0;
}

bool ConditionStore::HasRecords(int32_t kind, int32_t slot)
{
    return Report(kind, slot) > 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ConditionSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConditionSlotStore");
NUVEX_SCRIPT_CLASS(Game::KeyValueSlotStore, Game::ConditionSlotStore, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyValueSlotStore");
NUVEX_SCRIPT_FIELD(Game::KeyValueSlotStore, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::KeyValueRecord*>*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::ConditionSlotStore*);
NUVEX_GAME_SINGLETON(Game::ConditionStore);
NUVEX_SCRIPT_CLASS(Game::ConditionStore, Game::Singleton<Game::ConditionStore>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConditionStore",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(Game::ConditionStore, m_Stores, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ConditionStore, GetStore);
NUVEX_SCRIPT_METHOD(Game::ConditionStore, Report);
NUVEX_SCRIPT_METHOD(Game::ConditionStore, HasRecords);
