#include "Game/Dev/FieldPositionPreview.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void FieldPositionPreview::Start()
{
    if (markers == nullptr)
        return;
    for (int32_t i = 0; i < markers->Length(); ++i)
        ScriptNotNull((*markers)[i])->get_transform()->set_position(MatchRandom::GetBasePosition(i));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldPositionPreview, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldPositionPreview");
NUVEX_SCRIPT_FIELD(Game::FieldPositionPreview, markers);
NUVEX_SCRIPT_FIELD(Game::FieldPositionPreview, gizmoStart);
NUVEX_SCRIPT_FIELD(Game::FieldPositionPreview, gizmoMiddle);
NUVEX_SCRIPT_FIELD(Game::FieldPositionPreview, gizmoEnd);
NUVEX_SCRIPT_METHOD(Game::FieldPositionPreview, Start);
