#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/GameLayer.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void PlayerOutfit::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerOutfit, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfit");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Owner, kScriptingFieldPrivate);
