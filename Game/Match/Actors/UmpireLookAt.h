#pragma once
// UmpireLookAt: the component an umpire's model gets to follow the ball: it
// keeps the world point the umpire looks at, which the umpire feeds every
// fixed step while the component is enabled (the crew enables it on the base
// umpires during a play). What the model's head does with the point belongs
// to the model's own scripts.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class UmpireLookAt : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::Vector3 m_Target;

    NuvexEngine::Vector3 get_Target() { return m_Target; }
    void set_Target(NuvexEngine::Vector3 target) { m_Target = target; }
};
}  // namespace Game
