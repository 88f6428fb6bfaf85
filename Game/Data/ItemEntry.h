#pragma once
// ItemEntry: an amount of an item with its table row, a kind (1 = timed),
// the duration in seconds given to its expiry timer and an extra value
// carried from the server. The row is looked up once, when the entry is
// built (none for ids of 0 or less, silently): an entry built before the
// item table loaded keeps no row and never counts as available.
#include <cstdint>
#include "Game/Data/ItemAmount.h"

namespace Game
{
class ExpireTimer;
class ItemRow;

class ItemEntry : public ItemAmount
{
public:
    static constexpr int32_t kTimedKind = 1;

    int32_t m_Duration;
    int32_t m_Extra;
    int32_t m_Kind;
    ExpireTimer* m_Timer;

    // All 0, no row, the timer cleared (expired).
    void Construct();
    // Not timed; the timer started with 0 seconds.
    void Construct(int32_t itemId, int64_t amount);
    // The inventory's form: the timer started with the duration.
    void Construct(int32_t itemId, int32_t kind, int32_t duration, int64_t amount, int32_t extra);
    static ItemEntry* New(int32_t itemId, int64_t amount);
    static ItemEntry* New(int32_t itemId, int32_t kind, int32_t duration, int64_t amount, int32_t extra);

    int32_t get_Duration() { return m_Duration; }
    void set_Duration(int32_t duration) { m_Duration = duration; }
    int32_t get_Extra() { return m_Extra; }
    void set_Extra(int32_t extra) { m_Extra = extra; }
    int32_t get_Kind() { return m_Kind; }
    void set_Kind(int32_t kind) { m_Kind = kind; }
    ItemRow* get_Row();
    void set_Row(ItemRow* row);
    ExpireTimer* get_Timer() { return m_Timer; }

    // Kind and duration set, the timer restarted with the duration.
    void SetTimed(int32_t kind, int32_t duration);
    // A row, an amount above 0 and, for a timed entry, a running timer.
    bool IsAvailable();
    // Same id and amount.
    bool Equals(ItemEntry* other);
    // A fresh entry of the same five values: its row looked up again, its
    // timer started from the full duration (not from the time left).
    ItemEntry* Clone();

private:
    void BindRow();
};
}  // namespace Game
