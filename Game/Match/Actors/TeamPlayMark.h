#pragma once
// TeamPlayMark: the small per-side record the match controller creates when
// it starts and a side clears when its play data is reset: a code (4 when
// clear), a point and a flag.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class TeamPlayMark : public ScriptingObject
{
public:
    static constexpr int32_t kDefaultCode = 4;

    int32_t m_Code;
    NuvexEngine::Vector3 m_Point;
    bool m_Flag;

    // Code 4, the origin, flag false.
    void Construct();
    // Back to the constructor's values.
    void Reset();
};
}  // namespace Game
