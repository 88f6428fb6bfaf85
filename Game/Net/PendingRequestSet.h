#pragma once
// PendingRequestSet: the request opcodes waiting for their reply, one list
// per connection slot 1-4, so that a request function refuses to send the
// same request twice while the first is unanswered. A request marks its
// opcode with BeginN before sending; the reply parser ends the mark with
// EndN whatever the reply's result. The last activity time (local clock,
// ScriptingLocalNowTicks, which tests set) tells a lost request.
//
// Slot 4's pending test scans the slot-3 list, which no request marks, so
// Begin4 never refuses. Reset clears only slots 1 and 2 (a lost connection
// never clears slot-4 marks), so refusing there would block group requests
// for good after a reconnect.
//
// Static; lives for the whole run; main thread, no lock.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PendingRequestSet : public ScriptingObject
{
public:
    static bool IsPending1(uint16_t opcode);
    static bool IsPending2(uint16_t opcode);
    static bool IsPending3(uint16_t opcode);
    static bool IsPending4(uint16_t opcode);  // scans slot 3's list
    // False, changing nothing, when the slot's pending test holds; else
    // appends the opcode, touches the activity time, answers true.
    static bool Begin1(uint16_t opcode);
    static bool Begin2(uint16_t opcode);
    static bool Begin3(uint16_t opcode);
    static bool Begin4(uint16_t opcode);
    // Removes the first occurrence; true when one was removed.
    static bool End1(uint16_t opcode);
    static bool End2(uint16_t opcode);
    static bool End3(uint16_t opcode);
    static bool End4(uint16_t opcode);
    static void Clear1();
    static void Clear2();
    static void Clear3();
    static void Clear4();

    static void Touch();
    // False while slots 1 and 2 are both empty; else whether at least that
    // many seconds passed since the last activity.
    static bool IsTimedOut(double seconds);
    // Each opcode of slots 1, 2 and 3 to the game log.
    static void LogPending();
    // LogPending, then Clear1 and Clear2.
    static void Reset();

    // The count of a slot's list (1-4; 0 for any other slot).
    static int32_t GetCount(int32_t slot);
    static int64_t GetLastActivityTicks();
    // Whether slot 4's own list holds the opcode (the requests that must
    // not go twice on one connection test this; a new connection on the
    // slot clears the list first).
    static bool IsMarked4(uint16_t opcode);
};
}  // namespace Game
