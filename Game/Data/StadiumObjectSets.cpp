#include "Game/Data/StadiumObjectSets.h"
#include "Game/Core/GameLog.h"
#include "Game/Core/GameOptions.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Object.h"

namespace
{
ScriptingStringPtr StadiumObjectSetsDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}

NuvexEngine::Color32 StadiumObjectSetsColor(Game::TableRow* row, int32_t first)
{
    const uint8_t r = Game::DataColumns::Byte(row, first);
    const uint8_t g = Game::DataColumns::Byte(row, first + 1);
    const uint8_t b = Game::DataColumns::Byte(row, first + 2);
    const uint8_t a = Game::DataColumns::Byte(row, first + 3);
    return NuvexEngine::Color32(r, g, b, a);
}

// An integer column read as a flag that is set only by the value 1.
bool StadiumObjectSetsIsOne(Game::TableRow* row, int32_t index)
{
    return Game::DataColumns::Int32(row, index) == 1;
}

Game::StadiumObjectSetRow* StadiumObjectSetsReadRow(Game::TableRow* row)
{
    using namespace Game::DataColumns;
    Game::StadiumObjectSetRow* set = ScriptNew<Game::StadiumObjectSetRow>();
    set->m_StadiumId = Int32(row, 0);
    set->m_Variant = Int32(row, 1);
    set->m_ConditionA = Int32(row, 2);
    set->m_ConditionB = Int32(row, 3);
    for (int32_t j = 0; j < Game::StadiumObjectSetRow::kEntryCount; ++j)
    {
        const int32_t b = 4 + 14 * j;
        Game::StadiumObjectEntry* entry = set->m_Entries->Begin()[j];
        entry->m_Name = Text(row, b);
        entry->m_Color = StadiumObjectSetsColor(row, b + 1);
        entry->m_Level = Single(row, b + 5);
        entry->m_Shown = StadiumObjectSetsIsOne(row, b + 6);
        entry->m_ShadowMode = Int32(row, b + 7);
        entry->m_Color2 = StadiumObjectSetsColor(row, b + 8);
        entry->m_Flag2 = StadiumObjectSetsIsOne(row, b + 12);
        entry->m_Value2 = Int32(row, b + 13);
    }
    return set;
}
}  // namespace

namespace Game
{
// StadiumObjectEntry and StadiumObjectSetRow

void StadiumObjectEntry::Construct()
{
    ScriptingObject::Construct();
    m_Name = ScriptingStringNew("");
}

void StadiumObjectEntry::CopyFrom(StadiumObjectEntry* source)
{
    ScriptNotNull(source);
    m_Name = source->m_Name;
    m_Color = source->m_Color;
    m_Level = source->m_Level;
    m_Shown = source->m_Shown;
    m_ShadowMode = source->m_ShadowMode;
    m_Color2 = source->m_Color2;
    m_Flag2 = source->m_Flag2;
    m_Value2 = source->m_Value2;
}

void StadiumObjectSetRow::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptNewArray<StadiumObjectEntry*>(kEntryCount);
    for (int32_t j = 0; j < kEntryCount; ++j)
        m_Entries->Begin()[j] = ScriptNew<StadiumObjectEntry>();
}

void StadiumObjectSetRow::CopyFrom(StadiumObjectSetRow* source, bool withKeys)
{
    ScriptNotNull(source);
    if (withKeys)
    {
        m_StadiumId = source->m_StadiumId;
        m_Variant = source->m_Variant;
        m_ConditionA = source->m_ConditionA;
        m_ConditionB = source->m_ConditionB;
    }
    for (int32_t j = 0; j < kEntryCount; ++j)
        ScriptNotNull((*m_Entries)[j])->CopyFrom((*source->m_Entries)[j]);
}

void StadiumObjectSetRow::SetEntry(int32_t index, StadiumObjectEntry* source)
{
    ScriptNotNull((*m_Entries)[index])->CopyFrom(source);
}

// StadiumObjectSetTable

