// The match result (10075) of the match session, the live ranked match and
// the group feature.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/UserProfile.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/MatchConnectionReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MatchEntry;
using Game::MatchEntrySide;
using Game::MatchInfo;
using Game::PendingRequestSet;
using Game::RankedResultSummary;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::MatchResultHeadDesc;
using NetTesting::RankedMatchResultDesc;
using MatchResultBytes = std::vector<uint8_t>;

enum class MatchResultFeature
{
    Session,
    Live,
    Group
};

// The user's club holds instance 101 with 50 progress points; the live
// ladder stands at rank 6 with 1500 points; each feature's match has its
// team of side 0 (owner key 1, team 501) and side 1 (owner key 2, team 502).
class MatchResultTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear2();
        Game::SetGameUi(&m_Ui);
        PlayerRecordTesting::UnloadPlayerTables();
        m_Players.reset();
        m_Players = std::make_unique<PlayerRecordTesting::PlayerRecordTables>();
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = 1001;
        m_Players->AddCompletePlayer(desc);
        m_Players->Load();
        m_Hub = Game::DataHub::get_Instance();
        m_Hub->set_MatchStore(ScriptNew<Game::MatchStore>());
        m_Hub->set_Players(ScriptNew<Game::PlayerStore>());
        Game::PlayerRecord* player = Game::PlayerRecord::Create(101, 1001);
        player->m_Progress = Game::PlayerProgress::New(1001, 0);
        player->m_Progress->get_State()->set_Points(50);
        m_Hub->get_Players()->AddPlayer(Game::PlayerStore::kMainGroup, player);
        m_Hub->get_MatchStore()->get_LiveEntry()->m_Grade->m_Value = 6;
        m_Hub->get_MatchStore()->get_LiveEntry()->m_Grade->m_Score = 1500;
        Game::UserInfo::get_Instance()->get_Profile()->set_LoginValue(42);
        m_Hub->get_MatchStore()->m_MatchInfo = WithTeams(Game::MatchNew<MatchInfo>(2, 10));
        Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
        Game::MatchSessionState::get_Instance()->set_MatchInfo(WithTeams(Game::MatchNew<MatchInfo>(1, 0)));
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        Game::TournamentHub::Live()->m_Match = WithTeams(Game::MatchNew<MatchInfo>(4, 30));
    }
    void TearDown() override
    {
        m_Hub->set_MatchStore(nullptr);
        m_Hub->set_Players(nullptr);
        Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::SetGameUi(nullptr);
        PlayerRecordTesting::UnloadPlayerTables();
        m_Players.reset();
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static MatchInfo* WithTeams(MatchInfo* info)
    {
        for (int32_t side = 0; side < 2; ++side)
        {
            Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
            team->m_Side = side;
            team->m_OwnerKey = side + 1;
            team->m_TeamId = 501 + side;
            info->m_Teams->Add(team);
        }
        return info;
    }
    static MatchInfo* Target(MatchResultFeature feature)
    {
        switch (feature)
        {
        case MatchResultFeature::Session: return Game::MatchSessionState::get_Instance()->GetMatchInfo();
        case MatchResultFeature::Live: return static_cast<MatchInfo*>(Game::DataHub::get_Instance()->get_MatchStore()->m_MatchInfo);
        case MatchResultFeature::Group: return ScriptAs<MatchInfo>(Game::TournamentHub::Live()->m_Match);
        }
        return nullptr;
    }
    static Game::PacketReader* Reader(const MatchResultBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = 10075;
        reader->m_Slot = 2;
        return reader;
    }
    static RankedResultSummary* Parse(MatchResultFeature feature, const MatchResultBytes& bytes)
    {
        RankedResultSummary* summary = nullptr;
        switch (feature)
        {
        case MatchResultFeature::Session: ServerProtocol::ParseSessionMatchResult(Reader(bytes)); break;
        case MatchResultFeature::Live: ServerProtocol::ParseLiveRankedResult(Reader(bytes), summary); break;
        case MatchResultFeature::Group: ServerProtocol::ParseGroupMatchResult(Reader(bytes), summary); break;
        }
        return summary;
    }
    static MatchResultBytes Bytes(MatchResultFeature feature, const MatchResultHeadDesc& head = {}, const RankedMatchResultDesc& ranked = {})
    {
        if (feature == MatchResultFeature::Session)
            return NetTesting::SessionMatchResultBytes(head, ranked.amounts);
        return NetTesting::RankedMatchResultBytes(head, ranked, feature == MatchResultFeature::Live);
    }
    // What a result may change, as one text.
    std::string Snapshot()
    {
        std::string out;
        for (MatchResultFeature f : {MatchResultFeature::Session, MatchResultFeature::Live, MatchResultFeature::Group})
            out += Target(f)->m_Entry != nullptr ? "entry " : "none ";
        Game::MatchStoreEntry* live = m_Hub->get_MatchStore()->get_LiveEntry();
        out += std::to_string(live->m_Grade->m_Value) + "/" + std::to_string(live->m_Grade->m_Score);
        out += " log " + std::to_string(m_Hub->get_MatchStore()->get_GrowthLog()->get_Count());
        out += " points " + std::to_string(m_Hub->get_Players()->FindPlayer(101)->get_Progress()->get_State()->get_Points());
        Game::UserInfo* user = Game::UserInfo::get_Instance();
        for (int32_t kind = 0; kind < 3; ++kind)
            out += " " + std::to_string(user->GetCurrency(kind));
        out += " login " + std::to_string(user->get_Profile()->get_LoginValue());
        return out;
    }
    static std::vector<int32_t> Packed(MatchEntrySide* side)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < ScriptListCount(side->m_PackedLineScore); ++i)
            out.push_back(ScriptListGet(side->m_PackedLineScore, i));
        return out;
    }
    static std::vector<int32_t> CardIds(MatchEntrySide* side)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < ScriptListCount(side->m_Cards); ++i)
            out.push_back(ScriptListGet(side->m_Cards, i)->m_InstanceId);
        return out;
    }
    static int32_t ItemId(ScriptingListOf<Game::MatchItemState*>* items) { return ScriptListGet(items, 0)->m_Id; }

    Game::DataHub* m_Hub = nullptr;
    Game::RecordingGameUi m_Ui;
    std::unique_ptr<PlayerRecordTesting::PlayerRecordTables> m_Players;
};

