#pragma once
// The text names of the field-position enumeration (1 to 9 the fielders,
// 10 the batter, 11 to 13 the runners, 14 to 19 the further figures, 21 the
// locked place): player models are named by them. A value without a member
// is named by its decimal text.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
ScriptingStringPtr FieldPositionName(int32_t position);
}  // namespace Game
