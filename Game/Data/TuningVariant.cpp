#include "Game/Data/TuningVariant.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TuningVariantTable::Construct()
{
    Singleton<TuningVariantTable>::Construct();
    m_Values = ScriptNewArray<ScriptingArrayOf<float>*>(kVariantCount);
    for (int32_t v = 0; v < kVariantCount; ++v)
        (*m_Values)[v] = ScriptNewArray<float>(kParameterCount);
}

ScriptingStringPtr TuningVariantTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(kAssetName);
    args->Begin()[1] = ScriptBox(m_Values->Length());
    return ScriptStringFormat("{0} ({1} variants)", args);
}

void TuningVariantTable::Unload()
{
    for (int32_t v = 0; v < kVariantCount; ++v)
        for (float* value = (*m_Values)[v]->Begin(); value != (*m_Values)[v]->End(); ++value)
            *value = 0.0f;
}

bool TuningVariantTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool TuningVariantTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    int32_t index = 0;
    return DataTables::LoadRows(label, assetName, [this, &index](TableRow* row) {
        const float value0 = DataColumns::Single(row, 0);
        const float value1 = DataColumns::Single(row, 1);
        const float value2 = DataColumns::Single(row, 2);
        // A row past the parameters is refused and skipped.
        SetRow(index, value0, value1, value2);
        ++index;
    });
}

bool TuningVariantTable::SetRow(int32_t index, float value0, float value1, float value2)
{
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(kParameterCount))
        return false;
    (*(*m_Values)[0])[index] = value0;
    (*(*m_Values)[1])[index] = value1;
    for (int32_t v = 2; v < kVariantCount; ++v)
        (*(*m_Values)[v])[index] = value2;
    return true;
}

float TuningVariant::Get(int32_t index)
{
    if (index >= TuningVariantTable::kParameterCount)
        return 0.0f;
    TuningVariantTable* table = TuningVariantTable::get_Instance();
    return (*ScriptNotNull((*table->m_Values)[s_Current]))[index];
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::TuningVariantTable);
NUVEX_SCRIPT_CLASS(Game::TuningVariantTable, Game::Singleton<Game::TuningVariantTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TuningVariantTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TuningVariantTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TuningVariantTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningVariantTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningVariantTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningVariantTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TuningVariantTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::TuningVariantTable, SetRow);
NUVEX_SCRIPT_CLASS(Game::TuningVariant, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TuningVariant");
NUVEX_SCRIPT_STATIC_FIELD(Game::TuningVariant, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TuningVariant, Select);
NUVEX_SCRIPT_METHOD(Game::TuningVariant, Get);
