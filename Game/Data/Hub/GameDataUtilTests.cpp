#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpBoostTable.h"
#include "Game/Data/GrowthItemTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GameDataUtil.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/LeagueTierTable.h"
#include "Game/Data/PartIconTables.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Season/SeasonState.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/RewardSlotView.h"
#include "Game/UI/UiWidgets.h"
#include "Game/UI/testing/UiAssetsTestSupport.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace GameDataUtilTesting
{
// The watch callbacks' target: every id handed to it, by callback.
class WatchCalls : public ScriptingObject
{
public:
    ScriptingListOf<int32_t>* m_Removed;
    ScriptingListOf<int32_t>* m_Added;

    void Construct()
    {
        ScriptingObject::Construct();
        m_Removed = ScriptListNew<int32_t>(2);
        m_Added = ScriptListNew<int32_t>(2);
    }
    void OnRemove(int32_t id) { ScriptListAdd(m_Removed, id); }
    void OnAdd(int32_t id) { ScriptListAdd(m_Added, id); }
};
}  // namespace GameDataUtilTesting

NUVEX_SCRIPT_CLASS(GameDataUtilTesting::WatchCalls, ScriptingObject, NUVEX_GAME_ASSEMBLY, "GameDataUtilTesting", "WatchCalls");
NUVEX_SCRIPT_FIELD(GameDataUtilTesting::WatchCalls, m_Removed);
NUVEX_SCRIPT_FIELD(GameDataUtilTesting::WatchCalls, m_Added);
NUVEX_SCRIPT_METHOD(GameDataUtilTesting::WatchCalls, OnRemove);
NUVEX_SCRIPT_METHOD(GameDataUtilTesting::WatchCalls, OnAdd);

namespace
{
using namespace Game;
using GameDataUtilTesting::WatchCalls;

std::string GameDataUtilText(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : "(null)"; }

std::vector<int32_t> GameDataUtilInts(ScriptingListOf<int32_t>* list)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
        out.push_back(ScriptListGet(list, i));
    return out;
}

std::vector<int32_t> GameDataUtilInts(ScriptingArrayOf<int32_t>* array)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < array->Length(); ++i)
        out.push_back((*array)[i]);
    return out;
}

// A player of the given id with its own row (no player table is loaded).
PlayerRecord* GameDataUtilPlayer(int32_t playerId)
{
    PlayerRow* row = ScriptNew<PlayerRow>();
    row->m_Id = playerId;
    PlayerRecord* player = PlayerRecord::NewWithRow(1, row);
    player->m_Row = row;
    return player;
}

DialogAnswer* GameDataUtilAnswer(WatchCalls* target, const char* method)
{
    return static_cast<DialogAnswer*>(
        ScriptingDelegateCreate(ScriptingClassOf<DialogAnswer>(), target, ScriptingFindMethodByName(ScriptingClassOf<WatchCalls>(), method)));
}
}  // namespace

TEST(GameDataUtil, CodeMapsFollowTheirTables)
{
    struct Case
    {
        int32_t code;
        int32_t reverse;
        int32_t gradeText;
        int32_t remapped;
    };
    const Case cases[] = {
        {0, 0, 0, 1},       {1, 0, 900901, 2}, {2, 0, 900901, 3}, {3, 5, 900903, 0}, {4, 4, 900904, 2},
        {5, 3, 900905, 2},  {6, 2, 900906, 2}, {7, 1, 900902, 2}, {8, 0, 0, 2},      {-1, 0, 0, 2},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.reverse, GameDataUtil::GetReverseGrade(c.code)) << c.code;
        EXPECT_EQ(c.gradeText, GameDataUtil::GetGradeTextId(c.code)) << c.code;
        EXPECT_EQ(std::to_string(c.gradeText), GameDataUtilText(GameDataUtil::GetGradeText(c.code))) << "a missing text shows its digits";
        EXPECT_EQ(c.remapped, GameDataUtil::RemapKind(c.code)) << c.code;
    }
    const int32_t rankingCodes[] = {118, 117, 107, 115, 108, 109, 119, 120, 203, 205, 221, 217, 211, 219, 222};
    for (int32_t index = 11; index <= 25; ++index)
        EXPECT_EQ(rankingCodes[index - 11], GameDataUtil::GetRankingStatCode(index)) << index;
    for (int32_t index : {-1, 0, 10, 26})
        EXPECT_EQ(0, GameDataUtil::GetRankingStatCode(index)) << index;
    const std::vector<std::pair<int32_t, std::string>> types = {{1, "930109"}, {2, "930110"}, {3, "930111"}, {0, "-"}, {4, "-"}};
    for (const auto& [type, text] : types)
        EXPECT_EQ(text, GameDataUtilText(GameDataUtil::GetTypeText(type))) << type;
    EXPECT_EQ(0, GameDataUtil::AlwaysZero());
}

