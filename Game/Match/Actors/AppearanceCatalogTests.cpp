#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/MatchContext.h"
#include "ScriptApi/Core/GameObject.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"

namespace AppearanceCatalogTest
{
// An asset of the fake source: its name and where it came from.
class FakeAsset : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
    ScriptingStringPtr m_Folder;
    int32_t m_Copy;
};

// A stadium that records its builds.
class RecordingStadium : public Game::StadiumPresenter
{
public:
    int32_t m_Builds;
    bool m_LastPartial;
    void Build(bool partial) override
    {
        ++m_Builds;
        m_LastPartial = partial;
    }
};

// A loading step that notes its id when it runs.
class RecordingStep : public Game::MatchLoadStep
{
public:
    std::vector<int>* m_Log;
    int m_Id;
    bool Run() override
    {
        m_Log->push_back(m_Id);
        return true;
    }
};
}  // namespace AppearanceCatalogTest

NUVEX_SCRIPT_CLASS(AppearanceCatalogTest::RecordingStep, Game::MatchLoadStep, NUVEX_GAME_ASSEMBLY, "AppearanceCatalogTest", "RecordingStep");
NUVEX_SCRIPT_CLASS(AppearanceCatalogTest::FakeAsset, ScriptingObject, NUVEX_GAME_ASSEMBLY, "AppearanceCatalogTest", "FakeAsset");
NUVEX_SCRIPT_FIELD(AppearanceCatalogTest::FakeAsset, m_Name);
NUVEX_SCRIPT_FIELD(AppearanceCatalogTest::FakeAsset, m_Folder);
NUVEX_SCRIPT_CLASS(AppearanceCatalogTest::RecordingStadium, Game::StadiumPresenter, NUVEX_GAME_ASSEMBLY, "AppearanceCatalogTest", "RecordingStadium");

namespace
{
using AppearanceCatalogTest::FakeAsset;
using DataTableTesting::Utf8;
using Game::AppearanceAssetType;
using Game::AppearanceCatalog;

std::string CatalogTestKey(AppearanceAssetType type, const std::string& folder, const std::string& name)
{
    return std::to_string(static_cast<int>(type)) + ":" + folder + ":" + name;
}

// Assets by type, folder and name; every request recorded as
// "type:folder:name" (a bulk load with the name "*").
class CatalogTestSource : public Game::IAppearanceAssetSource
{
public:
    std::map<std::string, std::vector<std::string>> folders;  // "type:folder" to its asset names, in order
    std::vector<std::string> requests;
    // Keeps the assets handed out reachable for the collector.
    ScriptingListOf<ScriptingObject*>* keep = ScriptListNew<ScriptingObject*>(0);

    void Put(AppearanceAssetType type, const std::string& folder, const std::string& name)
    {
        folders[std::to_string(static_cast<int>(type)) + ":" + folder].push_back(name);
    }
    FakeAsset* Make(const std::string& folder, const std::string& name)
    {
        FakeAsset* asset = ScriptNew<FakeAsset>();
        asset->m_Name = ScriptingStringNew(name.c_str());
        asset->m_Folder = ScriptingStringNew(folder.c_str());
        ScriptListAdd(keep, static_cast<ScriptingObject*>(asset));
        return asset;
    }
    ScriptingObject* Load(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name) override
    {
        const std::string f = Utf8(folder), n = Utf8(name);
        requests.push_back(CatalogTestKey(type, f, n));
        auto it = folders.find(std::to_string(static_cast<int>(type)) + ":" + f);
        if (it == folders.end())
            return nullptr;
        for (const std::string& held : it->second)
            if (held == n)
                return Make(f, n);
        return nullptr;
    }
    ScriptingArrayOf<ScriptingObject*>* LoadAll(AppearanceAssetType type, ScriptingStringPtr folder) override
    {
        const std::string f = Utf8(folder);
        requests.push_back(CatalogTestKey(type, f, "*"));
        auto it = folders.find(std::to_string(static_cast<int>(type)) + ":" + f);
        if (it == folders.end())
            return nullptr;
        auto* assets = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(it->second.size()));
        for (size_t i = 0; i < it->second.size(); ++i)
            (*assets)[static_cast<int32_t>(i)] = it->second[i] == "<null>" ? nullptr : Make(f, it->second[i]);
        return assets;
    }
    ScriptingStringPtr NameOf(ScriptingObject* asset) override { return static_cast<FakeAsset*>(asset)->m_Name; }
    ScriptingObject* Instantiate(ScriptingObject* asset) override
    {
        FakeAsset* original = static_cast<FakeAsset*>(asset);
        FakeAsset* copy = Make(Utf8(original->m_Folder), Utf8(original->m_Name));
        copy->m_Copy = original->m_Copy + 1;
        return copy;
    }
    ScriptingStringPtr DataPath() override { return dataPath.empty() ? nullptr : ScriptingStringNew(dataPath.c_str()); }
    std::string dataPath;
    int Count(const std::string& request) const
    {
        int n = 0;
        for (const std::string& r : requests)
            n += r == request ? 1 : 0;
        return n;
    }
};

class CatalogTestOptions : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, int32_t> values;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        auto it = values.find(option);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
};

std::vector<int32_t> CatalogTestIds(ScriptingListOf<int32_t>* list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
        ids.push_back(ScriptListGet(list, i));
    return ids;
}

