#include "Game/Missions/MissionResultModel.h"
#include "Game/Data/ItemEntry.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MissionResultSection::Construct()
{
    ScriptingObject::Construct();
    Clear();
}

void MissionResultSection::Clear()
{
    m_CaptionId = 0;
    m_TextId = 0;
    m_Text = nullptr;
    m_DisplayMode = 0;
    m_DisplayValue1 = 0;
    m_DisplayValue2 = 0;
    m_Value0 = 0;
    m_Value1 = 0;
    m_Value2 = 0;
    m_Value3 = 0;
    m_Value4 = 0;
    m_Item = nullptr;
    m_Prepared = false;
}

void MissionResultSection::SetValues(int32_t value0, int64_t value1, int64_t value2, int32_t value3, int32_t value4)
{
    m_Value0 = value0;
    m_Value1 = value1;
    m_Value2 = value2;
    m_Value3 = value3;
    m_Value4 = value4;
}

void MissionResultModel::Construct()
{
    ScriptingObject::Construct();
    m_First = ScriptNew<MissionResultSection>();
    m_Second = ScriptNew<MissionResultSection>();
    m_Third = ScriptNew<MissionResultSection>();
    m_Value1 = 0;
    m_Value2 = 0;
    m_OpenFlag = 0;
    m_Item = nullptr;
}

void MissionResultModel::Reset()
{
    m_First->Clear();
    m_Second->Clear();
    m_Third->Clear();
    m_Value1 = 0;
    m_Value2 = 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionResultSection, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionResultSection");
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_CaptionId);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_TextId);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Text);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_DisplayMode);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_DisplayValue1);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_DisplayValue2);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Value0);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Value1);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Value2);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Value3);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Value4);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Item);
NUVEX_SCRIPT_FIELD(Game::MissionResultSection, m_Prepared);
NUVEX_SCRIPT_METHOD(Game::MissionResultSection, Clear);
NUVEX_SCRIPT_METHOD(Game::MissionResultSection, SetValues);
NUVEX_SCRIPT_METHOD(Game::MissionResultSection, Prepare);
NUVEX_SCRIPT_METHOD(Game::MissionResultSection, SetItem);
NUVEX_SCRIPT_CLASS(Game::MissionResultModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionResultModel");
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_First);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_Second);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_Third);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_Value1);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_Value2);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_OpenFlag);
NUVEX_SCRIPT_FIELD(Game::MissionResultModel, m_Item);
NUVEX_SCRIPT_METHOD(Game::MissionResultModel, Reset);
NUVEX_SCRIPT_METHOD(Game::MissionResultModel, DeriveItem);