TEST(GameDataUtil, OptionGroupsListTheirCodesInTableOrder)
{
    const std::vector<int32_t> first = {5, 6, 7, 8};
    const std::vector<int32_t> second = {10, 12, 14, 11, 13};
    const std::vector<int32_t> third = {16, 17, 18, 19};
    const std::vector<int32_t> none;
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
        {5, first},   {8, first},   {10, second}, {12, second}, {14, second}, {16, third}, {19, third},
        {4, none},    {9, none},    {15, none},   {20, none},   {-5, none},
    };
    for (const auto& [code, group] : cases)
        EXPECT_EQ(group, GameDataUtilInts(GameDataUtil::GetOptionGroup(code))) << code;
    EXPECT_NE(GameDataUtil::GetOptionGroup(5), GameDataUtil::GetOptionGroup(5)) << "a new list each time";
}

TEST(GameDataUtil, TierNamesAndSpritesComeFromTheTierRowOrAreEmpty)
{
    LeagueTierTable* table = LeagueTierTable::get_Instance();
    table->Clear();
    LeagueTierRow* row = table->AddRow(3, 2, ScriptingStringNew("Silver"), 100, 199);
    row->m_NameTextId = 940002;
    row->m_SpriteName = ScriptingStringNew("tier_silver");
    table->AddRow(4, 1, ScriptingStringNew("Rookie"), 0, 50);  // no sprite
    EXPECT_EQ("940002", GameDataUtilText(GameDataUtil::GetTierName(3, 2)));
    EXPECT_EQ("tier_silver", GameDataUtilText(GameDataUtil::GetTierSpriteName(3, 2)));
    EXPECT_EQ("", GameDataUtilText(GameDataUtil::GetTierName(3, 1))) << "no row: empty";
    EXPECT_EQ("", GameDataUtilText(GameDataUtil::GetTierSpriteName(4, 2)));
    EXPECT_EQ("", GameDataUtilText(GameDataUtil::GetTierSpriteName(4, 1))) << "a row without sprite name";

    MatchStore* store = ScriptNew<MatchStore>();
    store->SetGrade(3, 1, 150);
    EXPECT_EQ("940002", GameDataUtilText(GameDataUtil::GetTierNameOf(store->get_LiveEntry())));
    EXPECT_EQ("tier_silver", GameDataUtilText(GameDataUtil::GetTierSpriteNameOf(store->get_LiveEntry())));
    EXPECT_EQ("", GameDataUtilText(GameDataUtil::GetTierNameOf(store->get_AsyncEntry()))) << "level 0 has no row";
    table->Clear();
}

TEST(GameDataUtil, GrowthArithmeticRoundsHalvesToEvenAndNeedsMoreThanTheCost)
{
    struct Points
    {
        int32_t needed, percent, points;
    };
    for (const Points& p : {Points{25, 50, 12}, Points{27, 50, 14}, Points{100, 33, 33}, Points{7, 50, 4}, Points{9, 50, 4},
                            Points{3, 50, 2}, Points{10, 15, 2}, Points{200, 100, 200}, Points{0, 50, 0}, Points{-4, 50, 0},
                            Points{25, 0, 0}, Points{25, -10, 0}})
        EXPECT_EQ(p.points, GameDataUtil::GetItemPointsFor(p.needed, p.percent)) << p.needed << " at " << p.percent << "%";

    const std::vector<std::pair<int64_t, int64_t>> millions = {
        {0, 0}, {-5000000, 0}, {999999, 0}, {1000000, 1}, {2999999, 2}, {5000000000LL, 5000}};
    for (const auto& [amount, expected] : millions)
        EXPECT_EQ(expected, GameDataUtil::GetAmountMillions(amount)) << amount;

    UserInfo* user = UserInfo::get_Instance();
    const int64_t saved = user->GetCurrency(GameDataUtil::kGrowthCurrency);
    user->SetCurrency(GameDataUtil::kGrowthCurrency, 500);
    EXPECT_TRUE(GameDataUtil::CanAfford(499));
    EXPECT_FALSE(GameDataUtil::CanAfford(500)) << "equal is not enough";
    EXPECT_FALSE(GameDataUtil::CanAfford(501));
    EXPECT_TRUE(GameDataUtil::CanAfford(-3));
    user->SetCurrency(GameDataUtil::kGrowthCurrency, saved);
}

