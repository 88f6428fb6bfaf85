#include "Game/Match/Actors/UmpireLookAt.h"

NUVEX_SCRIPT_CLASS(Game::UmpireLookAt, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UmpireLookAt");
NUVEX_SCRIPT_FIELD(Game::UmpireLookAt, m_Target);
