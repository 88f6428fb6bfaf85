#pragma once
// LeagueFinishReply: what the server answers when a league season is
// finished: two values the league's end screens show.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class LeagueFinishReply : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;
};
}  // namespace Game