TEST(GameDataUtil, DatesSplitIntoTheirDigitsAndStepByWeeks)
{
    struct Split
    {
        int32_t date, year, month, day;
    };
    for (const Split& s : {Split{20180915, 2018, 9, 15}, Split{19991231, 1999, 12, 31}, Split{1234567, 0, 0, 0}, Split{0, 0, 0, 0}})
    {
        int32_t year = -1;
        int32_t month = -1;
        int32_t day = -1;
        GameDataUtil::SplitDate(s.date, year, month, day);
        EXPECT_EQ(s.year, year) << s.date;
        EXPECT_EQ(s.month, month) << s.date;
        EXPECT_EQ(s.day, day) << s.date;
    }
    struct Steps
    {
        int32_t date;
        int32_t count;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    const Steps steps[] = {
        {20180915, 2, {20180908, 20180901}, {20180922, 20180929}},
        {20200305, 1, {20200227}, {20200312}},      // leap February
        {20190305, 1, {20190226}, {20190312}},
        {20181228, 2, {20181221, 20181214}, {20190104, 20190111}},
        {20180915, 0, {}, {}},
    };
    for (const Steps& s : steps)
    {
        EXPECT_EQ(s.before, GameDataUtilInts(GameDataUtil::GetWeeksBefore(s.date, s.count))) << s.date;
        EXPECT_EQ(s.after, GameDataUtilInts(GameDataUtil::GetWeeksAfter(s.date, s.count))) << s.date;
    }
    for (int32_t bad : {1234567, 20181301, 20180230, 20180900})
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { GameDataUtil::GetWeeksBefore(bad, 1); }).find("ArgumentException")) << bad;
}

class GameDataUtilWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Hub = DataHub::get_Instance();
        m_SavedListings = m_Hub->get_Listings();
        m_Hub->set_Listings(ScriptNew<ListingStore>());
        m_SavedCapacity = IntConstantTable::Get(GameDataUtil::kWatchCapacitySlot);
        SetGameUi(&m_Ui);
        m_Calls = ScriptNew<WatchCalls>();
        m_Handle = ScriptingGCHandleNew(m_Calls, false);
        GameTextTable::get_Instance()->Unload();
    }
    // The popups' four texts, for the cases that look at the formatting.
    void LoadTexts()
    {
        m_Assets.Set("GameText", "930423\tWatch list\n930424\tStop watching {0}?\n930425\tWatch list full\n930426\tAt most {0} players\n");
        m_Assets.Set("GameText2", "");
        ASSERT_TRUE(GameTextTable::get_Instance()->Load());
    }
    void TearDown() override
    {
        SetGameUi(nullptr);
        m_Hub->set_Listings(m_SavedListings);
        IntConstantTable::Set(GameDataUtil::kWatchCapacitySlot, m_SavedCapacity);
        ScriptingGCHandleFree(m_Handle);
        GameTextTable::get_Instance()->Unload();
    }
    void Watch(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(m_Hub->get_Listings()->m_InterestIds, 5000 + i);
    }
    void Confirm(PlayerRecord* player, bool withRemove = true, bool withAdd = true)
    {
        GameDataUtil::ConfirmWatch(player, withRemove ? GameDataUtilAnswer(m_Calls, "OnRemove") : nullptr,
                                   withAdd ? GameDataUtilAnswer(m_Calls, "OnAdd") : nullptr);
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    DataHub* m_Hub = nullptr;
    ListingStore* m_SavedListings = nullptr;
    int32_t m_SavedCapacity = 0;
    RecordingGameUi m_Ui;
    WatchCalls* m_Calls = nullptr;
    uint32_t m_Handle = 0;
};

TEST_F(GameDataUtilWatchTest, AWatchedPlayerIsRemovedOnlyWhenThePopupAnswersOne)
{
    PlayerRecord* player = GameDataUtilPlayer(4001);
    const int32_t id = player->get_Id();
    ScriptListAdd(m_Hub->get_Listings()->m_InterestIds, id);
    EXPECT_TRUE(GameDataUtil::IsWatched(id));
    EXPECT_FALSE(GameDataUtil::IsWatched(id + 1));
    for (int32_t result : {0, 2, 1})
    {
        m_Ui.Calls().clear();
        Confirm(player);
        ASSERT_EQ(1u, m_Ui.Calls().size());
        EXPECT_EQ("MessagePopup 2 930424 | 930423", m_Ui.Calls()[0]) << "the second text is one id below the first";
        ASSERT_NE(nullptr, m_Ui.LastNoticeCallback());
        m_Ui.LastNoticeCallback()->Invoke(result);
        EXPECT_EQ(result == 1 ? std::vector<int32_t>{id} : std::vector<int32_t>{}, GameDataUtilInts(m_Calls->m_Removed)) << result;
    }
    EXPECT_TRUE(GameDataUtilInts(m_Calls->m_Added).empty()) << "a watched player is never added";
    Confirm(player, false, false);
    m_Ui.LastNoticeCallback()->Invoke(1);
    EXPECT_EQ(1, ScriptListCount(m_Calls->m_Removed)) << "without a remove callback nothing happens";
}

