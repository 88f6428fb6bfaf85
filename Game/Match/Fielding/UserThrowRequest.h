#pragma once
// UserThrowRequest: the base the user tapped to throw to, kept by the
// fielder group until the ball holder can serve it. It is the group's hold
// check (its tenth part): Check asks whether the defence may go on as it
// stands and keeps the candidate as Pending when it may not.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class FielderGroup;

class UserThrowRequest : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    // The base asked for (1 to 3 the bases, 4 home plate); 0 none.
    int32_t m_Target;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    int32_t get_Target() { return m_Target; }
    // True when the throw can be served now: the ball holder's task is 2 or
    // 16, or the catch is made with no throw under way (flight and
    // reception both inactive, or both active and done) and no carry
    // running. Otherwise the base is kept for later, unless the reception
    // under way already targets it, and the answer is false.
    bool Accept(int32_t base);
    void Reset() { m_Target = 0; }
    // The hold check's names for the same operations.
    bool Check(int32_t candidate) { return Accept(candidate); }
    void Clear() { Reset(); }
    bool IsReady() { return true; }
    int32_t get_Pending() { return m_Target; }
};
}  // namespace Game
