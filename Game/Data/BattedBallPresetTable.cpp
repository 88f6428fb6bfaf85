#include "Game/Data/BattedBallPresetTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void BattedBallPreset::Construct(float launchAngle, float direction, float speed)
{
    m_LaunchAngle = launchAngle;
    m_Direction = direction;
    m_Speed = speed;
}

void BattedBallPresetTable::Construct()
{
    Singleton<BattedBallPresetTable>::Construct();
    m_Groups = ScriptNewArray<ScriptingListOf<BattedBallPreset*>*>(kGroupCount);
    for (int32_t i = 0; i < kGroupCount; ++i)
        (*m_Groups)[i] = ScriptListNew<BattedBallPreset*>(0);
}

ScriptingStringPtr BattedBallPresetTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptBox(kGroupCount);
    args->Begin()[1] = ScriptBox((*m_Groups)[0]->m_Size);
    args->Begin()[2] = ScriptBox((*m_Groups)[1]->m_Size);
    return ScriptStringFormat("BattedBallPresetTable ({0} groups: {1}, {2} rows)", args);
}

bool BattedBallPresetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BattedBallPresetTable::Unload()
{
    for (int32_t i = 0; i < kGroupCount; ++i)
        ScriptListClear((*m_Groups)[i]);
}

bool BattedBallPresetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        const int32_t group = Int32(columns, 0);
        BattedBallPreset* preset = ScriptNew<BattedBallPreset>();
        preset->m_LaunchAngle = Single(columns, 1);
        preset->m_Direction = Single(columns, 2);
        preset->m_Speed = Single(columns, 3);
        Add(group, preset);
    });
}

bool BattedBallPresetTable::Add(int32_t group, BattedBallPreset* preset)
{
    if (group < 0 || group >= kGroupCount)
        return false;
    ScriptListAdd((*m_Groups)[group], preset);
    return true;
}

BattedBallPreset* BattedBallPresetTable::PickRandom(int32_t group)
{
    ScriptingListOf<BattedBallPreset*>* presets = GetGroup(group);
    if (presets == nullptr)
        DataTables::LogMissing(get_Instance(), group);
    BattedBallPreset* preset = presets != nullptr ? DataTables::RandomRow(presets) : nullptr;
    if (preset != nullptr)
        return preset;
    preset = ScriptNew<BattedBallPreset>();
    preset->Construct(0.0f, 0.0f, kDefaultSpeed);
    return preset;
}

ScriptingListOf<BattedBallPreset*>* BattedBallPresetTable::GetGroup(int32_t group)
{
    return group >= 0 && group < kGroupCount ? (*get_Instance()->m_Groups)[group] : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BattedBallPreset, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallPreset");
NUVEX_SCRIPT_FIELD(Game::BattedBallPreset, m_LaunchAngle);
NUVEX_SCRIPT_FIELD(Game::BattedBallPreset, m_Direction);
NUVEX_SCRIPT_FIELD(Game::BattedBallPreset, m_Speed);
NUVEX_SCRIPT_METHOD_AS(Game::BattedBallPreset, ".ctor",
                       static_cast<void (Game::BattedBallPreset::*)(float, float, float)>(&Game::BattedBallPreset::Construct));
NUVEX_SCRIPT_LIST(Game::BattedBallPreset*);
NUVEX_GAME_SINGLETON(Game::BattedBallPresetTable);
NUVEX_SCRIPT_CLASS(Game::BattedBallPresetTable, Game::Singleton<Game::BattedBallPresetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "BattedBallPresetTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::BattedBallPresetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::BattedBallPresetTable, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BattedBallPresetTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BattedBallPresetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BattedBallPresetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::BattedBallPresetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::BattedBallPresetTable, Clear);
NUVEX_SCRIPT_METHOD(Game::BattedBallPresetTable, Add);
NUVEX_SCRIPT_METHOD(Game::BattedBallPresetTable, PickRandom);
NUVEX_SCRIPT_METHOD(Game::BattedBallPresetTable, GetGroup);
