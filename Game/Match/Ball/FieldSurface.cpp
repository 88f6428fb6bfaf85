#include "Game/Match/Ball/FieldSurface.h"

NUVEX_SCRIPT_CLASS(Game::FieldSurface, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldSurface");
NUVEX_SCRIPT_FIELD(Game::FieldSurface, m_Kind);
NUVEX_SCRIPT_FIELD(Game::FieldSurface, m_Value);
NUVEX_SCRIPT_METHOD(Game::FieldSurface, get_Kind);
NUVEX_SCRIPT_METHOD(Game::FieldSurface, get_Value);
