#pragma once
// The play modes that play both sides automatically: AutoPlayState (kind 3)
// and FixedSpeedAutoPlayState (kind 6). Both start the same way (Start):
// both teams automatic, the match moved on from state 0 to state 3, the
// camera director unlocked and, unless the match state's RuleValue2 is set,
// the match-start hook of the mode records run with 2. Kind 6 also keeps
// its own time scale in every state: the option that forces triple speed in
// offline play does not reach it. Every other hook is the play flow's own.
#include <cstdint>
#include "Game/Match/Control/PlayFlowHandler.h"

namespace Game
{
class AutoPlayState : public PlayFlowHandler
{
public:
    // Four values of the mode that nothing reads (1, 2, 2 and 0.6).
    float m_SpareA;
    float m_SpareB;
    float m_SpareC;
    float m_SpareD;

    void Construct();
    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 3; }

    // The start of kinds 3 and 6 (the controller becomes the current one).
    static void Start(MatchController* controller);
};

class FixedSpeedAutoPlayState : public PlayFlowHandler
{
public:
    // Four values of the mode that nothing reads (1, 2, 2 and 0.6).
    float m_SpareA;
    float m_SpareB;
    float m_SpareC;
    float m_SpareD;

    void Construct();
    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 6; }
    // The play flow's entry, then the state's own time scale again.
    void EnterState(int32_t state) override;
};
}  // namespace Game
