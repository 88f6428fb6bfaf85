#pragma once
// AtBatInfo: what the match shows about the current at-bat beyond the
// count; the other device's next-batter message sets whether the batter's
// extra line is shown.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AtBatInfo : public ScriptingObject
{
public:
    bool m_ShowExtra;
    bool get_ShowExtra() { return m_ShowExtra; }
    void set_ShowExtra(bool value) { m_ShowExtra = value; }
};
}  // namespace Game
