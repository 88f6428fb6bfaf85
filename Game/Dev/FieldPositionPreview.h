#pragma once
// FieldPositionPreview: a scene component for checking the base positions:
// on start it puts marker i on base position i (MatchRandom's
// GetBasePosition). A missing marker is a fault of the scene's set-up and
// raises a null reference. The three points only shape the editor's gizmo
// curve and do nothing at run time.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class FieldPositionPreview : public NuvexEngine::CodeBehaviour
{
public:
    ScriptingArrayOf<NuvexEngine::GameObject*>* markers;
    NuvexEngine::Vector3 gizmoStart;
    NuvexEngine::Vector3 gizmoMiddle;
    NuvexEngine::Vector3 gizmoEnd;

    void Start();
};
}  // namespace Game
