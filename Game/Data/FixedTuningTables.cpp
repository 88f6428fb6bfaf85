#include "Game/Data/FixedTuningTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ScriptingStringPtr FixedTuningDescribe(const char* name, int32_t length, const char* unit)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(length);
    args->Begin()[2] = ScriptingStringNew(unit);
    return ScriptStringFormat("{0} ({1} {2})", args);
}

void FixedTuningLog(bool error, const char* format, ScriptingStringPtr description, int32_t first, int32_t second = -1)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(second >= 0 ? 3 : 2);
    args->Begin()[0] = description;
    args->Begin()[1] = ScriptBox(first);
    if (second >= 0)
        args->Begin()[2] = ScriptBox(second);
    if (error)
        GameLog::ErrorFormat(ScriptingStringNew(format), args);
    else
        GameLog::WarningFormat(ScriptingStringNew(format), args);
}
}  // namespace

void ActorTuning::Construct()
{
    Singleton<ActorTuning>::Construct();
    m_Values = ScriptNewArray<float>(kCount);
}

ScriptingStringPtr ActorTuning::Describe() { return FixedTuningDescribe(kAssetName, m_Values->Length(), "values"); }

bool ActorTuning::Load() { return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName)); }

void ActorTuning::Unload()
{
    for (float* value = m_Values->Begin(); value != m_Values->End(); ++value)
        *value = 0.0f;
}

bool ActorTuning::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease row;
    // Only the first line holds values, one per column.
    if (reader->ReadRowInto(*row))
    {
        for (int32_t i = 0; i < row->Count(); ++i)
            if (!Set(i, DataColumns::Single(row.get(), i)))
                FixedTuningLog(false, "{0}: value {1} is past the table", Describe(), i);
    }
    reader->Close();
    return true;
}

bool ActorTuning::Set(int32_t index, float value)
{
    if (index < 0 || index >= m_Values->Length())
        return false;
    (*m_Values)[index] = value;
    return true;
}

float ActorTuning::Get(int32_t index)
{
    ActorTuning* table = get_Instance();
    if (index >= table->m_Values->Length())
    {
        FixedTuningLog(true, "{0}: no value {1}", table->Describe(), index);
        return 0.0f;
    }
    return (*table->m_Values)[index];
}

void FieldTuningTable::Construct()
{
    Singleton<FieldTuningTable>::Construct();
    m_Values = ScriptNewArray<ScriptingArrayOf<float>*>(kVariantCount);
    for (int32_t v = 0; v < kVariantCount; ++v)
        (*m_Values)[v] = ScriptNewArray<float>(kParameterCount);
}

ScriptingStringPtr FieldTuningTable::Describe() { return FixedTuningDescribe(kAssetName, m_Values->Length(), "variants"); }

bool FieldTuningTable::Load() { return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName)); }

void FieldTuningTable::Unload()
{
    for (int32_t v = 0; v < kVariantCount; ++v)
        for (float* value = (*m_Values)[v]->Begin(); value != (*m_Values)[v]->End(); ++value)
            *value = 0.0f;
}

bool FieldTuningTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    int32_t parameter = 0;
    return DataTables::LoadRows(label, assetName, [this, &parameter](TableRow* row) {
        for (int32_t variant = 0; variant < kVariantCount; ++variant)
            if (!Set(parameter, variant, DataColumns::Single(row, variant)))
                FixedTuningLog(false, "{0}: parameter {1} is past the table", Describe(), parameter);
        ++parameter;
    });
}

bool FieldTuningTable::Set(int32_t parameter, int32_t variant, float value)
{
    if (parameter >= kParameterCount)
        return false;
    (*ScriptNotNull((*m_Values)[variant]))[parameter] = value;
    return true;
}

float FieldTuningVariant::Get(int32_t parameter)
{
    FieldTuningTable* table = FieldTuningTable::get_Instance();
    if (parameter >= FieldTuningTable::kParameterCount)
    {
        FixedTuningLog(true, "{0}: variant {1} has no parameter {2}", table->Describe(), s_Current, parameter);
        return 0.0f;
    }
    return (*ScriptNotNull((*table->m_Values)[s_Current]))[parameter];
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::ActorTuning);
NUVEX_SCRIPT_CLASS(Game::ActorTuning, Game::Singleton<Game::ActorTuning>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ActorTuning");
NUVEX_SCRIPT_IMPLEMENTS(Game::ActorTuning, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ActorTuning, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ActorTuning, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ActorTuning, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ActorTuning, Unload);
NUVEX_SCRIPT_METHOD(Game::ActorTuning, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::ActorTuning, Set);
NUVEX_SCRIPT_METHOD(Game::ActorTuning, Get);
NUVEX_GAME_SINGLETON(Game::FieldTuningTable);
NUVEX_SCRIPT_CLASS(Game::FieldTuningTable, Game::Singleton<Game::FieldTuningTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldTuningTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::FieldTuningTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::FieldTuningTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FieldTuningTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FieldTuningTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FieldTuningTable, Unload);
NUVEX_SCRIPT_METHOD(Game::FieldTuningTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::FieldTuningTable, Set);
NUVEX_SCRIPT_CLASS(Game::FieldTuningVariant, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldTuningVariant");
NUVEX_SCRIPT_STATIC_FIELD(Game::FieldTuningVariant, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FieldTuningVariant, Select);
NUVEX_SCRIPT_METHOD(Game::FieldTuningVariant, Get);
