#include "Game/Data/KeyedFloatList.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr float kKeyedFloatMissing = -1.0f;

Game::KeyedFloatEntry* KeyedFloatFind(ScriptingListOf<Game::KeyedFloatEntry*>* entries, int32_t key)
{
    if (entries == nullptr)
        return nullptr;
    for (int32_t i = 0; i < entries->m_Size; ++i)
        if (Game::KeyedFloatEntry* entry = ScriptListGet(entries, i); entry != nullptr && entry->key == key)
            return entry;
    return nullptr;
}
}  // namespace

namespace Game
{
void KeyedFloatList::Construct()
{
    ScriptingObject::Construct();
    entries = ScriptListNew<KeyedFloatEntry*>(0);
}

void KeyedFloatList::AddKey(int32_t key)
{
    if (KeyedFloatFind(entries, key) != nullptr)
        return;
    KeyedFloatEntry* entry = ScriptNew<KeyedFloatEntry>();
    entry->key = key;
    entry->value = 0.0f;
    ScriptListAdd(entries, entry);
}

void KeyedFloatList::SetValue(int32_t key, float value)
{
    if (KeyedFloatEntry* entry = KeyedFloatFind(entries, key))
        entry->value = value;
}

float KeyedFloatList::GetValue(int32_t key)
{
    KeyedFloatEntry* entry = KeyedFloatFind(entries, key);
    return entry != nullptr ? entry->value : kKeyedFloatMissing;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::KeyedFloatEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedFloatEntry");
NUVEX_SCRIPT_FIELD(Game::KeyedFloatEntry, key);
NUVEX_SCRIPT_FIELD(Game::KeyedFloatEntry, value);
NUVEX_SCRIPT_LIST(Game::KeyedFloatEntry*);
NUVEX_SCRIPT_CLASS(Game::KeyedFloatList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedFloatList");
NUVEX_SCRIPT_FIELD(Game::KeyedFloatList, entries);
NUVEX_SCRIPT_METHOD(Game::KeyedFloatList, AddKey);
NUVEX_SCRIPT_METHOD(Game::KeyedFloatList, SetValue);
NUVEX_SCRIPT_METHOD(Game::KeyedFloatList, GetValue);
