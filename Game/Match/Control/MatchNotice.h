#pragma once
// MatchNotice: the match's notice of the moment. Start sends the start
// notice of a mode (0 the user's mode, 1 the self-playing mode, 2 the
// automatic modes) through the mode records' start hook. At the change of
// sides the user's mode asks whether a notice holds the match (Query), and
// goes on to the next at-bat only while none is set (IsSet).
//
// The notice itself is shown by the screens: they install a MatchNotice
// whose QueryMode answers whether one is up; without one nothing ever holds
// the match. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"

namespace Game
{
class MatchNotice : public ScriptingObject
{
public:
    // The screens' answer: a notice is up and holds the match.
    virtual bool QueryMode() { return false; }

    static ResultCode Start(int32_t value);
    // Asks the installed notice and keeps its answer as the flag.
    static void Query();
    static bool IsSet() { return s_Set; }
    static void Clear() { s_Set = false; }

    static inline MatchNotice* s_Current = nullptr;
    static inline bool s_Set = false;
    static void set_Current(MatchNotice* notice) { s_Current = notice; }
};
}  // namespace Game
