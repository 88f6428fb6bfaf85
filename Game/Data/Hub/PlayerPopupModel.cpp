#include "Game/Data/Hub/PlayerPopupModel.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void PlayerPopupResult::Construct()
{
    ScriptingObject::Construct();
    m_Kind = kNone;
}

void PlayerPopupResult::Reset()
{
    m_Kind = kNone;
    m_ValueB = 0;
    m_ValueC = 0;
}

ScriptingStringPtr PlayerPopupResult::Describe(PlayerRecord* player)
{
    if (player == nullptr)
        return nullptr;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(5);
    args->Begin()[0] = ScriptBox(player->get_BackNumber() % 100);
    args->Begin()[1] = player->get_Name();
    args->Begin()[2] = LocalizedText::GetSubAbilityName(m_Kind);
    args->Begin()[3] = ScriptBox(m_ValueB);
    args->Begin()[4] = ScriptBox(m_ValueC);
    return LocalizedText::Format(kTextId, args);
}

void PlayerPopupModel::Construct()
{
    ScriptingObject::Construct();
    m_ShowExtra = true;
    m_Result = ScriptNew<PlayerPopupResult>();
}

bool PlayerPopupModel::HasProgress()
{
    return m_Player != nullptr && m_Player->get_Progress() != nullptr;
}

PlayerPopupModel* PlayerPopupModel::GetOpen()
{
    if (PlayerPopupModel* open = ScriptAs<PlayerPopupModel>(GameUi().GetScreenModel(kScreenSlot)))
        return open;
    return ScriptNew<PlayerPopupModel>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerPopupResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPopupResult");
NUVEX_SCRIPT_FIELD(Game::PlayerPopupResult, m_Kind);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupResult, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupResult, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupResult, m_ValueC);
NUVEX_SCRIPT_METHOD(Game::PlayerPopupResult, Reset);
NUVEX_SCRIPT_METHOD(Game::PlayerPopupResult, Describe);
NUVEX_SCRIPT_CLASS(Game::PlayerPopupModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPopupModel");
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_Owned);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_ShowExtra);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_Player);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_IconId);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_OnClose);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_Tab);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_RecordMode);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_CompareRecords);
NUVEX_SCRIPT_FIELD(Game::PlayerPopupModel, m_Result);
NUVEX_SCRIPT_METHOD(Game::PlayerPopupModel, HasProgress);
NUVEX_SCRIPT_METHOD(Game::PlayerPopupModel, GetOpen);