std::vector<int32_t> CatalogTestRun(int32_t start)
{
    return {start, start + 1, start + 2, start + 3, start + 4};
}

// A kit row: kit id, kit value, texture; triple t's ids 10 * (t + 1) + i,
// the category 9 default 9, the seven, ten and four ids 100 + i, 200 + i,
// 400 + i; one slot entry 500 + i.
std::string CatalogTestKit(int32_t kit, int32_t value)
{
    std::string line = std::to_string(kit) + "\t" + std::to_string(value) + "\tKitTex" + std::to_string(kit);
    for (int32_t t = 0; t < 4; ++t)
        for (int32_t i = 0; i < 3; ++i)
            line += "\t" + std::to_string(10 * (t + 1) + i + kit * 1000);
    line += "\t" + std::to_string(9 + kit * 1000);
    for (int32_t i = 0; i < 7; ++i)
        line += "\t" + std::to_string(kit * 1000 + 100 + i);
    for (int32_t i = 0; i < 10; ++i)
        line += "\t" + std::to_string(kit * 1000 + 200 + i);
    for (int32_t i = 0; i < 4; ++i)
        line += "\t" + std::to_string(kit * 1000 + 400 + i);
    line += "\t1";
    for (int32_t i = 0; i < 5; ++i)
        line += "\t" + std::to_string(kit * 1000 + 500 + i);
    return line + "\n";
}

// An outfit row whose part ids are player * 100 + column (columns 8 to 39),
// with column 20 (a category 105 part) 0.
std::string CatalogTestOutfit(int32_t player)
{
    std::string line = std::to_string(player) + "\t0\tField\tMotion" + std::to_string(player) + "\t0\t0\t0\t0";
    for (int32_t column = 8; column < 40; ++column)
        line += "\t" + std::to_string(column == 20 ? 0 : player * 100 + column);
    return line + "\n";
}

// A model entry of a part: id, entry value, number, prefab, slot, material,
// mask key, seven texture names, seven colour ids, 18 floats.
std::string CatalogTestEntry(int32_t id, const std::string& prefab, const std::string& material, const std::vector<std::string>& textures)
{
    std::string line = std::to_string(id) + "\tentry\t1\t" + prefab + "\t1\t" + material + "\tShader/Mask";
    for (size_t i = 0; i < 7; ++i)
        line += "\t" + (i < textures.size() ? textures[i] : std::string());
    for (int32_t i = 0; i < 25; ++i)
        line += "\t0";
    return line + "\n";
}

class AppearanceCatalogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::SetAppearanceAssetSource(&m_Source);
        Game::SetGameOptionsStore(&m_Options);
        Game::MatchContext::s_RunGate = nullptr;
        Game::MatchContext::s_Info = nullptr;
        AppearanceCatalog::SetController(nullptr);
        m_Catalog = ScriptNew<AppearanceCatalog>();
    }
    void TearDown() override
    {
        Game::SetAppearanceAssetSource(nullptr);
        Game::SetGameOptionsStore(nullptr);
        Game::MatchContext::s_RunGate = nullptr;
        Game::MatchContext::s_Info = nullptr;
        AppearanceCatalog::SetController(nullptr);
        Game::DefenseGroup::s_PrefabSlotOf = nullptr;
        Game::PlayerActor::s_ExtraPrefabOf = nullptr;
        for (Game::IDataTable* table : std::initializer_list<Game::IDataTable*>{
                 Game::AppearanceItemTable::get_Instance(), Game::AppearanceModelTable::get_Instance(), Game::PlayerOutfitTable::get_Instance(),
                 Game::SessionSettingTable::get_Instance(), Game::TeamLookTable::get_Instance(), Game::TeamTable::get_Instance(),
                 Game::StadiumTable::get_Instance()})
            table->Unload();
    }
    // A match-mode catalog without a controller or a gate: empty maps and
    // lists, nothing queued but the common parts.
    void InitMatchMode() { m_Catalog->Init(false); }

    // A controller with two sides of the given look values and players.
    Game::MatchController* Controller(int32_t homeTeam, int32_t homeLook, int32_t awayTeam, int32_t awayLook)
    {
        Game::MatchController* controller = ScriptNew<Game::MatchController>();
        controller->m_HomeTeam = Team(controller, homeTeam, homeLook, 1, {1, 2});
        controller->m_AwayTeam = Team(controller, awayTeam, awayLook, 0, {3});
        AppearanceCatalog::SetController(controller);
        return controller;
    }
    Game::MatchTeam* Team(Game::MatchController* controller, int32_t teamId, int32_t look, int32_t side, std::vector<int32_t> players)
    {
        Game::MatchTeam* team = ScriptNew<Game::MatchTeam>();
        team->m_Controller = controller;
        team->m_Info = ScriptNew<Game::TeamInfo>();
        team->m_Info->m_TeamId = teamId;
        team->m_Info->m_Side = side;
        team->m_Info->set_LookId(look);
        team->m_Info->set_HomeLook(look);
        team->m_Info->set_AwayLook(look);
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(static_cast<int32_t>(players.size()) + 1);
        for (size_t i = 0; i < players.size(); ++i)
        {
            Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
            player->m_PlayerId = players[i];
            (*team->m_BattingOrder)[static_cast<int32_t>(i)] = player;
        }
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(0);
        return team;
    }
    void AddTeamRow(int32_t teamId, const char* home, const char* away)
    {
        Game::TeamRow* row = ScriptNew<Game::TeamRow>();
        row->m_TeamId = teamId;
        (*row->m_AssetNames)[Game::TeamRow::kHomeAsset] = ScriptingStringNew(home);
        (*row->m_AssetNames)[Game::TeamRow::kAwayAsset] = ScriptingStringNew(away);
        Game::TeamTable::get_Instance()->m_Map->Add(teamId, row);
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    CatalogTestSource m_Source;
    CatalogTestOptions m_Options;
    AppearanceCatalog* m_Catalog = nullptr;
};

