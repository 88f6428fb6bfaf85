#pragma once
// WinLossRecord: a wins, losses and draws counter.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class WinLossRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Wins)
    NUVEX_MATCH_PROPERTY(int32_t, Losses)
    NUVEX_MATCH_PROPERTY(int32_t, Draws)

    void Construct();
    void Set(int32_t wins, int32_t losses, int32_t draws);
    int32_t get_Games() { return m_Wins + m_Losses + m_Draws; }
    int32_t get_Decided() { return m_Wins + m_Losses; }
    // A difference of 1 or more counts a win, 0 a draw, below 0 a loss.
    void AddResult(int32_t runDifference);
};
}  // namespace Game
