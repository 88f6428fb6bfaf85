#pragma once
// The match's records that the controller creates and releases: the play
// logs and the pitching decisions. Their entries come with their own parts
// of the match code.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;

class PlayLog : public ScriptingObject
{
public:
    virtual void Clear() {}
};

class PitchingDecisions : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Init() {}
    virtual void Release() {}
};
}  // namespace Game
