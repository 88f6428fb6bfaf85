#pragma once
// The match's records that the controller creates and releases: the play
// logs (PlayLog.h) and the pitching decisions, whose entries come with their
// own part of the match code.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/PlayLog.h"

namespace Game
{
class MatchController;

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