void StadiumObjectSetTable::Construct()
{
    Singleton<StadiumObjectSetTable>::Construct();
    m_Rows = ScriptListNew<StadiumObjectSetRow*>(0);
}

ScriptingStringPtr StadiumObjectSetTable::Describe()
{
    return StadiumObjectSetsDescribe("StadiumObjectSetTable ({0} rows)", m_Rows->m_Size);
}

bool StadiumObjectSetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void StadiumObjectSetTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool StadiumObjectSetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) { ScriptListAdd(m_Rows, StadiumObjectSetsReadRow(row)); });
}

StadiumObjectSetRow* StadiumObjectSetTable::Find(int32_t stadiumId, int32_t variant, int32_t conditionA, int32_t conditionB)
{
    StadiumObjectSetTable* table = get_Instance();
    ScriptingListOf<StadiumObjectSetRow*>* rows = table->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        StadiumObjectSetRow* row = rows->m_Items->Begin()[i];
        if (row->m_StadiumId == stadiumId && row->m_Variant == variant && row->m_ConditionA == conditionA && row->m_ConditionB == conditionB)
            return row;
    }
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(stadiumId);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no object set for stadium {1}"), args);
    return nullptr;
}

ScriptingListOf<StadiumObjectSetRow*>* StadiumObjectSetTable::GetAll()
{
    return get_Instance()->m_Rows;
}

// StadiumObjectSetApplier

IStadiumEnvironment* StadiumObjectSetApplier::Environment()
{
    IStadiumEnvironment* environment = m_Environment != nullptr ? dynamic_cast<IStadiumEnvironment*>(m_Environment) : nullptr;
    return ScriptNotNull(environment);
}

void StadiumObjectSetApplier::SetRowAndApply(int32_t index, StadiumObjectSetRow* row)
{
    m_Row = row;
    Apply(index);
}

void StadiumObjectSetApplier::Apply(int32_t index)
{
    if (m_Row == nullptr)
        return;
    if ((*m_Row->m_Entries)[index] == nullptr)
        return;
    const int32_t quality = GameOptions::GetInt(GameOptions::kQualityLevel);
    if (quality >= 0 && quality <= 2)
        ApplyEntry(index);
}

void StadiumObjectSetApplier::ApplyEntry(int32_t index)
{
    StadiumObjectEntry* entry = ScriptNotNull((*ScriptNotNull(m_Row)->m_Entries)[index]);
    IStadiumEnvironment* environment = Environment();
    NuvexEngine::GameObject* object = environment->FindObject(entry->m_Name);
    if (NuvexEngine::Object::op_Equality(object, nullptr))
        return;
    object->SetActive(entry->m_Shown);
    if (!entry->m_Shown)
        return;
    NuvexEngine::Object* renderer = environment->GetRenderer(object);
    if (NuvexEngine::Object::op_Inequality(renderer, nullptr))
    {
        ScriptingArrayOf<NuvexEngine::Object*>* materials = environment->GetMaterialArray(renderer);
        if (materials != nullptr)
        {
            const NuvexEngine::Color color = entry->m_Color;
            ScriptingStringPtr colorProperty = ScriptingStringNew(kColorProperty);
            ScriptingStringPtr levelProperty = ScriptingStringNew(kLevelProperty);
            for (int32_t i = 0; i < materials->Length(); ++i)
            {
                NuvexEngine::Object* material = materials->Begin()[i];
                if (NuvexEngine::Object::op_Equality(material, nullptr))
                    continue;
                environment->SetColor(material, colorProperty, color);
                environment->SetFloat(material, levelProperty, entry->m_Level);
            }
            environment->SetMaterialArray(renderer, materials);
        }
    }
    NuvexEngine::Object* lights = environment->get_Lights();
    if (NuvexEngine::Object::op_Inequality(lights, nullptr))
        environment->SetShadows(lights, kShadowLightGroup, entry->m_ShadowMode);
}

// StadiumPresetTable

void StadiumPresetTable::Construct()
{
    Singleton<StadiumPresetTable>::Construct();
    m_Rows = ScriptListNew<StadiumPresetRow*>(0);
}