const MatchResultFeature kMatchResultFeatures[] = {MatchResultFeature::Session, MatchResultFeature::Live, MatchResultFeature::Group};

std::string MatchResultName(MatchResultFeature feature)
{
    switch (feature)
    {
    case MatchResultFeature::Session: return "session";
    case MatchResultFeature::Live: return "live";
    case MatchResultFeature::Group: return "group";
    }
    return "?";
}

TEST_F(MatchResultTest, EachFeatureReadsTheCommonHeadIntoANewEntryOfItsOwnMatch)
{
    for (MatchResultFeature feature : kMatchResultFeatures)
    {
        const std::string name = MatchResultName(feature);
        ASSERT_TRUE(PendingRequestSet::Begin2(10075)) << name;
        Parse(feature, Bytes(feature));
        EXPECT_FALSE(PendingRequestSet::IsPending2(10075)) << name;
        MatchEntry* entry = Target(feature)->m_Entry;
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_EQ(1, entry->GetNumberedValue(1)) << name;
        EXPECT_EQ(0, entry->GetNumberedValue(3)) << name;
        EXPECT_EQ(4, entry->GetNumberedValue(4)) << name;
        EXPECT_EQ(5, entry->GetNumberedValue(5)) << name;
        EXPECT_EQ(1, entry->m_HomeSide->m_SheetKey) << name;
        EXPECT_EQ(501, entry->m_HomeSide->m_TeamKey) << name;
        EXPECT_EQ(2, entry->m_AwaySide->m_SheetKey) << name;
        EXPECT_EQ(502, entry->m_AwaySide->m_TeamKey) << name;
        // Side 0's pairs go to the home side object, side 1's to the away
        // one; the pair of side 2 is dropped.
        EXPECT_EQ((std::vector<int32_t>{(2 << 16) | 1}), Packed(entry->m_HomeSide)) << name;
        EXPECT_EQ((std::vector<int32_t>{1, (3 << 16) | 2}), Packed(entry->m_AwaySide)) << name;
        EXPECT_EQ((std::vector<int32_t>{101}), CardIds(entry->m_HomeSide)) << name;
        EXPECT_EQ((std::vector<int32_t>{201, 202}), CardIds(entry->m_AwaySide)) << name;
        EXPECT_EQ(1, ScriptListCount(entry->m_HomeSide->m_Triples)) << name;
        EXPECT_EQ(1, ScriptListCount(entry->m_AwaySide->m_Triples)) << name;
        EXPECT_EQ(30, ItemId(entry->m_HomeSide->m_EarlierItems)) << name;
        EXPECT_EQ(31, ItemId(entry->m_HomeSide->m_LaterItems)) << name;
        EXPECT_EQ(40, ItemId(entry->m_AwaySide->m_EarlierItems)) << name;
        EXPECT_EQ(41, ItemId(entry->m_AwaySide->m_LaterItems)) << name;
        EXPECT_EQ((std::vector<int32_t>{71, 72, 73}), (std::vector<int32_t>{(*entry->m_TrailingInts)[0], (*entry->m_TrailingInts)[1], (*entry->m_TrailingInts)[2]}))
            << name;
        EXPECT_EQ(1, ScriptListCount(entry->m_Plays->m_Events)) << name;
        for (MatchResultFeature other : kMatchResultFeatures)
            if (other != feature)
                EXPECT_EQ(nullptr, Target(other)->m_Entry) << name << " leaves " << MatchResultName(other) << "'s match alone";
        Target(feature)->m_Entry = nullptr;
    }
}

