#pragma once
// PlayerRecord: the owned player. Only what a match description reads of it
// so far: the pitcher slot that picks a side's starting pitcher.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord : public ScriptingObject
{
public:
    int32_t m_PitcherSlot;

    void Construct()
    {
        ScriptingObject::Construct();
        m_PitcherSlot = -1;
    }
    int32_t get_PitcherSlot() { return m_PitcherSlot; }
    void set_PitcherSlot(int32_t value) { m_PitcherSlot = value; }
};
}  // namespace Game
