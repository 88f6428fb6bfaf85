#include "Game/Data/FieldPointSettings.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void FieldPointSettings::Construct()
{
    CodeBehaviour::Construct();
    amount = 15.0f;
    point = NuvexEngine::Vector3(0.0f, 0.23f, 18.44f);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldPointSettings, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldPointSettings");
NUVEX_SCRIPT_FIELD(Game::FieldPointSettings, amount);
NUVEX_SCRIPT_FIELD(Game::FieldPointSettings, point);