TEST_F(GameDataUtilWatchTest, ANewPlayerIsAddedWhileTheListHasRoomElseTheFullListShowsTheCapacity)
{
    PlayerRecord* player = GameDataUtilPlayer(4001);
    struct Case
    {
        int32_t capacity;
        int32_t watched;
        bool added;
    };
    for (const Case& c : {Case{20, 19, true}, Case{20, 0, true}, Case{20, 20, false}, Case{3, 7, false}, Case{0, 0, false}})
    {
        m_Hub->set_Listings(ScriptNew<ListingStore>());
        ScriptListClear(m_Calls->m_Added);
        IntConstantTable::Set(GameDataUtil::kWatchCapacitySlot, c.capacity);
        Watch(c.watched);
        m_Ui.Calls().clear();
        Confirm(player);
        if (c.added)
        {
            EXPECT_EQ(std::vector<int32_t>{player->get_Id()}, GameDataUtilInts(m_Calls->m_Added)) << c.capacity << "/" << c.watched;
            EXPECT_TRUE(m_Ui.Calls().empty()) << "adding shows nothing";
            continue;
        }
        EXPECT_TRUE(GameDataUtilInts(m_Calls->m_Added).empty()) << c.capacity << "/" << c.watched;
        ASSERT_EQ(1u, m_Ui.Calls().size());
        EXPECT_EQ("MessagePopup 0 930426 | 930425", m_Ui.Calls()[0]);
    }
    IntConstantTable::Set(GameDataUtil::kWatchCapacitySlot, 5);
    m_Hub->set_Listings(ScriptNew<ListingStore>());
    m_Ui.Calls().clear();
    Confirm(player, true, false);
    EXPECT_TRUE(m_Ui.Calls().empty()) << "room without an add callback: nothing";
}

TEST(GameDataUtil, TheHubShortcutsReachTheSeasonAndTheTeamTables)
{
    DataHub* hub = DataHub::get_Instance();
    SeasonHolder* saved = hub->get_Seasons();
    hub->set_Seasons(nullptr);
    EXPECT_EQ(hub, GameDataUtil::GetHub());
    EXPECT_EQ(nullptr, GameDataUtil::GetCurrentSeason());
    EXPECT_EQ(nullptr, GameDataUtil::GetSeasonTeams());
    EXPECT_EQ(nullptr, GameDataUtil::GetCurrentSeasonGame());
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    seasons->Init();
    hub->set_Seasons(seasons);
    EXPECT_EQ(seasons, GameDataUtil::GetSeasons());
    EXPECT_EQ(seasons->get_Season(), GameDataUtil::GetCurrentSeason());
    EXPECT_EQ(reinterpret_cast<void*>(seasons->get_Season()->m_Clubs), reinterpret_cast<void*>(GameDataUtil::GetSeasonTeams()));
    EXPECT_EQ(nullptr, GameDataUtil::GetCurrentSeasonGame()) << "no club of the user team";
    hub->set_Seasons(saved);
    EXPECT_EQ(nullptr, GameDataUtil::GetClubRowOfTeam(-77)) << "no team row";
    EXPECT_EQ(0, GameDataUtil::GetTeamGroupValue(-77));
}

TEST_F(GameDataUtilWatchTest, ThePopupsFormatTheNameAndTheCapacity)
{
    LoadTexts();
    PlayerRecord* player = GameDataUtilPlayer(4001);
    player->m_Row->m_Name = ScriptingStringNew("Kato");
    ScriptListAdd(m_Hub->get_Listings()->m_InterestIds, 4001);
    Confirm(player);
    IntConstantTable::Set(GameDataUtil::kWatchCapacitySlot, 20);
    m_Hub->set_Listings(ScriptNew<ListingStore>());
    Watch(20);
    Confirm(GameDataUtilPlayer(4002));
    EXPECT_EQ((std::vector<std::string>{"MessagePopup 2 Stop watching Kato? | Watch list", "MessagePopup 0 At most 20 players | Watch list full"}),
              m_Ui.Calls());
}

class GameDataUtilGrowthItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SlotItemTable::get_Instance()->Clear();
        GrowthItemTable::get_Instance()->Unload();
        m_Saved = UserInfo::get_Instance()->GetCurrency(GameDataUtil::kGrowthCurrency);
    }
    void TearDown() override
    {
        SlotItemTable::get_Instance()->Clear();
        GrowthItemTable::get_Instance()->Unload();
        UserInfo::get_Instance()->SetCurrency(GameDataUtil::kGrowthCurrency, m_Saved);
    }
    // A player whose growth curve needs `needed` points at level 0 and who
    // holds `points`.
    static PlayerRecord* Grower(int32_t needed, int32_t points)
    {
        PlayerRecord* player = GameDataUtilPlayer(4100);
        player->m_Progress = PlayerProgress::New(4100, 1);
        LevelCurveRow* curve = ScriptNew<LevelCurveRow>();
        ScriptListAdd(curve->m_Values, needed);
        player->m_Progress->m_State->m_Curve = curve;
        player->m_Progress->m_State->Set(points, 0);
        return player;
    }
    static ExpBoostRow* Boost(int32_t percent)
    {
        ExpBoostRow* row = ScriptNew<ExpBoostRow>();
        row->m_Percent = percent;
        return row;
    }
    DataTableTesting::ScopedTableAssets m_Assets;
    int64_t m_Saved = 0;
};