TEST_F(AppearanceCatalogFixture, QueueingSkipsNonPositiveAndRepeatedIdsAndFillsTheSideAndExtraLists)
{
    InitMatchMode();
    ScriptListClear(m_Catalog->m_PartIds);
    ScriptListClear(m_Catalog->m_SideListA);
    ScriptListClear(m_Catalog->m_SideListB);
    m_Catalog->QueuePartId(0, false, false, true);
    m_Catalog->QueuePartId(-5, true, true, true);
    m_Catalog->QueuePartId(7, false, false, true);
    m_Catalog->QueuePartId(7, true, true, true);
    m_Catalog->QueuePartId(8, true, false, false);
    m_Catalog->QueuePartId(9, true, true, true);
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), CatalogTestIds(m_Catalog->m_PartIds)) << "0, -5 and a repeat are not queued";
    EXPECT_EQ((std::vector<int32_t>{9}), CatalogTestIds(m_Catalog->m_SideListA)) << "a repeated id reaches no side list";
    EXPECT_EQ((std::vector<int32_t>{8}), CatalogTestIds(m_Catalog->m_SideListB));
    EXPECT_EQ((std::vector<int32_t>{9}), CatalogTestIds(m_Catalog->m_ExtraList));
}

TEST_F(AppearanceCatalogFixture, CommonPartsAreThirtyIdsInTwoSideListsAndAnswerFalseWithoutAController)
{
    InitMatchMode();
    ScriptListClear(m_Catalog->m_PartIds);
    ScriptListClear(m_Catalog->m_SideListA);
    ScriptListClear(m_Catalog->m_SideListB);
    EXPECT_FALSE(m_Catalog->QueueCommonParts());
    std::vector<int32_t> main, a, b;
    for (int32_t start : {30120001, 30130001, 30100022, 30100027, 30110022, 30110027})
        for (int32_t id : CatalogTestRun(start))
            main.push_back(id);
    for (int32_t start : {30120001, 30130001, 30100022, 30110022})
        for (int32_t id : CatalogTestRun(start))
            a.push_back(id);
    for (int32_t start : {30100027, 30110027})
        for (int32_t id : CatalogTestRun(start))
            b.push_back(id);
    EXPECT_EQ(main, CatalogTestIds(m_Catalog->m_PartIds));
    EXPECT_EQ(a, CatalogTestIds(m_Catalog->m_SideListA));
    EXPECT_EQ(b, CatalogTestIds(m_Catalog->m_SideListB));
    EXPECT_EQ(0, m_Source.Count("2:Player/Textures/Common:Uniform_Base")) << "no texture load without a controller";
    EXPECT_FALSE(m_Catalog->QueueCommonParts());
    EXPECT_EQ(30, m_Catalog->m_PartIds->m_Size) << "queued again: every id present";
}

TEST_F(AppearanceCatalogFixture, MatchModeInitQueuesItsWeightedStepsOnTheRunGate)
{
    Game::MatchRunGate* gate = ScriptNew<Game::MatchRunGate>();
    Game::MatchContext::s_RunGate = gate;
    m_Source.Put(AppearanceAssetType::Prefab, "Player/Fixed", "PlayerBody");
    InitMatchMode();
    ASSERT_NE(nullptr, m_Catalog->GetPrefabSlot(0)) << "slot 0: the player body";
    EXPECT_EQ(nullptr, m_Catalog->GetPrefabSlot(3));

    const int32_t parts = m_Catalog->m_PartIds->m_Size;
    ASSERT_EQ(30, parts);
    ASSERT_NE(nullptr, gate->m_Steps);
    ASSERT_EQ(parts + 4, gate->m_Steps->m_Size);
    EXPECT_EQ(parts + 4, gate->m_PendingTasks);
    using Step = Game::AppearanceLoadStep::Step;
    std::vector<std::pair<int32_t, Step>> expected = {{2, &AppearanceCatalog::LoadFolders}, {2, &AppearanceCatalog::LoadAllStadiumSets}};
    for (int32_t i = 0; i < parts; ++i)
        expected.push_back({2, &AppearanceCatalog::PreloadNextPart});
    expected.push_back({1, &AppearanceCatalog::LoadMatchStadiumSet});
    expected.push_back({1, &AppearanceCatalog::BuildStadium});
    for (int32_t i = 0; i < gate->m_Steps->m_Size; ++i)
    {
        auto* step = static_cast<Game::AppearanceLoadStep*>(ScriptListGet(gate->m_Steps, i));
        EXPECT_EQ(expected[static_cast<size_t>(i)].first, step->m_Weight) << i;
        EXPECT_TRUE(expected[static_cast<size_t>(i)].second == step->m_Step) << i;
        EXPECT_EQ(m_Catalog, step->m_Catalog);
    }
}

