#pragma once
// LeagueModeState: the league mode's state, as far as the login needs it:
// the mode the server reports (0 none, 2 entered). Modes 1 and 2 set game
// option 42 to 1. The league's set-up, season and load steps join with the
// league family. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class LeagueModeState : public Singleton<LeagueModeState>
{
public:
    static constexpr int32_t kLeagueOption = 42;

    int32_t m_Mode;

    void SetMode(int32_t mode);
    int32_t get_Mode() { return m_Mode; }
};
}  // namespace Game
