#include "Game/Data/Hub/PlayerPickData.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayerPickData::Construct()
{
    ScriptingObject::Construct();
    m_HeaderText = ScriptingStringNew("");
    m_FullText = ScriptingStringNew("");
    m_NoteText = ScriptingStringNew("");
    m_ShowCount = true;
    m_FilterByPosition = true;
    m_CountDown = true;
    m_Picked = ScriptListNew<PlayerRecord*>(0);
}

bool PlayerPickData::RemoveCandidate(int32_t instanceId)
{
    if (m_Candidates == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(m_Candidates); ++i)
    {
        PlayerRecord* candidate = ScriptListGet(m_Candidates, i);
        if (candidate != nullptr && candidate->get_InstanceId() == instanceId)
        {
            ScriptListRemoveAt(m_Candidates, i);
            return true;
        }
    }
    return false;
}

PlayerPickData* PlayerPickData::GetOpen()
{
    if (PlayerPickData* open = ScriptAs<PlayerPickData>(GameUi().GetScreenModel(kScreenSlot)))
        return open;
    return ScriptNew<PlayerPickData>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerPickData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPickData");
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_TitleTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_HeaderTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_FullTitleTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_FullTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_CountTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_EmptyTextId);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_MaxPicks);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_PositionOption);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_SortOption);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_HeaderText);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_FullText);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_NoteText);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_ShowCount);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_Descending);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_ReplaceWhenFull);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_FilterByPosition);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_DetailFlag);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_CountDown);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_Candidates);
NUVEX_SCRIPT_FIELD(Game::PlayerPickData, m_Picked);
NUVEX_SCRIPT_METHOD(Game::PlayerPickData, RemoveCandidate);
NUVEX_SCRIPT_METHOD(Game::PlayerPickData, GetOpen);
