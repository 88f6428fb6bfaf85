#pragma once
// DetailChoice: the callback of a detail screen's choice: the id of the
// record shown and the choice the user made.
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class DetailChoice : public ScriptingDelegate
{
public:
    void Invoke(int32_t id, int32_t choice) { InvokeEntries(id, choice); }
};
}  // namespace Game
