#pragma once
// FieldSurface: the component on a collider of the field that tells the
// ball what it struck. Kind classifies the surface (5 ground, 6 a marked
// surface; kinds 3 and 4 take more of a rolling ball's momentum); Value is
// a number of the surface the flight code reports with the landing. Both
// are scene data.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class FieldSurface : public NuvexEngine::CodeBehaviour
{
public:
    int32_t m_Kind;
    int32_t m_Value;

    int32_t get_Kind() { return m_Kind; }
    int32_t get_Value() { return m_Value; }
};
}  // namespace Game