TEST_F(GameDataUtilGrowthItemTest, TheRowIsTheKindsAtTheLevelAfterTheSlotItemsBonusValue)
{
    SlotItemTable::get_Instance()->AddRow(301, 1, 0)->m_Cost = 50;  // bonus value 1: level 2
    SlotItemTable::get_Instance()->AddRow(302, 0, 0)->m_Cost = 0;   // bonus value 0: level 1
    SlotItemTable::get_Instance()->AddRow(303, 5, 0)->m_Cost = -1;  // level 6: no growth row
    m_Assets.Set("GrowthItemTable", "1\t1\t100\t2999999\n1\t2\t250\t5000000000\n2\t2\t7\t-5\n");
    ASSERT_TRUE(GrowthItemTable::get_Instance()->Load());
    UserInfo::get_Instance()->SetCurrency(GameDataUtil::kGrowthCurrency, 250);
    struct Case
    {
        int32_t kind;
        int32_t item;      // 0: a null entry
        int32_t cost;      // -1: no row
        int64_t millions;
        bool affordable;
    };
    const Case cases[] = {
        {1, 301, 250, 5000, false},  // the currency equals the cost: not enough
        {1, 302, 100, 2, true},      // millions by integer division
        {2, 301, 7, 0, true},        // an amount below 0 is 0 millions
        {2, 302, -1, 0, true},       // no growth row: cost 0
        {1, 303, -1, 0, true},
        {1, 999, -1, 0, true},       // no slot-item row
        {1, -4, -1, 0, true},        // an empty slot
        {1, 0, -1, 0, true},         // a null entry
    };
    for (const Case& c : cases)
    {
        PlayerSlotEntry* entry = c.item != 0 ? PlayerSlotEntry::New(0, c.item) : nullptr;
        GrowthItemRow* row = GameDataUtil::GetGrowthItemRow(c.kind, entry);
        EXPECT_EQ(c.cost >= 0, row != nullptr) << c.kind << "/" << c.item;
        EXPECT_EQ(c.cost >= 0 ? c.cost : 0, GameDataUtil::GetGrowthItemCost(c.kind, entry)) << c.kind << "/" << c.item;
        EXPECT_EQ(c.millions, GameDataUtil::GetGrowthItemCostMillions(c.kind, entry)) << c.kind << "/" << c.item;
        EXPECT_EQ(c.affordable, GameDataUtil::CanAffordGrowthItem(c.kind, entry)) << c.kind << "/" << c.item;
    }
    const std::vector<std::pair<int32_t, bool>> free = {{301, false}, {302, true}, {303, true}, {999, false}, {0, false}, {-302, false}};
    for (const auto& [item, expected] : free)
        EXPECT_EQ(expected, GameDataUtil::IsFreeItem(item)) << item;
}

TEST_F(GameDataUtilGrowthItemTest, ItemPointsAreTheBoostsShareOfTheNeededPointsAndMoveTheFraction)
{
    struct Case
    {
        int32_t needed;
        int32_t points;
        int32_t percent;
        int32_t itemPoints;
        float fraction;
    };
    const Case cases[] = {
        {25, 0, 50, 12, 12.0f / 25.0f},  // 12.5 rounds to the even 12
        {27, 10, 50, 14, 24.0f / 27.0f}, // 13.5 rounds to 14
        {100, 40, 30, 30, 0.7f},
        {100, 40, 0, 0, 0.4f},           // no percent: nothing added
        {0, 5, 50, 0, 0.0f},             // nothing needed: no points (5 / 0 is no number to show)
        {INT32_MAX, INT32_MAX, 100, INT32_MAX, 1.0f},  // the sum is held at the top
    };
    for (const Case& c : cases)
    {
        PlayerRecord* player = Grower(c.needed, c.points);
        EXPECT_EQ(c.itemPoints, GameDataUtil::GetItemPoints(player, Boost(c.percent))) << c.needed << " at " << c.percent << "%";
        if (c.needed > 0)
            EXPECT_FLOAT_EQ(c.fraction, GameDataUtil::GetFractionAfterItem(player, Boost(c.percent))) << c.needed << " at " << c.percent << "%";
    }
    PlayerRecord* bare = GameDataUtilPlayer(4101);
    EXPECT_EQ(0, GameDataUtil::GetItemPoints(bare, Boost(50))) << "no progress";
    EXPECT_EQ(0.0f, GameDataUtil::GetFractionAfterItem(bare, Boost(50)));
    EXPECT_EQ(0, GameDataUtil::GetItemPoints(nullptr, Boost(50)));
    EXPECT_EQ(0, GameDataUtil::GetItemPoints(Grower(25, 0), nullptr));
    EXPECT_EQ(0.0f, GameDataUtil::GetFractionAfterItem(nullptr, Boost(50)));
    EXPECT_EQ(0.0f, GameDataUtil::GetFractionAfterItem(Grower(25, 5), nullptr));
}

class GameDataUtilConditionTextTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        ItemBoostTable::get_Instance()->Unload();
        SlotConditionTable::get_Instance()->Unload();
        AbilityBonusTable::get_Instance()->Unload();
        GameTextTable::get_Instance()->Unload();
    }
    // A condition row of the id and text id (no slot enabled).
    static std::string ConditionRow(int32_t id, int32_t textId)
    {
        std::string row = std::to_string(id);
        for (int32_t i = 0; i < 25; ++i)
            row += "\t0";
        return row + "\t" + std::to_string(textId) + "\n";
    }
    // An effect row of the id, with a text id when above 0.
    static std::string EffectRow(int32_t id, int32_t textId)
    {
        std::string row = std::to_string(id);
        for (int32_t i = 0; i < 21; ++i)
            row += "\t1";
        return row + (textId > 0 ? "\t" + std::to_string(textId) : std::string()) + "\n";
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(GameDataUtilConditionTextTest, EachConditionIsFollowedByItsEffectAndAnEmptyResultIsText930535)
{
    m_Assets.Set("GameText", "930535\tNo skill\n931201\tTop order\n931202\tCleanup\n931203\tStarter\n931301\tcontact +3\n931302\tpower +1\n");
    m_Assets.Set("GameText2", "");
    ASSERT_TRUE(GameTextTable::get_Instance()->Load());
    m_Assets.Set("SlotConditionTable", ConditionRow(1, 931201) + ConditionRow(2, 931202) + ConditionRow(3, 931203));
    m_Assets.Set("AbilityBonusTable", EffectRow(10, 931301) + EffectRow(11, 931302) + EffectRow(12, 0));
    m_Assets.Set("ItemBoostTable",
                 "900\t1\t10\n900\t2\t11\n"   // two conditions with effects
                 "901\t3\t0\n901\t1\t10\n"    // the first without an effect
                 "902\t9\t10\n902\t2\t0\n"    // an unknown condition, then one without effect
                 "903\t9\t10\n"                 // no condition row at all
                 "904\t3\t12\n");               // an effect row without a text adds nothing
    ASSERT_TRUE(SlotConditionTable::get_Instance()->Load());
    ASSERT_TRUE(AbilityBonusTable::get_Instance()->Load());
    ASSERT_TRUE(ItemBoostTable::get_Instance()->Load());
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {900, "Top order: contact +3\nCleanup: power +1"},
        {901, "Starter\nTop order: contact +3"},
        {902, "Cleanup"},                     // pair 1 without effect joins plainly
        {903, "No skill"},
        {904, "Starter"},
        {905, "No skill"},                    // no boost row
    };
    for (const auto& [item, text] : cases)
        EXPECT_EQ(text, GameDataUtilText(GameDataUtil::ComposeConditionText(item))) << item;
}

class GameDataUtilIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnloadAll();
        m_SpriteSet = m_Assets.Add("Atlases/CommonIcons", ScriptNew<SpriteAtlas>());
        m_PartSet = m_Assets.Add("Atlases/PartIcons", ScriptNew<SpriteAtlas>());
    }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        LeagueTierTable::get_Instance()->Clear();
        ModelPartTable::get_Instance()->Unload();
        PartIconTable::get_Instance()->Unload();
        OptionIconTable::get_Instance()->Unload();
        ItemTable::get_Instance()->Clear();
    }
    DataTableTesting::ScopedTableAssets m_Tables;
    UiAssetsTesting::ScopedUiAssets m_Assets;
    SpriteAtlas* m_SpriteSet = nullptr;
    SpriteAtlas* m_PartSet = nullptr;
};

