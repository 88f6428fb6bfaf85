#include "Game/Data/Players/PlayerRecord.h"

NUVEX_SCRIPT_CLASS(Game::PlayerRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerRecord");
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PitcherSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PitcherSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_PitcherSlot);
