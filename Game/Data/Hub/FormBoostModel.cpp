#include "Game/Data/Hub/FormBoostModel.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void PlayerCellOptions::Reset()
{
    m_ServerValue = 0;
    m_ShowMark = false;
    m_ShowDetail = false;
}

void FormBoostModel::Construct()
{
    ScriptingObject::Construct();
    m_Selection = ScriptListNew<PlayerRecord*>(0);
    m_CellOptions = ScriptNew<PlayerCellOptions>();
    m_Target = kNoForm;
    m_SlotForm = kNoForm;
    m_Owned = -1;
    m_ItemId = -1;
}

void FormBoostModel::Reset()
{
    m_Store = nullptr;
    ClearSelection();
    m_OnClose = nullptr;
    m_Target = kNoForm;
    m_SlotForm = kNoForm;
    m_Owned = -1;
    m_ItemId = -1;
    m_CellOptions->Reset();
}

void FormBoostModel::ClearSelection()
{
    if (m_Selection != nullptr)
        ScriptListClear(m_Selection);
}

FormBoostModel* FormBoostModel::GetOpen()
{
    if (FormBoostModel* open = ScriptAs<FormBoostModel>(GameUi().GetScreenModel(kScreenSlot)))
        return open;
    return ScriptNew<FormBoostModel>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FormBoostConfirm, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormBoostConfirm");
NUVEX_SCRIPT_METHOD(Game::FormBoostConfirm, Invoke);
NUVEX_SCRIPT_CLASS(Game::PlayerCellOptions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerCellOptions");
NUVEX_SCRIPT_FIELD(Game::PlayerCellOptions, m_ServerValue);
NUVEX_SCRIPT_FIELD(Game::PlayerCellOptions, m_ShowMark);
NUVEX_SCRIPT_FIELD(Game::PlayerCellOptions, m_ShowDetail);
NUVEX_SCRIPT_METHOD(Game::PlayerCellOptions, Reset);
NUVEX_SCRIPT_CLASS(Game::FormBoostModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormBoostModel");
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_Store);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_Selection);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_Target);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_SlotForm);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_Owned);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_OnClose);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_CellOptions);
NUVEX_SCRIPT_FIELD(Game::FormBoostModel, m_OnConfirm);
NUVEX_SCRIPT_METHOD(Game::FormBoostModel, Reset);
NUVEX_SCRIPT_METHOD(Game::FormBoostModel, ClearSelection);
NUVEX_SCRIPT_METHOD(Game::FormBoostModel, GetOpen);