TEST_F(MatchResultTest, TheSessionSetsTheAmountsButNotTheGrowthGradeOrLoginValue)
{
    RankedMatchResultDesc ranked;
    Parse(MatchResultFeature::Session, Bytes(MatchResultFeature::Session, {}, ranked));
    EXPECT_EQ("entry none none 6/1500 log 0 points 50 1000 2000 3000 login 42", Snapshot());
}

TEST_F(MatchResultTest, TheRankedResultsFillTheGrowthLogGradeRecordAndAmounts)
{
    struct Case
    {
        MatchResultFeature feature;
        int32_t result6;
        std::string after;
    };
    const Case cases[] = {
        {MatchResultFeature::Live, 16, "none entry none 0/1725 log 1 points 80 1000 2000 3000 login 123456789012"},
        {MatchResultFeature::Group, 0, "none none entry 0/1725 log 1 points 80 1000 2000 3000 login 123456789012"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        RankedResultSummary* summary = Parse(c.feature, Bytes(c.feature));
        const std::string name = MatchResultName(c.feature);
        ASSERT_NE(nullptr, summary) << name;
        EXPECT_EQ(c.after, Snapshot()) << name << ": the player the club lacks is skipped";
        EXPECT_EQ(1500, summary->m_PointsBefore) << name;
        EXPECT_EQ(42, summary->m_LoginValueBefore) << name;
        EXPECT_EQ((std::vector<int32_t>{11, 12, 13, 14, 15, c.result6}),
                  (std::vector<int32_t>{summary->m_Result1, summary->m_Result2, summary->m_Result3, summary->m_Result4, summary->m_Result5, summary->m_Result6}))
            << name;
        Game::GrowthLogEntry* logged = m_Hub->get_MatchStore()->get_GrowthLog()->GetEntry(0);
        EXPECT_EQ(30, logged->m_Gain) << name;
        EXPECT_EQ(50, logged->m_Value) << name << ": the progress before";
        TearDown();
    }
    SetUp();
}

TEST_F(MatchResultTest, EveryCutOfEveryResultRaisesWithNothingChanged)
{
    const std::string before = Snapshot();
    for (MatchResultFeature feature : kMatchResultFeatures)
    {
        const MatchResultBytes payload = Bytes(feature);
        for (size_t n = 0; n < payload.size(); ++n)
        {
            const MatchResultBytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { Parse(feature, cut); })) << MatchResultName(feature) << " cut at " << n;
            EXPECT_EQ(before, Snapshot()) << MatchResultName(feature) << " cut at " << n;
        }
    }
}
}  // namespace
