#include "Game/Data/Hub/MarketListing.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MarketListing::Construct()
{
    ScriptingObject::Construct();
    m_ValueA = 0;
    m_OwnerTeamId = 0;
    m_LeaderTeamId = 0;
    m_ListingId = 0;
    m_ValueB = 0;
    m_Amount = 0;
    m_Marked = false;
    m_FlagA = false;
    m_Kind = -1;
    m_Player = nullptr;
    m_FirstSeconds = 0;
    m_SecondSeconds = 0;
    m_FirstTimer = ScriptNew<ExpireTimer>();
    m_FirstTimer->Start(0);
    m_SecondTimer = ScriptNew<ExpireTimer>();
    m_SecondTimer->Start(0);
}

bool MarketListing::IsMine()
{
    return m_OwnerTeamId == UserInfo::get_Instance()->get_MyTeamId();
}

int32_t MarketListing::GetState()
{
    if (!m_FirstTimer->IsExpired())
        return 1;
    if (!m_SecondTimer->IsExpired())
        return 0;
    if (IsMine())
        return m_Amount > 0 ? 3 : 2;
    return m_LeaderTeamId == UserInfo::get_Instance()->get_MyTeamId() ? 3 : 2;
}

void MarketListing::SetPlayer(const MarketPlayerBlock& block)
{
    m_Player = BuildPlayer(block);
}

PlayerRecord* MarketListing::BuildPlayer(const MarketPlayerBlock& block)
{
    PlayerRecord* player = PlayerRecord::CreateById(block.playerId);
    if (player == nullptr)
        return nullptr;
    player->RefreshProgress();
    PlayerProgress* progress = player->get_Progress();
    PlayerGrowthState* state = progress->get_State();
    state->set_Points(block.points);
    state->set_Level(block.level);
    if (AbilitySet* trained = player->GetGroup(3))
        for (int32_t i = 0; i < MarketPlayerBlock::kTrainedCount; ++i)
            trained->Add(i, block.trained[static_cast<size_t>(i)]);
    PlayerSlotList* gear = progress->get_Items();
    for (int32_t slot = 0; slot < MarketPlayerBlock::kGearCount; ++slot)
        gear->Set(slot, block.gear[static_cast<size_t>(slot)]);
    player->ApplyGroup(4, gear->SumBonuses());
    if (PlayerForm* form = player->get_Form())
        form->Init(block.formId, 0, DataHub::s_ConditionDay);
    return player;
}

void MarketListing::SetTimers(int32_t firstSeconds, int32_t secondSeconds)
{
    m_FirstSeconds = firstSeconds;
    m_SecondSeconds = secondSeconds;
    m_FirstTimer->Start(firstSeconds);
    m_SecondTimer->Start(secondSeconds);
}

int32_t MarketListing::CompareForSort(MarketListing* a, MarketListing* b)
{
    const int32_t stateA = a->GetState();
    const int32_t stateB = b->GetState();
    if (stateA != stateB)
        return stateA > stateB ? -1 : 1;
    if (a->m_SecondSeconds != b->m_SecondSeconds)
        return a->m_SecondSeconds < b->m_SecondSeconds ? -1 : 1;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MarketListing, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MarketListing");
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_ValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_OwnerTeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_LeaderTeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_ListingId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_ValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_Marked, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_FlagA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_FirstSeconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_FirstTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_SecondSeconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketListing, m_SecondTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MarketListing, IsMine);
NUVEX_SCRIPT_METHOD(Game::MarketListing, HasPlayer);
NUVEX_SCRIPT_METHOD(Game::MarketListing, GetState);
NUVEX_SCRIPT_METHOD(Game::MarketListing, SetTimers);
NUVEX_SCRIPT_LIST(Game::MarketListing*);
