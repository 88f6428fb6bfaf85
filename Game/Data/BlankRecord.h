#pragma once
// BlankRecord: a record that only carries fields: five 64-bit values, a
// code (-1 for none) and a value, all set by whoever fills it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BlankRecord : public ScriptingObject
{
public:
    int64_t m_A;
    int64_t m_B;
    int64_t m_C;
    int64_t m_D;
    int64_t m_E;
    int32_t m_Code;
    int32_t m_Value;

    // The 64-bit values and the value 0, the code -1.
    void Construct();
};
}  // namespace Game
