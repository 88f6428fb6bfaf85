#include "Game/Net/PendingRequestSet.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int64_t kPendingSetTicksPerSecond = 10000000;
constexpr int32_t kPendingSetSlots = 4;

struct PendingSetState
{
    std::vector<uint16_t> lists[kPendingSetSlots];
    int64_t lastActivity;
};

// Created on first use, with the activity time of that moment.
PendingSetState& PendingSetGet()
{
    static PendingSetState state{{}, ScriptingLocalNowTicks()};
    return state;
}

std::vector<uint16_t>& PendingSetList(int32_t slot)
{
    return PendingSetGet().lists[slot - 1];
}

bool PendingSetContains(int32_t slot, uint16_t opcode)
{
    const std::vector<uint16_t>& list = PendingSetList(slot);
    return std::find(list.begin(), list.end(), opcode) != list.end();
}

// Appends unless the pending test (of testSlot's list) holds.
bool PendingSetBegin(int32_t slot, int32_t testSlot, uint16_t opcode)
{
    if (PendingSetContains(testSlot, opcode))
        return false;
    PendingSetList(slot).push_back(opcode);
    Game::PendingRequestSet::Touch();
    return true;
}

bool PendingSetEnd(int32_t slot, uint16_t opcode)
{
    std::vector<uint16_t>& list = PendingSetList(slot);
    const auto found = std::find(list.begin(), list.end(), opcode);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}
}  // namespace

namespace Game
{
bool PendingRequestSet::IsPending1(uint16_t opcode) { return PendingSetContains(1, opcode); }
bool PendingRequestSet::IsPending2(uint16_t opcode) { return PendingSetContains(2, opcode); }
bool PendingRequestSet::IsPending3(uint16_t opcode) { return PendingSetContains(3, opcode); }
bool PendingRequestSet::IsPending4(uint16_t opcode) { return PendingSetContains(3, opcode); }
bool PendingRequestSet::IsMarked4(uint16_t opcode) { return PendingSetContains(4, opcode); }
bool PendingRequestSet::Begin1(uint16_t opcode) { return PendingSetBegin(1, 1, opcode); }
bool PendingRequestSet::Begin2(uint16_t opcode) { return PendingSetBegin(2, 2, opcode); }
bool PendingRequestSet::Begin3(uint16_t opcode) { return PendingSetBegin(3, 3, opcode); }
bool PendingRequestSet::Begin4(uint16_t opcode) { return PendingSetBegin(4, 3, opcode); }
bool PendingRequestSet::End1(uint16_t opcode) { return PendingSetEnd(1, opcode); }
bool PendingRequestSet::End2(uint16_t opcode) { return PendingSetEnd(2, opcode); }
bool PendingRequestSet::End3(uint16_t opcode) { return PendingSetEnd(3, opcode); }
bool PendingRequestSet::End4(uint16_t opcode) { return PendingSetEnd(4, opcode); }
void PendingRequestSet::Clear1() { PendingSetList(1).clear(); }
void PendingRequestSet::Clear2() { PendingSetList(2).clear(); }
void PendingRequestSet::Clear3() { PendingSetList(3).clear(); }
void PendingRequestSet::Clear4() { PendingSetList(4).clear(); }

void PendingRequestSet::Touch()
{
    PendingSetGet().lastActivity = ScriptingLocalNowTicks();
}

bool PendingRequestSet::IsTimedOut(double seconds)
{
    if (PendingSetList(1).empty() && PendingSetList(2).empty())
        return false;
    const int64_t elapsed = ScriptingLocalNowTicks() - PendingSetGet().lastActivity;
    return static_cast<double>(elapsed) / kPendingSetTicksPerSecond >= seconds;
}

void PendingRequestSet::LogPending()
{
    for (int32_t slot = 1; slot <= 3; ++slot)
        for (uint16_t opcode : PendingSetList(slot))
            GameLog::Error(ScriptingStringNew(("Pending request slot " + std::to_string(slot) + ": " + std::to_string(opcode)).c_str()));
}

void PendingRequestSet::Reset()
{
    LogPending();
    Clear1();
    Clear2();
}

int32_t PendingRequestSet::GetCount(int32_t slot)
{
    if (slot < 1 || slot > kPendingSetSlots)
        return 0;
    return static_cast<int32_t>(PendingSetList(slot).size());
}

int64_t PendingRequestSet::GetLastActivityTicks()
{
    return PendingSetGet().lastActivity;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PendingRequestSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PendingRequestSet",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsPending1);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsPending2);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsPending3);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsPending4);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsMarked4);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Begin1);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Begin2);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Begin3);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Begin4);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, End1);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, End2);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, End3);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, End4);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Clear1);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Clear2);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Clear3);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Clear4);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Touch);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, IsTimedOut);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, LogPending);
NUVEX_SCRIPT_METHOD(Game::PendingRequestSet, Reset);
