#include "Game/Data/Players/PlayerForm.h"

namespace
{
Game::PlayerFormRowLookup g_PlayerFormRowLookup = nullptr;
}  // namespace

namespace Game
{
void SetPlayerFormRowLookup(PlayerFormRowLookup lookup)
{
    g_PlayerFormRowLookup = lookup;
}

void PlayerForm::Construct()
{
    ScriptingObject::Construct();
    m_Code = kInitialCode;
    m_Row = nullptr;
    m_Value = -1;
}

void PlayerForm::Apply(int32_t rowId, int32_t code, int32_t value)
{
    m_Row = rowId > 0 && g_PlayerFormRowLookup != nullptr ? g_PlayerFormRowLookup(rowId) : nullptr;
    m_Code = code;
    m_Value = value;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerForm, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerForm");
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Code, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_FormCode);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, SetCode);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Row);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Value);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, Apply);