TEST_F(AppearanceCatalogFixture, PreloadingWalksTheMainListOnceOneIdPerStep)
{
    m_Assets.Set("AppearanceItemTable", "7\tCap\t301\t1\t0\tcap\n8\tHelmet\t100\t0\t0\thelmet\n");
    m_Assets.Set("AppearanceModelTable", CatalogTestEntry(7, "CapPrefab", "CapMat", {"cap_tex"}) + CatalogTestEntry(8, "HelmetPrefab", "HelmetMat", {}));
    ASSERT_TRUE(Game::AppearanceItemTable::get_Instance()->Load());
    ASSERT_TRUE(Game::AppearanceModelTable::get_Instance()->Load());
    m_Source.Put(AppearanceAssetType::Prefab, "Player/Parts", "CapPrefab");
    m_Source.Put(AppearanceAssetType::Prefab, "Player/TeamParts", "HelmetPrefab");
    m_Source.Put(AppearanceAssetType::Material, "Player/Materials", "CapMat");
    InitMatchMode();
    m_Catalog->m_PartIds = ScriptListNew<int32_t>(0);
    m_Catalog->QueuePartId(7, false, false, true);
    m_Catalog->QueuePartId(8, false, false, true);
    m_Catalog->QueuePartId(9, false, false, true);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_TRUE(m_Catalog->PreloadNextPart());
    EXPECT_EQ(3, m_Catalog->m_NextIndex) << "each id once, then nothing";
    EXPECT_EQ(1, m_Source.Count("0:Player/Parts:CapPrefab"));
    EXPECT_EQ(1, m_Source.Count("0:Player/TeamParts:HelmetPrefab")) << "category 100 from prefab folder 4";
    EXPECT_EQ(1, m_Source.Count("2:Player/Textures/CapMark:cap_tex")) << "category 301's texture folder";
    EXPECT_NE(nullptr, m_Catalog->GetPrefab(ScriptingStringNew("CapPrefab")));
    EXPECT_EQ(1, Utf8(static_cast<FakeAsset*>(m_Catalog->GetMaterialCopy(ScriptingStringNew("CapMat")))->m_Name) == "CapMat" ? 1 : 0);
    EXPECT_EQ(1, static_cast<FakeAsset*>(m_Catalog->GetMaterialCopy(ScriptingStringNew("CapMat")))->m_Copy) << "a new copy each time";
    EXPECT_FALSE(m_Catalog->PreloadPart(9)) << "no part row";
    m_Assets.Set("AppearanceItemTable", "10\tBare\t1\t0\t0\tbare\n");
    Game::AppearanceItemTable::get_Instance()->Unload();
    ASSERT_TRUE(Game::AppearanceItemTable::get_Instance()->Load());
    EXPECT_FALSE(m_Catalog->PreloadPart(10)) << "no entries";
}

TEST_F(AppearanceCatalogFixture, PrefabFoldersFollowTheCategory)
{
    InitMatchMode();
    struct Case
    {
        int32_t category;
        const char* text;
        const char* folder;
    };
    for (const Case& c : std::vector<Case>{{0, "body", "Player/Body"},
                                           {0, "body_Large", "Player/BodyAlt"},
                                           {0, "Small_body", "Player/BodyAlt"},
                                           {1, "", "Player/Parts"},
                                           {2, "", "Player/TeamParts"},
                                           {3, "", "Player/TeamParts"},
                                           {100, "", "Player/TeamParts"},
                                           {300, "", "Player/TeamParts"},
                                           {301, "Large", "Player/Parts"},
                                           {403, "", "Player/Parts"}})
    {
        Game::AppearanceItemRow* row = ScriptNew<Game::AppearanceItemRow>();
        row->m_Kind = c.category;
        row->m_AssetName = ScriptingStringNew(c.text);
        EXPECT_EQ(c.folder, Utf8(m_Catalog->PrefabFolderFor(row))) << c.category << " " << c.text;
    }
}

TEST_F(AppearanceCatalogFixture, TeamColouredTexturesTryTheHomeThenTheAwayKitFolder)
{
    InitMatchMode();
    (*m_Catalog->m_KitValues)[0] = 301;
    (*m_Catalog->m_KitValues)[1] = 201;
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Kit301", "away_only");
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Common", "shared");
    Game::AppearanceItemRow* row = ScriptNew<Game::AppearanceItemRow>();
    row->m_Id = 5;
    row->m_Kind = 300;
    Game::AppearanceModelRow* entry = ScriptNew<Game::AppearanceModelRow>();
    (*entry->m_Names)[0] = ScriptingStringNew("away_only");
    (*entry->m_Names)[1] = ScriptingStringNew("shared");
    (*entry->m_Names)[2] = ScriptingStringNew("nowhere");
    GameLogTesting::Recorder log;
    m_Source.requests.clear();
    m_Catalog->LoadPartTextures(row, entry);
    EXPECT_EQ((std::vector<std::string>{"2:Player/Textures/Kit201:away_only", "2:Player/Textures/Kit301:away_only", "2:Player/Textures/Common:shared",
                                        "2:Player/Textures/Kit201:nowhere", "2:Player/Textures/Kit301:nowhere"}),
              m_Source.requests);
    EXPECT_NE(nullptr, m_Catalog->GetTexture(ScriptingStringNew("away_only"))) << "found on the second try";
    EXPECT_NE(nullptr, m_Catalog->GetTexture(ScriptingStringNew("shared")));
    EXPECT_EQ(1, std::count_if(log.Entries().begin(), log.Entries().end(),
                               [](const auto& entry) { return entry.text.find("neither kit folder") != std::string::npos; }))
        << "both failures of a team texture are logged once";
}