ScriptingStringPtr StadiumPresetTable::Describe()
{
    return StadiumObjectSetsDescribe("StadiumPresetTable ({0} rows)", m_Rows->m_Size);
}

bool StadiumPresetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void StadiumPresetTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool StadiumPresetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        StadiumPresetRow* preset = ScriptNew<StadiumPresetRow>();
        preset->m_StadiumId = DataColumns::Int32(row, 0);
        preset->m_Variant = DataColumns::Int32(row, 1);
        ScriptListAdd(m_Rows, preset);
    });
}

ScriptingListOf<StadiumPresetRow*>* StadiumPresetTable::FindAll(int32_t stadiumId, int32_t variant)
{
    ScriptingListOf<StadiumPresetRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<StadiumPresetRow*>* found = ScriptListNew<StadiumPresetRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (StadiumPresetRow* row = rows->m_Items->Begin()[i]; row->m_StadiumId == stadiumId && row->m_Variant == variant)
            ScriptListAdd(found, row);
    return found;
}

ScriptingListOf<StadiumPresetRow*>* StadiumPresetTable::GetAll()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

#define NUVEX_GAME_STADIUM_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(T, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile); \
    NUVEX_SCRIPT_METHOD(T, GetAll)

NUVEX_SCRIPT_CLASS(Game::StadiumObjectEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumObjectEntry");
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Name);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Color);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Level);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Shown);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_ShadowMode);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Color2);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Flag2);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectEntry, m_Value2);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectEntry, CopyFrom);

NUVEX_SCRIPT_CLASS(Game::StadiumObjectSetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumObjectSetRow");
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetRow, m_StadiumId);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetRow, m_Variant);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetRow, m_ConditionA);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetRow, m_ConditionB);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetRow, m_Entries);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetRow, CopyFrom);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetRow, SetEntry);
NUVEX_SCRIPT_LIST(Game::StadiumObjectSetRow*);
NUVEX_GAME_STADIUM_TABLE(Game::StadiumObjectSetTable, "StadiumObjectSetTable");
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetTable, Find);

NUVEX_SCRIPT_INTERFACE(Game::IStadiumEnvironment, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IStadiumEnvironment");
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "FindObject", &Game::IStadiumEnvironment::FindObject, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "get_Lights", &Game::IStadiumEnvironment::get_Lights, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "SetShadows", &Game::IStadiumEnvironment::SetShadows, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "GetRenderer", &Game::IStadiumEnvironment::GetRenderer, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "GetMaterialArray", &Game::IStadiumEnvironment::GetMaterialArray,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "SetMaterialArray", &Game::IStadiumEnvironment::SetMaterialArray,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "SetColor", &Game::IStadiumEnvironment::SetColor, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IStadiumEnvironment, "SetFloat", &Game::IStadiumEnvironment::SetFloat, kScriptingMethodVirtual | kScriptingMethodAbstract);

NUVEX_SCRIPT_CLASS(Game::StadiumObjectSetApplier, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumObjectSetApplier");
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetApplier, m_Environment, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StadiumObjectSetApplier, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, set_Environment);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, get_Environment);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, set_Row);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, get_Row);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, SetRowAndApply);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, Apply);
NUVEX_SCRIPT_METHOD(Game::StadiumObjectSetApplier, ApplyEntry);

NUVEX_SCRIPT_CLASS(Game::StadiumPresetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumPresetRow");
NUVEX_SCRIPT_FIELD(Game::StadiumPresetRow, m_StadiumId);
NUVEX_SCRIPT_FIELD(Game::StadiumPresetRow, m_Variant);
NUVEX_SCRIPT_LIST(Game::StadiumPresetRow*);
NUVEX_GAME_STADIUM_TABLE(Game::StadiumPresetTable, "StadiumPresetTable");
NUVEX_SCRIPT_METHOD(Game::StadiumPresetTable, FindAll);

#undef NUVEX_GAME_STADIUM_TABLE
