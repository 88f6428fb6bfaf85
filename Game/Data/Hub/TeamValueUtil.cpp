#include "Game/Data/Hub/TeamValueUtil.h"
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerPriceTable.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TeamValueTables.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kTeamValueBonusKind = 2;
constexpr int32_t kTeamValueAbilityCount = 20;
constexpr int32_t kTeamValueSlotGroupFlag = 4;

void TeamValueLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(values.size()));
    int i = 0;
    for (int32_t v : values)
        args->Begin()[i++] = ScriptBox(v);
    Game::GameLog::WarningFormat(ScriptingStringNew(format), args);
}

int32_t TeamValueFilledSlots(Game::PlayerRecord* player)
{
    Game::PlayerProgress* progress = player->get_Progress();
    if (progress == nullptr || progress->get_Items() == nullptr)
        return 0;
    Game::PlayerSlotList* slots = progress->get_Items();
    int32_t filled = 0;
    for (int32_t i = 0; i < slots->get_Count(); ++i)
        if (!slots->Get(i)->get_IsEmpty())
            ++filled;
    return filled;
}

ScriptingDictionaryOf<int32_t, int32_t>* TeamValueCount(int32_t id, bool byGroup, int32_t group)
{
    if (id <= 0)
        return nullptr;
    ScriptingListOf<Game::RewardCountRow*>* rows = Game::RewardRowTable::GetRows(id);
    ScriptingDictionaryOf<int32_t, int32_t>* counts = ScriptNew<ScriptingDictionaryOf<int32_t, int32_t>>();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        Game::RewardCountRow* row = ScriptListGet(rows, i);
        if (row->m_Count <= 0 || (byGroup && row->m_Group != group))
            continue;
        const int32_t key = byGroup ? row->m_SecondKey : row->m_Key;
        int32_t held = 0;
        counts->TryGetValue(key, held);
        counts->Set(key, held + row->m_Count);
    }
    return counts->get_Count() > 0 ? counts : nullptr;
}
}  // namespace

namespace Game
{
void TeamValueUtil::SumTemplateValues(ScriptingListOf<PlayerRecord*>* players, int32_t& first, int32_t& second)
{
    int32_t third = 0;
    SumTemplateValues3(players, first, second, third);
}

void TeamValueUtil::SumTemplateValues3(ScriptingListOf<PlayerRecord*>* players, int32_t& first, int32_t& second, int32_t& third)
{
    first = second = third = 0;
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* player = ScriptListGet(players, i);
        PlayerValueRow* row = player != nullptr ? PlayerValueTable::Find(player->get_TemplateId()) : nullptr;
        if (row == nullptr)
            continue;
        first += row->m_First;
        second += row->m_Second;
        third += row->m_Third;
    }
}

int32_t TeamValueUtil::SumSlotBonus(ScriptingListOf<PlayerRecord*>* players, int32_t& total)
{
    total = 0;
    if (players != nullptr)
        for (int32_t i = 0; i < players->m_Size; ++i)
        {
            PlayerRecord* player = ScriptListGet(players, i);
            if (player == nullptr)
                continue;
            if (SlotBonusRow* row = SlotBonusTable::Find(player->get_TemplateId(), TeamValueFilledSlots(player)))
                total += row->m_First + row->m_Second;
        }
    const int32_t percent = UserInfo::get_Instance()->GetBonusPercent(kTeamValueBonusKind);
    total += static_cast<int32_t>(static_cast<double>(total) * static_cast<double>(percent) * 0.01);
    return percent;
}

int32_t TeamValueUtil::GetTeamPower(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr || players->m_Size == 0)
        return 0;
    int32_t abilities = 0;
    int32_t templates = 0;
    int32_t levels = 0;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* player = ScriptListGet(players, i);
        if (player == nullptr)
            continue;
        FlagSet32 mask = player->get_ValueTable()->get_PresentMask();
        mask.Set(kTeamValueSlotGroupFlag);
        int32_t a = 0;
        for (int32_t k = 0; k < kTeamValueAbilityCount; ++k)
            a += player->SumBonusPrimaryMasked(k, mask);
        PlayerValueRow* row = PlayerValueTable::Find(player->get_TemplateId());
        const int32_t t = row != nullptr ? row->m_TemplateValue : 0;
        PlayerProgress* progress = player->get_Progress();
        const int32_t level = progress != nullptr && progress->get_State() != nullptr ? progress->get_State()->get_Level() : 0;
        KeyValueRow* levelRow = GrowthLevelTable::Find(level);
        const int32_t v = levelRow != nullptr ? levelRow->m_Value : 0;
        TeamValueLog("team power of player {0}: abilities {1}, template {2}, level {3} ({4})", {player->get_InstanceId(), a, t, level, v});
        abilities += a;
        templates += t;
        levels += level + v;
    }
    const int32_t power = abilities + templates + levels;
    TeamValueLog("team power {0}: abilities {1}, templates {2}, levels {3}", {power, abilities, templates, levels});
    return power;
}

ScriptingDictionaryOf<int32_t, int32_t>* TeamValueUtil::GetRewardCounts(int32_t id)
{
    return TeamValueCount(id, false, 0);
}

ScriptingDictionaryOf<int32_t, int32_t>* TeamValueUtil::GetRewardCountsOf(int32_t id, int32_t group)
{
    return TeamValueCount(id, true, group);
}

ScriptingListOf<PlayerRecord*>* TeamValueUtil::FilterEligible(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr)
        return nullptr;
    ScriptingListOf<PlayerRecord*>* eligible = ScriptListNew<PlayerRecord*>(0);
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = ScriptListGet(players, i); player != nullptr && TemplateFlagTable::IsFlagged(player->get_TemplateId()))
            ScriptListAdd(eligible, player);
    return eligible;
}

ScriptingListOf<PlayerRecord*>* TeamValueUtil::FilterReady(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr)
        return nullptr;
    ScriptingListOf<PlayerRecord*>* ready = ScriptListNew<PlayerRecord*>(0);
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = ScriptListGet(players, i); player != nullptr && player->get_Form() != nullptr && player->get_Form()->get_CanRise())
            ScriptListAdd(ready, player);
    return ready;
}

double TeamValueUtil::ScaleByRate(int32_t rateId, double value)
{
    KeyValueRow* row = RateTable::Find(rateId);
    return row != nullptr ? value * (static_cast<double>(row->m_Value) * 0.01) : 0.0;
}

int32_t TeamValueUtil::GetPlayerPrice(PlayerRecord* player, bool owned)
{
    if (player == nullptr)
        return 0;
    PlayerPriceRow* row = PlayerPriceTable::Find(player->get_TemplateId(), owned);
    int32_t price = 0;
    if (row != nullptr)
        price = row->m_BasePrice + (row->m_Mode == 1 ? row->m_PerOverall * player->GetOverall() : 0);
    // Each filled slot adds its slot item's value, with or without a row.
    PlayerProgress* progress = player->get_Progress();
    PlayerSlotList* slots = progress != nullptr ? progress->get_Items() : nullptr;
    if (slots != nullptr)
        for (int32_t i = 0; i < slots->get_Count(); ++i)
            if (PlayerSlotEntry* slot = slots->Get(i); !slot->get_IsEmpty())
                price += slot->GetBonusValue();
    return price;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamValueUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamValueUtil");
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, GetTeamPower);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, GetRewardCounts);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, GetRewardCountsOf);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, FilterEligible);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, FilterReady);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, ScaleByRate);
NUVEX_SCRIPT_METHOD(Game::TeamValueUtil, GetPlayerPrice);
