#pragma once
// BadgeStore: the notification badges, per badge kind (one byte) a count
// and a duration in seconds with its timer. A badge is lit while its count
// is above 0 and its duration is negative (no time limit) or its timer has
// not run out. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;

class BadgeEntry : public ScriptingObject
{
public:
    uint8_t m_Kind;
    int32_t m_Count;
    int32_t m_Seconds;
    ExpireTimer* m_Timer;
};

class BadgeStore : public Singleton<BadgeStore>
{
public:
    ScriptingListOf<BadgeEntry*>* m_Entries;

    void Construct();

    // A count of 0 or less removes the kind; otherwise count and seconds
    // are stored and the timer restarts when the seconds are 0 or more.
    void Set(uint8_t kind, int32_t count, int32_t seconds);
    bool IsLit(uint8_t kind);
    // The count of the kind; 0 without an entry.
    int32_t GetCount(uint8_t kind);
    // The sum of the counts of the lit badges (the top bar's badge count).
    int32_t GetLitTotal();
    void Clear();

private:
    BadgeEntry* Find(uint8_t kind);
};
}  // namespace Game
