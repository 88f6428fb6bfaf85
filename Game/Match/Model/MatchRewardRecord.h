#pragma once
// MatchRewardRecord: what the server grants for a finished match: two rates
// (percentages as factors), five amounts, a main item, further items, a
// second item, one more value and one entry per player with the value
// before and after the match. The data hub's match store keeps one; the
// reply parsers reset and fill it, the result screens read it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class ItemAmount;
class PlayerRecord;

class MatchRewardPlayerEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, TemplateId)
    NUVEX_MATCH_PROPERTY(int32_t, Position)
    NUVEX_MATCH_PROPERTY(int32_t, Before)
    NUVEX_MATCH_PROPERTY(int32_t, After)
    NUVEX_MATCH_PROPERTY(int32_t, OrderValue)
    NUVEX_MATCH_PROPERTY(PlayerRecord*, Player)

    using ScriptingObject::Construct;
    // The four ids from the player's record, then the values and the player.
    void Construct(PlayerRecord* player, int32_t before, int32_t after, int32_t orderValue);

    int32_t Gain() { return m_After - m_Before; }
    // Ascending by order value: 1, -1 or 0.
    static int32_t CompareByOrderValue(MatchRewardPlayerEntry* a, MatchRewardPlayerEntry* b);
};

class MatchRewardRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(double, RateA)
    NUVEX_MATCH_PROPERTY(double, RateB)
    NUVEX_MATCH_PROPERTY(int32_t, Amount1)
    NUVEX_MATCH_PROPERTY(int32_t, Amount2)
    NUVEX_MATCH_PROPERTY(int32_t, Amount3)
    NUVEX_MATCH_PROPERTY(int32_t, Amount4)
    NUVEX_MATCH_PROPERTY(int32_t, Amount5)
    NUVEX_MATCH_PROPERTY(ItemAmount*, MainItem)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<ItemAmount*>*, Items)
    NUVEX_MATCH_PROPERTY(ItemAmount*, SecondItem)
    NUVEX_MATCH_PROPERTY(int32_t, ExtraValue)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchRewardPlayerEntry*>*, Players)

    // Both rates 1.0, the amounts and the extra value 0, both items new and
    // empty, no item list and no player list.
    void Reset();
    // Amounts 1, 2, 4 and 5 (the third is not part of the total).
    int32_t TotalAmount();
    // Each rate the integer percentage times 0.01.
    void SetRates(int32_t ratePercentA, int32_t ratePercentB);
    void SetAmounts123(int32_t a, int32_t b, int32_t c);
    void SetAmounts45(int32_t d, int32_t e);
    void SetMainItem(int32_t itemId, int32_t amount);
    void SetSecondItem(int32_t itemId, int32_t amount);
    void CreateItemList(int32_t capacity);
    // Appends a new item when both id and amount are above 0; the list must
    // have been created.
    void AddItem(int32_t itemId, int32_t amount);
    void CreatePlayerList(int32_t capacity);
    void AddPlayer(PlayerRecord* player, int32_t before, int32_t after, int32_t orderValue);
    // Every field into the target (lists and items shared).
    void CopyTo(MatchRewardRecord* target);
};
}  // namespace Game
