#include "Game/Match/Ball/PitchLocationTable.h"
#include <string>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
void PitchLocationTable::Construct()
{
    Singleton<PitchLocationTable>::Construct();
    m_SetA = ScriptListNew<PitchLocationRecord*>(0);
    m_SetB = ScriptListNew<PitchLocationRecord*>(0);
}

bool PitchLocationTable::Init()
{
    Load();
    return true;
}

bool PitchLocationTable::Load()
{
    const char* names[2] = {kAssetA, kAssetB};
    ScriptingListOf<PitchLocationRecord*>* sets[2] = {m_SetA, m_SetB};
    for (int i = 0; i < 2; ++i)
    {
        ScriptingArrayOf<uint8_t>* bytes = AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, ScriptingStringNew(""), ScriptingStringNew(names[i]));
        if (bytes == nullptr)
        {
            GameLog::Error(ScriptingStringNew((std::string("PitchLocationTable: missing asset ") + names[i]).c_str()));
            return false;
        }
        std::string error;
        if (!PitchPathText::Parse(reinterpret_cast<const char*>(bytes->Begin()), static_cast<size_t>(bytes->Length()), sets[i], error))
        {
            GameLog::Error(ScriptingStringNew((std::string("PitchLocationTable: ") + names[i] + ", " + error).c_str()));
            return false;
        }
    }
    return true;
}

void PitchLocationTable::Clear()
{
    ScriptListClear(m_SetA);
    ScriptListClear(m_SetB);
}

bool PitchLocationTable::TryGet(int32_t id, bool useSetB, PitchLocationRecord*& record)
{
    ScriptingListOf<PitchLocationRecord*>* set = useSetB ? m_SetB : m_SetA;
    const int32_t count = ScriptListCount(set);
    for (int32_t i = 0; i < count; ++i)
    {
        PitchLocationRecord* candidate = ScriptListGet(set, i);
        if (candidate->m_Id == id)
        {
            record = candidate;
            return true;
        }
    }
    record = nullptr;
    return false;
}

PitchLocationRecord* PitchLocationTable::GetRecord(int32_t id, bool useSetB)
{
    PitchLocationRecord* record = nullptr;
    if (TryGet(id, useSetB, record))
        return record;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = CountsText();
    args->Begin()[1] = ScriptingStringNew(useSetB ? kAssetB : kAssetA);
    args->Begin()[2] = ScriptBox(id);
    GameLog::ErrorFormat(ScriptingStringNew("PitchLocationTable ({0}): no record {2} in {1}"), args);
    return nullptr;
}

ScriptingStringPtr PitchLocationTable::CountsText()
{
    const std::string text = "A " + std::to_string(ScriptListCount(m_SetA)) + ", B " + std::to_string(ScriptListCount(m_SetB));
    return ScriptingStringNew(text.c_str());
}

PitchLocationRecord* PitchLocationTable::Get(int32_t kind, int32_t table)
{
    if (s_Lookup != nullptr)
        return s_Lookup(kind, table);
    return get_Instance()->GetRecord(kind, table != 0);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::PitchLocationTable);
NUVEX_SCRIPT_CLASS(Game::PitchLocationTable, Game::Singleton<Game::PitchLocationTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchLocationTable");
NUVEX_SCRIPT_FIELD(Game::PitchLocationTable, m_SetA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitchLocationTable, m_SetB, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PitchLocationTable, Init);
NUVEX_SCRIPT_METHOD(Game::PitchLocationTable, Load);
NUVEX_SCRIPT_METHOD(Game::PitchLocationTable, Clear);
NUVEX_SCRIPT_METHOD(Game::PitchLocationTable, GetRecord);
NUVEX_SCRIPT_METHOD(Game::PitchLocationTable, CountsText);
