#pragma once
// SeasonFinishReply: what the server answers when a season is finished: two
// values the season's end screens show.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonFinishReply : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;
};
}  // namespace Game
