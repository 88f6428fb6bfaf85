#include "Game/Presentation/BoneChain/AimBone.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void AimBone::Construct()
{
    ScriptingObject::Construct();
    maxAngle = kDefaultMaxAngle;
    children = ScriptListNew<AimChildBone*>(0);
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::BoneAxis, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoneAxis");

NUVEX_SCRIPT_CLASS(Game::AimChildBone, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AimChildBone", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::AimChildBone, initialLocalRotation);
NUVEX_SCRIPT_FIELD(Game::AimChildBone, lastRotation);
NUVEX_SCRIPT_FIELD(Game::AimChildBone, bone);
NUVEX_SCRIPT_FIELD(Game::AimChildBone, restorePose);
NUVEX_SCRIPT_METHOD(Game::AimChildBone, SetInitialLocalRotation);
NUVEX_SCRIPT_METHOD(Game::AimChildBone, GetInitialLocalRotation);
NUVEX_SCRIPT_METHOD(Game::AimChildBone, SetLastRotation);
NUVEX_SCRIPT_METHOD(Game::AimChildBone, GetLastRotation);
NUVEX_SCRIPT_LIST(Game::AimChildBone*);

NUVEX_SCRIPT_CLASS(Game::AimBone, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AimBone", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::AimBone, initialLocalRotation);
NUVEX_SCRIPT_FIELD(Game::AimBone, bone);
NUVEX_SCRIPT_FIELD(Game::AimBone, maxAngle);
NUVEX_SCRIPT_FIELD(Game::AimBone, upBias);
NUVEX_SCRIPT_FIELD(Game::AimBone, axis);
NUVEX_SCRIPT_FIELD(Game::AimBone, parentAxis);
NUVEX_SCRIPT_FIELD(Game::AimBone, restorePose);
NUVEX_SCRIPT_FIELD(Game::AimBone, children);
NUVEX_SCRIPT_METHOD(Game::AimBone, SetInitialLocalRotation);
NUVEX_SCRIPT_METHOD(Game::AimBone, GetInitialLocalRotation);
NUVEX_SCRIPT_LIST(Game::AimBone*);
