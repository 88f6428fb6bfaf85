#include "Game/Data/Players/PlayerAppearance.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerSideTables.h"

namespace Game
{
PlayerAppearance* PlayerAppearance::Create(PlayerRecord* record)
{
    if (record == nullptr || record->get_LookRow() == nullptr)
        return nullptr;
    ScriptingArrayOf<float>* source = ScriptNotNull(record->get_LookRow()->m_Values);
    PlayerAppearance* appearance = ScriptNew<PlayerAppearance>();
    appearance->m_InstanceId = record->get_InstanceId();
    appearance->m_PlayerId = record->get_Id();
    appearance->m_RowCode = record->get_RowCode();
    appearance->m_Position = record->get_Position();
    appearance->m_BackNumber = record->get_BackNumber();
    appearance->m_LookValues = ScriptNewArray<float>(source->Length());
    for (int32_t i = 0; i < source->Length(); ++i)
        (*appearance->m_LookValues)[i] = (*source)[i];
    return appearance;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerAppearance, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAppearance");
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_InstanceId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_RowCode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_Position, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_BackNumber, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAppearance, m_LookValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, Create);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_RowCode);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_Position);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_BackNumber);
NUVEX_SCRIPT_METHOD(Game::PlayerAppearance, get_LookValues);
