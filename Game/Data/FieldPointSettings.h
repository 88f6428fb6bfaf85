#pragma once
// FieldPointSettings: scene data of an amount and a point on the field; its
// readers decide what they mean. The default point is 18.44 m out from home
// plate on the line to the pitcher's plate, 0.23 m up.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FieldPointSettings : public NuvexEngine::CodeBehaviour
{
public:
    float amount;                  // 15 by default
    NuvexEngine::Vector3 point;    // (0, 0.23, 18.44) by default

    void Construct();
};
}  // namespace Game
