#include "Game/Core/ResultCode.h"
#include "Game/Core/GameScriptClass.h"

NUVEX_SCRIPT_STRUCT(Game::ResultCode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResultCode");
NUVEX_SCRIPT_FIELD(Game::ResultCode, m_Code);
NUVEX_SCRIPT_FIELD(Game::ResultCode, m_Detail);