TEST_F(AppearanceCatalogFixture, LoadersLookInTheMapFirstAndBulkLoadsKeepTheFirstOfAName)
{
    InitMatchMode();
    m_Source.Put(AppearanceAssetType::Prefab, "A", "Cap");
    m_Source.Put(AppearanceAssetType::Texture, "A", "tex");
    ASSERT_NE(nullptr, m_Catalog->LoadPrefab(ScriptingStringNew("A"), ScriptingStringNew("Cap")));
    EXPECT_EQ(nullptr, m_Catalog->LoadPrefab(ScriptingStringNew("A"), ScriptingStringNew("Cap"))) << "kept already: nothing loaded";
    EXPECT_EQ(1, m_Source.Count("0:A:Cap"));
    EXPECT_TRUE(m_Catalog->LoadTexture(ScriptingStringNew("A"), ScriptingStringNew("tex")));
    EXPECT_TRUE(m_Catalog->LoadTexture(ScriptingStringNew("B"), ScriptingStringNew("tex"))) << "kept: true without a load";
    EXPECT_EQ(0, m_Source.Count("2:B:tex"));
    {
        GameLogTesting::Recorder log;
        EXPECT_EQ(nullptr, m_Catalog->LoadMaterial(ScriptingStringNew("A"), ScriptingStringNew("none")));
        EXPECT_FALSE(m_Catalog->LoadTexture(ScriptingStringNew("A"), ScriptingStringNew("none")));
        EXPECT_EQ(2u, log.Entries().size()) << "each miss logged";
    }

    m_Source.Put(AppearanceAssetType::Texture, "First", "same");
    m_Source.Put(AppearanceAssetType::Texture, "First", "<null>");
    m_Source.Put(AppearanceAssetType::Texture, "Second", "same");
    m_Source.Put(AppearanceAssetType::Texture, "Second", "other");
    m_Catalog->LoadAllTextures(ScriptingStringNew("First"));
    m_Catalog->LoadAllTextures(ScriptingStringNew("Second"));
    m_Catalog->LoadAllTextures(ScriptingStringNew("Missing"));
    EXPECT_EQ("First", Utf8(static_cast<FakeAsset*>(m_Catalog->GetTexture(ScriptingStringNew("same")))->m_Folder));
    EXPECT_EQ("Second", Utf8(static_cast<FakeAsset*>(m_Catalog->GetTexture(ScriptingStringNew("other")))->m_Folder));

    // The kit set ends at an empty element.
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Kit7", "kit_a");
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Kit7", "<null>");
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Kit7", "kit_b");
    GameLogTesting::Recorder log;
    m_Catalog->LoadKitTextureSet(7);
    EXPECT_NE(nullptr, m_Catalog->GetTexture(ScriptingStringNew("kit_a")));
    EXPECT_EQ(1u, log.Entries().size());
    EXPECT_EQ(nullptr, m_Catalog->GetTexture(ScriptingStringNew("kit_b"))) << "after the empty element: not loaded (the miss is logged)";
}

TEST_F(AppearanceCatalogFixture, TheFolderStepLoadsEveryPrefabFolderAndADevelopmentTextureTree)
{
    InitMatchMode();
    m_Source.requests.clear();
    EXPECT_FALSE(m_Catalog->LoadFolders()) << "the common parts' answer: no controller";
    EXPECT_EQ((std::vector<std::string>{"0:Player/Body:*", "0:Player/BodyAlt:*", "0:Player/Parts:*", "0:Player/TeamParts:*", "1:Player/Materials:*"}),
              m_Source.requests)
        << "no data path: no texture tree";

    char pattern[] = "/tmp/nuvex-catalog-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Data");
    std::filesystem::create_directories(root / "DevAssets/Player/Textures/Kit7");
    std::filesystem::create_directories(root / "DevAssets/Player/Textures/Common/Sub");
    m_Source.dataPath = (root / "Data").string();
    m_Source.requests.clear();
    m_Catalog->LoadFolders();
    const std::vector<std::string> textures(m_Source.requests.begin() + 5, m_Source.requests.end());
    EXPECT_EQ((std::vector<std::string>{"2:Player/Textures:*", "2:Player/Textures/Common:*", "2:Player/Textures/Common/Sub:*", "2:Player/Textures/Kit7:*"}),
              textures)
        << "the tree under the texture prefix, depth first, sub-folders by name";
    std::filesystem::remove_all(root);
}