TEST_F(GameDataUtilIconTest, TierSettersNeedARowAndTheIconAnImage)
{
    LeagueTierRow* silver = LeagueTierTable::get_Instance()->AddRow(3, 2, ScriptingStringNew("S2"), 100, 199);
    silver->m_NameTextId = 940002;
    silver->m_SpriteName = ScriptingStringNew("tier_silver");
    Sprite* sprite = m_SpriteSet->AddSprite(ScriptingStringNew("tier_silver"));
    struct Case
    {
        int32_t kind;
        int32_t level;
        bool withImage;
        bool iconSet;     // SetTierIcon's and SetTierIconAndLabel's answer
        bool nameSet;
    };
    const Case cases[] = {
        {3, 2, true, true, true},
        {3, 2, false, false, true},   // no image: the icon fails, the name still shows
        {3, 1, true, false, false},   // no row
        {4, 2, true, false, false},
    };
    for (const Case& c : cases)
    {
        Image* image = c.withImage ? ScriptNew<Image>() : nullptr;
        Text* name = ScriptNew<Text>();
        name->set_text(ScriptingStringNew("before"));
        Text* label = ScriptNew<Text>();
        label->set_text(ScriptingStringNew("before"));
        EXPECT_EQ(c.iconSet, GameDataUtil::SetTierIcon(c.kind, c.level, image)) << c.kind << "/" << c.level;
        if (image != nullptr)
            EXPECT_EQ(c.iconSet ? sprite : nullptr, image->get_sprite());
        EXPECT_EQ(c.nameSet, GameDataUtil::SetTierName(c.kind, c.level, name));
        EXPECT_EQ(c.nameSet ? "940002" : "before", GameDataUtilText(name->get_text())) << "an empty name leaves the text";
        EXPECT_EQ(c.iconSet, GameDataUtil::SetTierIconAndLabel(c.kind, c.level, image, label));
        EXPECT_EQ(c.iconSet ? "S2" : "before", GameDataUtilText(label->get_text())) << "the label is the row's plain string";
    }
    EXPECT_TRUE(GameDataUtil::SetTierName(3, 2, nullptr)) << "a null text is skipped safely";

    MatchStore* store = ScriptNew<MatchStore>();
    store->SetGrade(3, 1, 150);
    Image* image = ScriptNew<Image>();
    Text* name = ScriptNew<Text>();
    Text* label = ScriptNew<Text>();
    EXPECT_TRUE(GameDataUtil::SetTierIconOf(store->get_LiveEntry(), image));
    EXPECT_EQ(sprite, image->get_sprite());
    EXPECT_TRUE(GameDataUtil::SetTierNameOf(store->get_LiveEntry(), name));
    EXPECT_EQ("940002", GameDataUtilText(name->get_text()));
    EXPECT_TRUE(GameDataUtil::SetTierIconAndLabelOf(store->get_LiveEntry(), image, label));
    EXPECT_EQ("S2", GameDataUtilText(label->get_text()));
    EXPECT_FALSE(GameDataUtil::SetTierIconOf(store->get_AsyncEntry(), image)) << "level 0 has no row";
    EXPECT_FALSE(GameDataUtil::SetTierNameOf(store->get_AsyncEntry(), name));
}

TEST_F(GameDataUtilIconTest, PartIconsNeedTheModelPartAndItsIconRow)
{
    m_Tables.Set("ModelPartTable", "501\tAce\n502\tSlugger\n");
    m_Tables.Set("PartIconTable", "501\tpart_ace\tpart_ace_large\n503\tpart_orphan\tx\n");
    ASSERT_TRUE(ModelPartTable::get_Instance()->Load());
    ASSERT_TRUE(PartIconTable::get_Instance()->Load());
    struct Case
    {
        int32_t id;
        const char* sprite;  // empty: no icon
    };
    for (const Case& c : {Case{501, "part_ace"}, Case{502, ""}, Case{503, ""}, Case{0, ""}})
    {
        EXPECT_EQ(c.sprite, GameDataUtilText(GameDataUtil::GetPartSpriteName(c.id))) << c.id;
        SpriteAtlas* set = reinterpret_cast<SpriteAtlas*>(1);
        ScriptingStringPtr name = nullptr;
        m_Assets.ClearLoads();
        GameDataUtil::GetPartIcon(c.id, set, name);
        const bool found = std::string(c.sprite).size() != 0;
        EXPECT_EQ(found ? m_PartSet : nullptr, set) << c.id;
        EXPECT_EQ(c.sprite, GameDataUtilText(name)) << c.id;
        m_Assets.ClearLoads();
        GameDataUtil::PreloadPartIcon(c.id);
        EXPECT_EQ(found ? std::vector<std::string>{"Atlases/PartIcons"} : std::vector<std::string>{}, m_Assets.Loads()) << c.id;
    }
}

