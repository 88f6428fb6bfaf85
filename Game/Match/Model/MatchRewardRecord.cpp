#include "Game/Match/Model/MatchRewardRecord.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchRewardPlayerEntry::Construct(PlayerRecord* player, int32_t before, int32_t after, int32_t orderValue)
{
    ScriptingObject::Construct();
    PlayerRecord* record = ScriptNotNull(player);
    m_InstanceId = record->get_InstanceId();
    m_PlayerId = record->get_Id();
    m_TemplateId = record->get_TemplateId();
    m_Position = record->get_Position();
    m_Before = before;
    m_After = after;
    m_OrderValue = orderValue;
    m_Player = player;
}

int32_t MatchRewardPlayerEntry::CompareByOrderValue(MatchRewardPlayerEntry* a, MatchRewardPlayerEntry* b)
{
    const int32_t first = ScriptNotNull(a)->m_OrderValue;
    const int32_t second = ScriptNotNull(b)->m_OrderValue;
    return first > second ? 1 : (first < second ? -1 : 0);
}

void MatchRewardRecord::Reset()
{
    m_RateA = 1.0;
    m_RateB = 1.0;
    m_Amount1 = 0;
    m_Amount2 = 0;
    m_Amount3 = 0;
    m_Amount4 = 0;
    m_Amount5 = 0;
    m_ExtraValue = 0;
    m_MainItem = ScriptNew<ItemAmount>();
    m_SecondItem = ScriptNew<ItemAmount>();
    m_Items = nullptr;
    m_Players = nullptr;
}

int32_t MatchRewardRecord::TotalAmount()
{
    return m_Amount1 + m_Amount2 + m_Amount4 + m_Amount5;
}

void MatchRewardRecord::SetRates(int32_t ratePercentA, int32_t ratePercentB)
{
    m_RateA = static_cast<double>(ratePercentA) * 0.01;
    m_RateB = static_cast<double>(ratePercentB) * 0.01;
}

void MatchRewardRecord::SetAmounts123(int32_t a, int32_t b, int32_t c)
{
    m_Amount1 = a;
    m_Amount2 = b;
    m_Amount3 = c;
}

void MatchRewardRecord::SetAmounts45(int32_t d, int32_t e)
{
    m_Amount4 = d;
    m_Amount5 = e;
}

void MatchRewardRecord::SetMainItem(int32_t itemId, int32_t amount)
{
    m_MainItem = ItemAmount::New(itemId, amount);
}

void MatchRewardRecord::SetSecondItem(int32_t itemId, int32_t amount)
{
    m_SecondItem = ItemAmount::New(itemId, amount);
}

void MatchRewardRecord::CreateItemList(int32_t capacity)
{
    m_Items = ScriptListNew<ItemAmount*>(capacity);
}

void MatchRewardRecord::AddItem(int32_t itemId, int32_t amount)
{
    if (itemId > 0 && amount > 0)
        ScriptListAdd(ScriptNotNull(m_Items), ItemAmount::New(itemId, amount));
}

void MatchRewardRecord::CreatePlayerList(int32_t capacity)
{
    m_Players = ScriptListNew<MatchRewardPlayerEntry*>(capacity);
}

void MatchRewardRecord::AddPlayer(PlayerRecord* player, int32_t before, int32_t after, int32_t orderValue)
{
    MatchRewardPlayerEntry* entry = ScriptNew<MatchRewardPlayerEntry>();
    entry->Construct(player, before, after, orderValue);
    ScriptListAdd(ScriptNotNull(m_Players), entry);
}

void MatchRewardRecord::CopyTo(MatchRewardRecord* target)
{
    MatchRewardRecord* to = ScriptNotNull(target);
    to->m_RateA = m_RateA;
    to->m_RateB = m_RateB;
    to->m_Amount1 = m_Amount1;
    to->m_Amount2 = m_Amount2;
    to->m_Amount3 = m_Amount3;
    to->m_Amount4 = m_Amount4;
    to->m_Amount5 = m_Amount5;
    to->m_MainItem = m_MainItem;
    to->m_Items = m_Items;
    to->m_SecondItem = m_SecondItem;
    to->m_ExtraValue = m_ExtraValue;
    to->m_Players = m_Players;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchRewardPlayerEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRewardPlayerEntry");
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_Position);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_Before);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_After);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_OrderValue);
NUVEX_SCRIPT_FIELD(Game::MatchRewardPlayerEntry, m_Player);
NUVEX_SCRIPT_METHOD(Game::MatchRewardPlayerEntry, Gain);
NUVEX_SCRIPT_METHOD(Game::MatchRewardPlayerEntry, CompareByOrderValue);
NUVEX_SCRIPT_LIST(Game::MatchRewardPlayerEntry*);
NUVEX_SCRIPT_CLASS(Game::MatchRewardRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRewardRecord");
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_RateA);
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_RateB);
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_MainItem);
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_Items);
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_SecondItem);
NUVEX_SCRIPT_FIELD(Game::MatchRewardRecord, m_Players);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, Reset);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, TotalAmount);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, SetRates);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, AddItem);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, AddPlayer);
NUVEX_SCRIPT_METHOD(Game::MatchRewardRecord, CopyTo);