TEST_F(AppearanceCatalogFixture, TeamsQueueHomeFirstWithTheirKitsPlayersAndTextures)
{
    std::string kits = CatalogTestKit(201, 21) + CatalogTestKit(302, 32);
    m_Assets.Set("SessionSettingTable", kits);
    m_Assets.Set("PlayerOutfitTable", CatalogTestOutfit(1) + CatalogTestOutfit(3));
    ASSERT_TRUE(Game::SessionSettingTable::get_Instance()->Load());
    ASSERT_TRUE(Game::PlayerOutfitTable::get_Instance()->Load());
    AddTeamRow(11, "Home11", "Away11");
    AddTeamRow(12, "Home12", "Away12");
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Common", "Uniform_Base");
    m_Source.Put(AppearanceAssetType::Texture, "Player/Textures/Kit21", "KitTex201");
    m_Source.Put(AppearanceAssetType::MotionSet, "Motion/Field", "Motion1");
    Controller(11, 201, 12, 302);

    m_Catalog->Init(false);
    EXPECT_EQ(21, m_Catalog->GetKitValue(1));
    EXPECT_EQ(32, m_Catalog->GetKitValue(0));
    std::vector<int32_t> expected;
    for (int32_t start : {30120001, 30130001, 30100022, 30100027, 30110022, 30110027})
        for (int32_t id : CatalogTestRun(start))
            expected.push_back(id);
    for (int32_t kit : {201, 302})
    {
        for (int32_t i = 0; i < 3; ++i)
            for (int32_t t = 0; t < 4; ++t)
                expected.push_back(kit * 1000 + 10 * (t + 1) + i);
        expected.push_back(kit * 1000 + 9);
        for (int32_t base : {100, 200, 400})
            for (int32_t i = 0; i < (base == 100 ? 7 : base == 200 ? 10 : 4); ++i)
                expected.push_back(kit * 1000 + base + i);
        for (int32_t i = 0; i < 5; ++i)
            expected.push_back(kit * 1000 + 500 + i);
        // The side's players: 1 and 2 at home (2 has no outfit row), 3 away.
        for (int32_t player : kit == 201 ? std::vector<int32_t>{1} : std::vector<int32_t>{3})
            for (int32_t column = 8; column < 40; ++column)
                if (column != 20)
                    expected.push_back(player * 100 + column);
    }
    EXPECT_EQ(expected, CatalogTestIds(m_Catalog->m_PartIds));
    EXPECT_EQ(1, m_Source.Count("2:Player/Textures/Common:Home11")) << "the home side's home asset";
    EXPECT_EQ(1, m_Source.Count("2:Player/Textures/Common:Away12")) << "the away side's away asset";
    EXPECT_EQ(1, m_Source.Count("2:Player/Textures/Kit21:KitTex201")) << "the home kit texture from its kit folder";
    EXPECT_EQ(1, m_Source.Count("2:Player/Textures/Kit32:KitTex302"));
    EXPECT_NE(nullptr, m_Catalog->GetMotionSet(ScriptingStringNew("Motion1"))) << "the motion set under the motion root and the first text";
    EXPECT_NE(nullptr, m_Catalog->GetClipSet(ScriptingStringNew("Motion1"))) << "the loader's clip sets are the motion sets";
    EXPECT_TRUE(m_Catalog->QueueCommonParts()) << "with a controller: the fixed texture's load";
}

TEST_F(AppearanceCatalogFixture, AKitlessLookValueIsRepairedFromTheTeamsLookRow)
{
    m_Assets.Set("SessionSettingTable", CatalogTestKit(201, 21) + CatalogTestKit(301, 31));
    m_Assets.Set("TeamLookTable", "1\t1\t101\t201\t301\tCrimson\t1\n");
    ASSERT_TRUE(Game::SessionSettingTable::get_Instance()->Load());
    ASSERT_TRUE(Game::TeamLookTable::get_Instance()->Load());
    InitMatchMode();
    Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
    team->set_LookId(1);
    team->set_HomeLook(999);
    team->set_AwayLook(998);
    Game::SessionSettingRow* home = m_Catalog->GetTeamKitRow(team, 1);
    ASSERT_NE(nullptr, home);
    EXPECT_EQ(201, home->m_Id);
    EXPECT_EQ(201, team->get_HomeLook()) << "the look row's first value";
    EXPECT_EQ(301, team->get_AwayLook()) << "and its second, stored on the team";
    team->set_LookId(2);
    team->set_AwayLook(997);
    EXPECT_EQ(nullptr, m_Catalog->GetTeamKitRow(team, 0)) << "no look row: the values stay and the second lookup answers";
    EXPECT_EQ(997, team->get_AwayLook());
}

TEST_F(AppearanceCatalogFixture, RoleControllersAndSidePartLookups)
{
    InitMatchMode();
    ScriptingObject* controllers[4];
    for (int32_t i = 0; i < 4; ++i)
    {
        controllers[i] = ScriptNew<FakeAsset>();
        m_Catalog->SetController(i, controllers[i]);
    }
    const std::vector<std::pair<int32_t, int32_t>> roles = {{13, 0}, {10, 0}, {14, 2}, {15, 3}, {17, 3}, {18, -1}, {19, -1}, {9, 1}, {20, 1}};
    for (const auto& [role, index] : roles)
        EXPECT_EQ(index < 0 ? nullptr : controllers[index], m_Catalog->GetRoleController(role)) << role;

    m_Assets.Set("AppearanceItemTable", "30100022\tA\t3\t1\t2\ta\n30100023\tB\t3\t1\t3\tb\n30100027\tC\t3\t1\t3\tc\n");
    ASSERT_TRUE(Game::AppearanceItemTable::get_Instance()->Load());
    EXPECT_EQ(30100023, m_Catalog->FindSidePartId(3, 1, 3, true));
    EXPECT_EQ(30100027, m_Catalog->FindSidePartId(3, 1, 3, false));
    EXPECT_EQ(-1, m_Catalog->FindSidePartId(3, 2, 3, true));
    EXPECT_EQ(-1, m_Catalog->FindSidePartId(100, 1, 2, true));
}

