#include "Game/Match/Actors/FieldPositionName.h"
#include <string>
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// By value; an empty entry has no member.
constexpr const char* kFieldPositionNames[] = {"",        "Pitcher",     "Catcher",     "FirstBase",   "SecondBase", "ThirdBase", "ShortStop",
                                               "LeftField", "CenterField", "RightField", "Batter",      "Runner1",    "Runner2",   "Runner3",
                                               "Umpire",  "BaseUmpire1", "BaseUmpire2", "BaseUmpire3", "Coach1",     "Coach3",    "",
                                               "Locked"};
}  // namespace

namespace Game
{
ScriptingStringPtr FieldPositionName(int32_t position)
{
    constexpr int32_t count = static_cast<int32_t>(sizeof(kFieldPositionNames) / sizeof(kFieldPositionNames[0]));
    if (position >= 0 && position < count && kFieldPositionNames[position][0] != '\0')
        return ScriptingStringNew(kFieldPositionNames[position]);
    return ScriptingStringNew(std::to_string(position).c_str());
}
}  // namespace Game