TEST_F(GameDataUtilIconTest, OptionIconsSkipANullImageAndCodeFive)
{
    m_Tables.Set("OptionIconTable", "5\toption_power\n6\toption_contact\n7\toption_unlisted\n");
    ASSERT_TRUE(OptionIconTable::get_Instance()->Load());
    Sprite* power = m_PartSet->AddSprite(ScriptingStringNew("option_power"));
    Sprite* contact = m_PartSet->AddSprite(ScriptingStringNew("option_contact"));
    struct Case
    {
        int32_t code;
        bool set;
        Sprite* sprite;
    };
    for (const Case& c : {Case{6, true, contact}, Case{5, false, nullptr}, Case{8, false, nullptr}, Case{7, false, nullptr}})
    {
        Image* image = ScriptNew<Image>();
        m_Assets.ClearLoads();
        EXPECT_EQ(c.set, GameDataUtil::SetOptionIcon(image, c.code)) << c.code;
        EXPECT_EQ(c.sprite, image->get_sprite()) << c.code;
        if (c.code == 5)
            EXPECT_TRUE(m_Assets.Loads().empty()) << "code 5 does nothing at all";
    }
    m_Assets.ClearLoads();
    EXPECT_FALSE(GameDataUtil::SetOptionIcon(nullptr, 6));
    EXPECT_TRUE(m_Assets.Loads().empty()) << "a null image does nothing at all";
    (void)power;
}

TEST_F(GameDataUtilIconTest, SpawnItemPlacesANewSlotUnderTheParentAndSetsItUp)
{
    EXPECT_EQ(nullptr, GameDataUtil::SpawnItem(9001, nullptr)) << "no prefab: no slot";
    m_Tables.Set("ItemTable", "9001\t930001\t0\t0\t0\t0\t0\t9\t0\t0\titem_ball\n");
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    Sprite* ball = m_SpriteSet->AddSprite(ScriptingStringNew("item_ball"));
    RewardSlotView* prefab = m_Assets.Add("Panels/RewardSlot", ScriptNew<RewardSlotView>());
    prefab->m_Transform->SetLocalScale(0.25f, 2.0f, 3.0f);
    prefab->m_Transform->SetAnchoredPosition(40.0f, -8.0f);
    UiTransform* parent = ScriptNew<UiTransform>();
    for (UiTransform* under : {parent, static_cast<UiTransform*>(nullptr)})
    {
        RewardSlotView* item = GameDataUtil::SpawnItem(9001, under);
        ASSERT_NE(nullptr, item);
        EXPECT_NE(prefab, item) << "a new instance";
        UiTransform* t = item->get_rectTransform();
        EXPECT_EQ(under, t->m_Parent);
        if (under != nullptr)
            EXPECT_TRUE(t->m_WorldPositionKept) << "parented with the world position kept";
        EXPECT_EQ(1.0f, t->m_ScaleX);
        EXPECT_EQ(1.0f, t->m_ScaleY);
        EXPECT_EQ(1.0f, t->m_ScaleZ);
        EXPECT_EQ(0.0f, t->m_AnchoredX);
        EXPECT_EQ(0.0f, t->m_AnchoredY);
        EXPECT_EQ(9001, item->m_ItemId) << "set up for the id";
        EXPECT_EQ(ball, item->m_Icon->get_sprite());
        EXPECT_TRUE(item->get_IsActive());
    }
    EXPECT_EQ(0.25f, prefab->m_Transform->m_ScaleX) << "the prefab keeps its own placement";
    EXPECT_EQ(0, prefab->m_ItemId);
}

TEST(GameDataUtil, TheScheduleShortcutsAnswerWithTheirTablesRowLists)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("RegularScheduleTable", "1\t1\t301\t302\t1\t0\t7\n");
    assets.Set("SettingsRowTable", "4\t1\t0\t0\t1\t4\t2\t1\t0\t1\n");
    assets.Set("SeriesPairingTable", "3\t1\t2\n");
    RegularScheduleTable::get_Instance()->Unload();
    SettingsRowTable::get_Instance()->Unload();
    SeriesPairingTable::get_Instance()->Unload();
    ASSERT_TRUE(RegularScheduleTable::get_Instance()->Load());
    ASSERT_TRUE(SettingsRowTable::get_Instance()->Load());
    ASSERT_TRUE(SeriesPairingTable::get_Instance()->Load());
    ASSERT_NE(nullptr, GameDataUtil::GetRegularScheduleRows(1));
    EXPECT_EQ(RegularScheduleTable::GetRows(1), GameDataUtil::GetRegularScheduleRows(1));
    EXPECT_EQ(SettingsRowTable::GetRows(4), GameDataUtil::GetSettingsRows(4));
    EXPECT_EQ(1, ScriptListCount(GameDataUtil::GetSettingsRows(4)));
    EXPECT_EQ(SeriesPairingTable::GetRows(3), GameDataUtil::GetSeriesPairingRows(3));
    EXPECT_EQ(nullptr, GameDataUtil::GetSeriesPairingRows(4)) << "a key without rows";
    RegularScheduleTable::get_Instance()->Unload();
    SettingsRowTable::get_Instance()->Unload();
    SeriesPairingTable::get_Instance()->Unload();
}