TEST_F(AppearanceCatalogFixture, TheMatchStadiumSetNeedsARowAndUpperCasesItsKey)
{
    InitMatchMode();
    EXPECT_FALSE(m_Catalog->LoadMatchStadiumSet()) << "no match";
    Game::MatchInfo* info = ScriptNew<Game::MatchInfo>();
    info->m_Rules = ScriptNew<Game::MatchRules>();
    info->m_Rules->set_StadiumId(4);
    Game::MatchContext::s_Info = info;
    EXPECT_FALSE(m_Catalog->LoadMatchStadiumSet()) << "no stadium row";
    Game::StadiumRow* row = ScriptNew<Game::StadiumRow>();
    row->m_Id = 4;
    row->m_Info->m_DecorationCode = ScriptingStringNew("ct");
    Game::StadiumTable::get_Instance()->m_Map->Add(4, row);
    ScriptListAdd(Game::StadiumTable::GetList(), row);
    m_Source.requests.clear();
    EXPECT_TRUE(m_Catalog->LoadMatchStadiumSet());
    EXPECT_EQ((std::vector<std::string>{"0:Stadium/Prefabs/CT:*", "2:Stadium/Textures/CT:*", "1:Stadium/Materials:*"}), m_Source.requests);
    m_Source.requests.clear();
    EXPECT_TRUE(m_Catalog->LoadAllStadiumSets());
    EXPECT_EQ((std::vector<std::string>{"0:Stadium/Prefabs/ct:*", "2:Stadium/Textures/ct:*", "1:Stadium/Materials:*"}), m_Source.requests)
        << "every stadium row by its key as written";
}

TEST_F(AppearanceCatalogFixture, BuildingTheStadiumAsksTheControllersStadium)
{
    InitMatchMode();
    EXPECT_TRUE(m_Catalog->BuildStadium()) << "no controller: nothing to build";
    Game::MatchController* controller = ScriptNew<Game::MatchController>();
    auto* stadium = ScriptNew<AppearanceCatalogTest::RecordingStadium>();
    stadium->m_LastPartial = true;
    controller->m_Stadium = stadium;
    AppearanceCatalog::SetController(controller);
    EXPECT_TRUE(m_Catalog->BuildStadium());
    EXPECT_EQ(1, stadium->m_Builds);
    EXPECT_FALSE(stadium->m_LastPartial) << "a full build";
}

TEST_F(AppearanceCatalogFixture, ReleaseClearsMapsAndListsAndKeepsCaptureSlotsAndKitValues)
{
    m_Source.Put(AppearanceAssetType::Prefab, "Player/Fixed", "PlayerBody");
    m_Source.Put(AppearanceAssetType::Prefab, "A", "Cap");
    InitMatchMode();
    m_Catalog->LoadPrefab(ScriptingStringNew("A"), ScriptingStringNew("Cap"));
    ScriptingObject* capture = ScriptNew<FakeAsset>();
    m_Catalog->set_Capture(capture);
    (*m_Catalog->m_KitValues)[1] = 21;
    auto* prefabs = m_Catalog->m_Prefabs;
    auto* parts = m_Catalog->m_PartIds;
    m_Catalog->Dispose();
    EXPECT_EQ(0, prefabs->get_Count()) << "cleared before it is dropped";
    EXPECT_EQ(0, parts->m_Size);
    EXPECT_EQ(nullptr, m_Catalog->m_Prefabs);
    EXPECT_EQ(nullptr, m_Catalog->get_PartIds());
    EXPECT_EQ(nullptr, m_Catalog->m_SideListA);
    EXPECT_EQ(capture, m_Catalog->get_Capture());
    EXPECT_NE(nullptr, m_Catalog->GetPrefabSlot(0));
    EXPECT_EQ(21, m_Catalog->GetKitValue(1));
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, m_Catalog->GetPrefab(ScriptingStringNew("Cap"))) << "released: a logged miss, no crash";
    EXPECT_TRUE(m_Catalog->PreloadNextPart()) << "nothing left to preload";
}

TEST_F(AppearanceCatalogFixture, InitInstallsItsPrefabsForTheDefenceGroupAndTheActorsAndMakesItsApplier)
{
    Game::DefenseGroup::s_PrefabSlotOf = nullptr;
    Game::PlayerActor::s_ExtraPrefabOf = nullptr;
    InitMatchMode();
    ASSERT_NE(nullptr, Game::DefenseGroup::s_PrefabSlotOf);
    ASSERT_NE(nullptr, Game::PlayerActor::s_ExtraPrefabOf);
    EXPECT_NE(nullptr, ScriptAs<Game::AppearanceApplier>(m_Catalog->get_Appearance())) << "the outfit parts' applier";

    auto* body = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    auto* extra = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    (*m_Catalog->m_PrefabSlots)[0] = body;
    (*m_Catalog->m_ExtraPrefabs)[1] = extra;
    EXPECT_EQ(body, Game::DefenseGroup::s_PrefabSlotOf(0)) << "slot 0: the player body";
    EXPECT_EQ(extra, Game::PlayerActor::s_ExtraPrefabOf(1));
    EXPECT_EQ(nullptr, Game::PlayerActor::s_ExtraPrefabOf(0));
    for (int32_t outside : {-1, 4, 40})
        EXPECT_EQ(nullptr, Game::DefenseGroup::s_PrefabSlotOf(outside)) << outside;
    EXPECT_EQ(nullptr, Game::PlayerActor::s_ExtraPrefabOf(2));
    (*m_Catalog->m_PrefabSlots)[1] = ScriptNew<FakeAsset>();
    EXPECT_EQ(nullptr, Game::DefenseGroup::s_PrefabSlotOf(1)) << "a slot that holds no game object";

    // The last catalog initialised serves, in either mode.
    AppearanceCatalog* preset = ScriptNew<AppearanceCatalog>();
    preset->Init(true);
    EXPECT_EQ(nullptr, Game::DefenseGroup::s_PrefabSlotOf(0));
    (*preset->m_ExtraPrefabs)[0] = extra;
    EXPECT_EQ(extra, Game::PlayerActor::s_ExtraPrefabOf(0));
}

