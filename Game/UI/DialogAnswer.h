#pragma once
// DialogAnswer: the callback of the system dialog's notices and of the
// popups that ask the user: it gets the index of the button the user
// answered with (0 the first).
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class DialogAnswer : public ScriptingDelegate
{
public:
    void Invoke(int32_t answer) { InvokeEntries(answer); }
};
}  // namespace Game
