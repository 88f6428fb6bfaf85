#include "Game/Match/Setup/LeagueMatchBuilder.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchSetup.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kLeagueMatchKindA = 3;

// One side's line-up: whose it is, its team and the main players of its
// store (none without a store).
TeamLineup* LeagueMatchLineup(LeagueMatchSide* side)
{
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    lineup->m_OwnerKey = side->m_TeamId;
    lineup->m_LineupValue = side->m_IconId;
    lineup->m_TeamId = side->m_ValueC;
    lineup->m_TeamName = side->m_Name;
    lineup->m_IsUser = side->m_IsUser != 0;
    lineup->m_ExtraValue = side->m_DrawnValue;
    lineup->m_StarterSlot = 0;
    ScriptingListOf<PlayerRecord*>* main = side->m_Players != nullptr ? side->m_Players->GetMainPlayers() : nullptr;
    const int32_t count = main != nullptr ? ScriptListCount(main) : 0;
    ScriptingArrayOf<PlayerRecord*>* players = ScriptNewArray<PlayerRecord*>(count);
    for (int32_t i = 0; i < count; ++i)
        (*players)[i] = ScriptListGet(main, i);
    ScriptingListOf<LineupPlayerEntry*>* entries = nullptr;
    MatchSetup::BuildLineupEntries(players, entries);
    lineup->m_Entries = entries;
    return lineup;
}

// The draw's side of a side flag (1 home, 0 away).
LeagueMatchSide* LeagueMatchSideOf(ModeRecordStore* draw, int32_t sideFlag)
{
    LeagueMatchSide* side1 = draw->GetSide1();
    return side1->m_SideFlag == sideFlag ? side1 : draw->GetSide0();
}
}  // namespace

LeagueMatchAccess LeagueMatchBuilder::Access()
{
    LeagueMatchAccess access;
    access.build = &Build;
    access.markedPlayer = &MarkedPlayer;
    return access;
}

MatchInfo* LeagueMatchBuilder::StoreMatch()
{
    DataHub* hub = DataHub::get_Instance();
    MatchStore* store = hub != nullptr ? hub->get_MatchStore() : nullptr;
    if (store == nullptr)
        return nullptr;
    if (store->m_MatchInfo == nullptr)
        store->m_MatchInfo = MatchNew<MatchInfo>(kMode, kSubMode);
    return static_cast<MatchInfo*>(store->m_MatchInfo);
}

void LeagueMatchBuilder::Build(ModeRecordStore* draw)
{
    MatchInfo* info = StoreMatch();
    if (draw == nullptr || info == nullptr)
        return;
    ModeRecord* record = draw->m_Record;
    const bool kindA = record->m_A == kLeagueMatchKindA;
    info->ResetForSetup();
    info->SetModes(kMode, kSubMode);
    info->m_KindValue = kindA ? 1 : 3;

    MatchSetup* setup = ScriptNew<MatchSetup>();
    MatchRules* rules = ScriptNotNull(info->m_Rules);
    setup->m_FirstValue = rules->m_FirstValue;
    setup->m_SecondValue = rules->m_SecondValue;
    setup->m_CountRule = rules->m_CountRule;
    setup->m_ThirdValue = rules->m_ThirdValue;
    setup->m_RuleValue2 = rules->m_RuleValue2;
    // A draw without a value-range row has no range values: a match of no
    // innings cannot be played, so the set-up keeps its own range.
    if (record->m_RangeValueB > 0)
    {
        setup->m_StartInning = record->m_RangeValueA;
        setup->m_InningCount = record->m_RangeValueB;
    }
    setup->m_StadiumId = record->m_VenueId;
    setup->m_RuleValue4 = record->m_ValueB;
    setup->m_RuleValue5 = record->m_ValueC;
    setup->m_RuleFlag2 = record->m_FlagA != 0;
    setup->m_RuleFlag3 = true;

    LeagueMatchSide* home = LeagueMatchSideOf(draw, 1);
    LeagueMatchSide* away = LeagueMatchSideOf(draw, 0);
    setup->m_Side1Lineup = LeagueMatchLineup(home);
    setup->m_Side0Lineup = LeagueMatchLineup(away);

    MatchEntry* entry = ScriptNew<MatchEntry>();
    entry->m_HomeSide->m_SideValue = draw->GetSide1()->m_Level;
    entry->m_AwaySide->m_SideValue = draw->GetSide0()->m_Level;
    entry->SetNumberedValue(1, 0);
    entry->SetNumberedValue(2, kindA ? 0 : 2);
    entry->SetNumberedValue(3, kindA ? 0 : 2);
    info->SetEntry(entry);
    setup->ApplyTo(info);
}

PlayerRecord* LeagueMatchBuilder::MarkedPlayer(int32_t side)
{
    DataHub* hub = DataHub::get_Instance();
    MatchStore* store = hub != nullptr ? hub->get_MatchStore() : nullptr;
    MatchInfo* info = store != nullptr ? static_cast<MatchInfo*>(store->m_MatchInfo) : nullptr;
    TeamInfo* team = info != nullptr && info->m_Teams != nullptr ? info->m_Teams->FindSide(side) : nullptr;
    return team != nullptr ? team->GetStartingPitcher() : nullptr;
}
}  // namespace Game