TEST_F(AppearanceCatalogFixture, LookupsLogMissesButNotAnEmptyMotionSetName)
{
    InitMatchMode();
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, m_Catalog->GetMotionSet(ScriptingStringNew("")));
    EXPECT_EQ(nullptr, m_Catalog->GetMotionSet(nullptr));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, m_Catalog->GetMotionSet(ScriptingStringNew("Run")));
    EXPECT_EQ(nullptr, m_Catalog->GetTexture(ScriptingStringNew("t")));
    EXPECT_EQ(nullptr, m_Catalog->GetPrefab(ScriptingStringNew("p")));
    EXPECT_EQ(nullptr, m_Catalog->GetMaterialCopy(ScriptingStringNew("m")));
    EXPECT_EQ(4u, log.Entries().size());
}

TEST_F(AppearanceCatalogFixture, PresetModeLoadsItsAssetsAndTheCaptureRigOfTheQualityLevel)
{
    for (const auto& [level, rig] : std::vector<std::pair<int32_t, std::string>>{
             {0, "NameCaptureLow"}, {1, "NameCaptureMedium"}, {2, "NameCaptureHigh"}, {3, "NameCapture"}, {-1, "NameCapture"}})
    {
        m_Options.values[Game::GameOptions::kQualityLevel] = level;
        m_Source.requests.clear();
        AppearanceCatalog* catalog = ScriptNew<AppearanceCatalog>();
        catalog->Init(true);
        EXPECT_EQ(1, m_Source.Count("0:Player/Capture:" + rig)) << level;
        EXPECT_EQ(nullptr, catalog->get_Capture()) << "no rig prefab: no capture";
        EXPECT_EQ(0, catalog->get_PartIds()->m_Size) << "preset mode queues nothing";
    }
    EXPECT_EQ(1, m_Source.Count("1:Player/Materials:Accessory_NoProperty"));
    for (int32_t i = Game::AppearanceNames::kFirstMotionSet; i < Game::AppearanceNames::kCount; ++i)
        EXPECT_EQ(1, m_Source.Count(std::string("3:Motion/Preset:") + Game::AppearanceNames::Get(i))) << i;
    EXPECT_EQ(1, m_Source.Count("3:Motion/Battery:CatcherController")) << "controllers 2 and 3 share a folder";
    EXPECT_EQ(1, m_Source.Count("3:Motion/Battery:PitcherController"));
    EXPECT_EQ(1, m_Source.Count("0:Player/Extra:ViewerStage"));
    EXPECT_EQ(5, static_cast<int>(std::count_if(m_Source.requests.begin(), m_Source.requests.end(),
                                                [](const std::string& r) { return r.rfind("2:Player/Preset:", 0) == 0; })));
}

// The run gate runs queued steps in order: the plain gate all at its start,
// the hosted gate one per finished task.
TEST(MatchRunGateSteps, StepsRunInQueueOrderAtTheStartOrOnePerFinishedTask)
{
    std::vector<int> ran;
    auto step = [&ran](int id) {
        auto* s = ScriptNew<AppearanceCatalogTest::RecordingStep>();
        s->m_Log = &ran;
        s->m_Id = id;
        return s;
    };
    Game::MatchRunGate* plain = ScriptNew<Game::MatchRunGate>();
    plain->AddStep(step(1));
    plain->AddStep(nullptr);
    plain->AddStep(step(2));
    EXPECT_EQ(2, plain->m_PendingTasks) << "a null step is not queued";
    EXPECT_TRUE(plain->Start());
    EXPECT_EQ((std::vector<int>{1, 2}), ran);
    EXPECT_TRUE(plain->IsRunning());

    ran.clear();
    Game::MatchRunGateHosted* hosted = ScriptNew<Game::MatchRunGateHosted>();
    hosted->AddStartTask(4);
    hosted->AddStep(step(3));
    hosted->AddStep(step(4));
    hosted->Start();
    EXPECT_TRUE(ran.empty()) << "the hosted gate waits for frames";
    hosted->StepFrame();
    EXPECT_EQ((std::vector<int>{3}), ran);
    hosted->StepFrame();
    hosted->StepFrame();
    hosted->StepFrame();
    EXPECT_EQ((std::vector<int>{3, 4}), ran);
    EXPECT_TRUE(hosted->IsDone());
    EXPECT_FLOAT_EQ(1.0f, hosted->Progress());
}
}  // namespace
