#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerOutfit.h"
#include "Game/Match/Actors/testing/PlayerModelScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Match/Stage/StageLinks.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace OutfitTesting
{
struct BuildCall
{
    int32_t partId;
    int32_t lookCode;
    int32_t lookVariant;
    int32_t number;
    std::string name;
};

// What the part factory saw and made.
struct FactoryLog
{
    std::vector<BuildCall> calls;
    // The node of the last part built for an id.
    std::map<int32_t, BallSceneTesting::Node*> nodes;
    // Ids whose part cannot be built.
    std::set<int32_t> failing;
    // Names of the accessories AttachAccessories makes; attaching is
    // counted.
    std::vector<std::string> accessoryNames;
    std::vector<BallSceneTesting::Node*> accessories;
    int attachCount = 0;
};

inline FactoryLog& OutfitLog()
{
    static FactoryLog s_Log;
    return s_Log;
}

// A part factory in the appearance applier's place: every part a bare
// object named "Part<id>" at (1, 2, 3) in the test scene.
class PartFactory : public Game::AppearanceApplier
{
public:
    NuvexEngine::GameObject* BuildPart(NuvexEngine::GameObject*, int32_t partId, int32_t lookCode, int32_t lookVariant, int32_t number,
                                       ScriptingStringPtr name) override
    {
        OutfitLog().calls.push_back({partId, lookCode, lookVariant, number, name != nullptr ? ScriptingStringToUtf8(name) : "<null>"});
        if (OutfitLog().failing.count(partId) != 0)
            return nullptr;
        BallSceneTesting::Node* node = BallSceneTesting::BallScene::Current()->NewObject("Part" + std::to_string(partId));
        node->localPosition = NuvexEngine::Vector3(1, 2, 3);
        OutfitLog().nodes[partId] = node;
        return node->object;
    }
    ScriptingListOf<NuvexEngine::GameObject*>* AttachAccessories(NuvexEngine::GameObject*) override
    {
        ++OutfitLog().attachCount;
        auto* list = ScriptListNew<NuvexEngine::GameObject*>(0);
        for (const std::string& name : OutfitLog().accessoryNames)
        {
            BallSceneTesting::Node* node = BallSceneTesting::BallScene::Current()->NewObject(name);
            OutfitLog().accessories.push_back(node);
            ScriptListAdd(list, node->object);
        }
        return list;
    }
};
}  // namespace OutfitTesting

NUVEX_SCRIPT_CLASS(OutfitTesting::PartFactory, Game::AppearanceApplier, NUVEX_GAME_ASSEMBLY, "OutfitTesting", "PartFactory");

namespace
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using Game::PlayerOutfit;
using Game::PlayerOutfitBuilder;
using OutfitTesting::OutfitLog;

constexpr int32_t kOutfitPlayerId = 55;
constexpr int32_t kOutfitPersonId = 77;
constexpr int32_t kOutfitKit = 7;
constexpr int32_t kOutfitLookValue = 70;

// Kit ids: a per-slot list of category c at slot k is c * 1000 + 900 + k;
// the defaults of category c are c * 1000 + 900; kit-slot entry k holds
// 2900 + k (category 2), 3800 + k (category 3, mode 1) and 3000 + 10k + j
// (category 3, mode 0, j = 0..2).
int32_t KitSlotId(int32_t category, int32_t slot)
{
    return category * 1000 + 900 + slot;
}

Game::SessionSettingRow* MakeKit(int32_t id)
{
    Game::SessionSettingRow* kit = ScriptNew<Game::SessionSettingRow>();
    kit->m_Id = id;
    kit->m_KitValue = id * 10;
    const int32_t tripleCategories[4] = {10, 11, 4, 5};
    for (int32_t t = 0; t < 4; ++t)
        for (int32_t k = 0; k < 3; ++k)
            (*kit->m_Triples)[3 * t + k] = KitSlotId(tripleCategories[t], k) + id * 1000000;
    kit->m_Default9 = 9900;
    const int32_t ids100[7] = {100900, 100901, 100902, 100903, 100904, 101900, 102900};
    for (int32_t i = 0; i < 7; ++i)
        (*kit->m_Ids100)[i] = ids100[i];
    (*kit->m_Ids300)[0] = 300900;
    (*kit->m_Ids300)[1] = 300901;
    for (int32_t i = 0; i < 8; ++i)
        (*kit->m_Ids300)[2 + i] = (301 + i) * 1000 + 900;
    for (int32_t i = 0; i < 4; ++i)
        (*kit->m_Ids400)[i] = (400 + i) * 1000 + 900;
    kit->m_SlotEntries = ScriptNewArray<Game::KitSlotEntry*>(3);
    for (int32_t k = 0; k < 3; ++k)
    {
        Game::KitSlotEntry* entry = ScriptNew<Game::KitSlotEntry>();
        (*entry->m_Ids)[0] = 2900 + k;
        (*entry->m_Ids)[1] = 3800 + k;
        for (int32_t j = 0; j < 3; ++j)
            (*entry->m_Ids)[2 + j] = 3000 + 10 * k + j;
        (*kit->m_SlotEntries)[k] = entry;
    }
    return kit;
}

void SetIds(Game::OutfitPartSet* set, std::vector<int32_t> ids)
{
    for (size_t i = 0; i < ids.size(); ++i)
        (*set->m_Ids)[static_cast<int32_t>(i)] = ids[i];
}

Game::BodyShapeRow* MakeShape(int32_t key, int32_t kitSlot)
{
    Game::BodyShapeRow* row = ScriptNew<Game::BodyShapeRow>();
    row->m_Key = key;
    row->m_KitSlot = kitSlot;
    row->m_Adjustments = ScriptNewArray<Game::BoneAdjust*>(0);
    return row;
}

void AddItem(int32_t id, int32_t category, int32_t keyA, int32_t keyB)
{
    Game::AppearanceItemRow* row = ScriptNew<Game::AppearanceItemRow>();
    row->m_Id = id;
    row->m_Kind = category;
    row->m_KeyA = keyA;
    row->m_KeyB = keyB;
    Game::AppearanceItemTable::get_Instance()->m_Rows->Add(id, row);
}

class PlayerOutfitTest : public ::testing::Test
{
public:
    BallScene m_Scene;
    PlayerModelTesting::OptionMap m_Options;
    GameLogTesting::Recorder m_Logs;
    Game::PlayerOutfitRow* m_OutfitRow = nullptr;
    Game::PlayerRow* m_PlayerRow = nullptr;
    Game::SessionSettingRow* m_Kit = nullptr;
    Game::AppearanceCatalog* m_Catalog = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Game::MatchCameraDirector* m_Director = nullptr;
    Game::MatchPlayer* m_Player = nullptr;
    Game::PlayerActor* m_Actor = nullptr;
    PlayerModelTesting::ModelNodes m_Model{};
    Node* m_Extra[2] = {};
    PlayerOutfit* m_Outfit = nullptr;

    void SetUp() override
    {
        m_Scene.Install();
        ActorSceneTesting::InstallModelNatives();
        Game::SetGameOptionsStore(&m_Options);
        m_Options.values[Game::GameOptions::kQualityLevel] = 2;
        OutfitLog() = OutfitTesting::FactoryLog();
        UnloadTables();

        m_Kit = MakeKit(kOutfitKit);
        Game::SessionSettingTable::get_Instance()->m_Rows->Add(kOutfitKit, m_Kit);
        Game::SessionSettingTable::get_Instance()->m_Rows->Add(1, MakeKit(1));

        m_OutfitRow = ScriptNew<Game::PlayerOutfitRow>();
        m_OutfitRow->m_Id = kOutfitPlayerId;
        m_OutfitRow->m_BodyShapeKey = 900;
        m_OutfitRow->m_Mode300 = 0;
        m_OutfitRow->m_Mode10And11 = 0;
        m_OutfitRow->m_Mode100 = 0;
        m_OutfitRow->m_Mode3 = 0;
        // Own parts 0, 1, 6, 7, 8 (9 from the kit), 103 to 110, 200, 201,
        // 400 (401 to 403 and 301 to 308, 101, 102 from the kit).
        SetIds(m_OutfitRow->m_BaseParts, {10, 11, 0, 0, 16, 17, 18, 0});
        SetIds(m_OutfitRow->m_Parts100, {0, 0, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110});
        SetIds(m_OutfitRow->m_Parts200, {1200, 1201});
        SetIds(m_OutfitRow->m_Parts400, {1400, 0, 0, 0});
        Game::PlayerOutfitTable::get_Instance()->m_Rows->Add(kOutfitPlayerId, m_OutfitRow);
        Game::BodyShapeTable::get_Instance()->m_Rows->Add(kOutfitPersonId, MakeShape(kOutfitPersonId, 1));

        // Face parts of the player's look (4, 2) in side list A, glove parts
        // of the look in both lists.
        AddItem(1012, 12, 4, 2);
        AddItem(1013, 13, 4, 2);
        AddItem(5010, 10, 4, 2);
        AddItem(5011, 11, 4, 2);
        AddItem(6010, 10, 4, 2);
        AddItem(6011, 11, 4, 2);
        AddItem(6012, 12, 9, 9);

        m_Catalog = ScriptNew<Game::AppearanceCatalog>();
        OutfitTesting::PartFactory* factory = ScriptNew<OutfitTesting::PartFactory>();
        factory->Construct(m_Catalog);
        m_Catalog->m_Appearance = factory;
        m_Catalog->m_SideListA = ScriptListNew<int32_t>(0);
        m_Catalog->m_SideListB = ScriptListNew<int32_t>(0);
        for (int32_t id : {6012, 1012, 1013, 5010, 5011})
            ScriptListAdd(m_Catalog->m_SideListA, id);
        for (int32_t id : {6010, 6011})
            ScriptListAdd(m_Catalog->m_SideListB, id);
        m_Catalog->m_KitValues = ScriptNewArray<int32_t>(2);
        (*m_Catalog->m_KitValues)[0] = 1;
        (*m_Catalog->m_KitValues)[1] = kOutfitKit;

        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_Actors = m_Catalog;
        m_Director = static_cast<Game::MatchCameraDirector*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchCameraDirector>()));
        m_Director->m_ClipSet = static_cast<Game::CameraClipSet*>(ScriptingObjectNew(ScriptingClassOf<Game::CameraClipSet>()));
        m_Controller->m_CameraDirector = m_Director;

        m_PlayerRow = ScriptNew<Game::PlayerRow>();
        m_PlayerRow->m_Id = kOutfitPlayerId;
        m_PlayerRow->m_PersonId = kOutfitPersonId;
        m_PlayerRow->m_Name = ScriptingStringNew("Kim");
        m_PlayerRow->m_OutfitNumber = 23;
        m_PlayerRow->m_Position = 6;
        m_PlayerRow->m_StyleCode = 1;
        m_PlayerRow->m_LookCode = 4;
        m_PlayerRow->m_LookVariant = 2;
        Game::PlayerRecord* record = static_cast<Game::PlayerRecord*>(ScriptingObjectNew(ScriptingClassOf<Game::PlayerRecord>()));
        record->m_Row = m_PlayerRow;

        m_Player = static_cast<Game::MatchPlayer*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchPlayer>()));
        m_Player->m_Record = record;
        m_Player->m_PlayerId = kOutfitPlayerId;
        m_Player->m_Side = 1;
        m_Player->m_Position = 5;
        m_Player->m_Controller = m_Controller;
        m_Player->m_LookValue = kOutfitLookValue;
        m_Model = PlayerModelTesting::BuildModel(m_Scene, "Model");
        m_Model.root->localPosition = NuvexEngine::Vector3(10, 0, 0);
        m_Actor = ScriptNew<Game::PlayerActor>();
        m_Actor->Construct(m_Player);
        m_Actor->m_Model = m_Model.root->object;
        m_Actor->m_GroundMarker = m_Model.groundMarker->object;
        m_Actor->m_PitcherMarker = m_Model.pitcherMarker->object;
        m_Actor->m_HandPartA = m_Model.handR->object;
        for (int i = 0; i < 2; ++i)
            m_Extra[i] = m_Scene.NewObject("Extra" + std::to_string(i), m_Model.root);
        m_Actor->m_Extra0 = m_Extra[0]->object;
        m_Actor->m_Extra1 = m_Extra[1]->object;
        m_Player->m_Actor = m_Actor;
        m_Outfit = ScriptNew<PlayerOutfit>();
        m_Outfit->Construct(m_Player);
        m_Player->m_Outfit = m_Outfit;
    }
    void TearDown() override
    {
        Game::SetGameOptionsStore(nullptr);
        UnloadTables();
        Game::StageLinks::set_Current(nullptr);
    }
    static void UnloadTables()
    {
        for (Game::IDataTable* table : std::initializer_list<Game::IDataTable*>{
                 Game::PlayerOutfitTable::get_Instance(), Game::BodyShapeTable::get_Instance(), Game::SessionSettingTable::get_Instance(),
                 Game::TeamLookTable::get_Instance(), Game::AppearanceItemTable::get_Instance()})
            table->Unload();
    }

    // The ids the factory was asked for, in order.
    static std::vector<int32_t> Requested()
    {
        std::vector<int32_t> ids;
        for (const auto& call : OutfitLog().calls)
            ids.push_back(call.partId);
        return ids;
    }
    static bool Built(int32_t id) { return OutfitLog().nodes.count(id) != 0; }
    static bool Shown(int32_t id)
    {
        auto it = OutfitLog().nodes.find(id);
        return it != OutfitLog().nodes.end() && it->second->active;
    }
    // The stored ids, slot by slot in map order.
    std::vector<int32_t> StoredIds()
    {
        std::vector<int32_t> ids;
        if (m_Outfit->get_Slots() != nullptr)
            m_Outfit->get_Slots()->ForEach([&](int32_t, ScriptingListOf<Game::OutfitPart*>* list) {
                for (int32_t i = 0; i < list->m_Size; ++i)
                    ids.push_back(ScriptListGet(list, i)->m_PartId);
            });
        return ids;
    }
    void Dress(int32_t position, int32_t hand = 0)
    {
        m_Player->m_Position = position;
        m_Player->m_Hand = hand;
        m_Outfit->Init(0);
    }
    void ExpectShown(std::vector<int32_t> ids, bool shown, const std::string& what)
    {
        for (int32_t id : ids)
        {
            EXPECT_TRUE(Built(id)) << what << ": part " << id << " was built";
            EXPECT_EQ(shown, Shown(id)) << what << ": part " << id;
        }
    }
};

TEST(PlayerOutfitBuilderSlots, EveryCategoryBandHasItsSlotAndPositionsGiveRoleCodes)
{
    const struct
    {
        int32_t category;
        int32_t slot;
    } slots[] = {{0, 0},   {13, 0},  {14, 10}, {99, 10}, {100, 1}, {101, 2}, {110, 2}, {111, 10}, {200, 3}, {201, 3}, {202, 10}, {300, 4},
                 {301, 5}, {302, 5}, {303, 6}, {304, 6}, {305, 7}, {306, 7}, {307, 8}, {308, 8},  {309, 10}, {400, 9}, {403, 9}, {404, 10},
                 {-1, 10}, {3, 0}};
    for (const auto& c : slots)
        EXPECT_EQ(c.slot, PlayerOutfitBuilder::SlotOf(c.category)) << "category " << c.category;
    const int32_t roles[] = {10, 5, 9, 6, 7, 7, 7, 8, 8, 8, 2, 3, 3, 3, 10, 10};
    for (int32_t position = 0; position <= 15; ++position)
        EXPECT_EQ(roles[position], PlayerOutfit::RoleCodeOf(position)) << "position " << position;
    EXPECT_EQ(10, PlayerOutfit::RoleCodeOf(-1));
    EXPECT_EQ(10, PlayerOutfit::RoleCodeOf(21));
}

TEST_F(PlayerOutfitTest, LoadPartBuildsParentsAndHidesAndKeepsTheFirstOfARepeatedId)
{
    PlayerOutfitBuilder* builder = ScriptNew<PlayerOutfitBuilder>();
    builder->Construct(m_Catalog);
    ScriptingArrayOf<Game::OutfitPart*>* v100 = nullptr;
    ScriptingArrayOf<Game::OutfitPart*>* v3 = nullptr;
    builder->Build(m_Player, kOutfitKit, v100, v3);
    OutfitLog().calls.clear();

    EXPECT_EQ(nullptr, builder->LoadPart(7, 0, true));
    EXPECT_EQ(nullptr, builder->LoadPart(7, -3, true));
    EXPECT_TRUE(OutfitLog().calls.empty()) << "ids of 0 or less build nothing";

    NuvexEngine::GameObject* top = builder->LoadPart(2, 777, true);
    ASSERT_NE(nullptr, top);
    ASSERT_EQ(1u, OutfitLog().calls.size());
    EXPECT_EQ(23, OutfitLog().calls[0].number) << "the number only for category 2";
    EXPECT_EQ(4, OutfitLog().calls[0].lookCode);
    EXPECT_EQ(2, OutfitLog().calls[0].lookVariant);
    EXPECT_EQ("Kim", OutfitLog().calls[0].name) << "no look row for the display code: the name";
    Node* node = OutfitLog().nodes[777];
    EXPECT_EQ(m_Model.root, node->parent);
    EXPECT_FALSE(node->active);
    const NuvexEngine::Vector3 world = BallScene::WorldPosition(node);
    EXPECT_FLOAT_EQ(1.0f, world.x) << "the world pose kept";
    EXPECT_FLOAT_EQ(3.0f, world.z);

    builder->LoadPart(7, 778, true);
    EXPECT_EQ(-1, OutfitLog().calls[1].number);

    // A look row of the display code whose flag is clear prints no name;
    // a set flag keeps it.
    Game::TeamLookRow* look = ScriptNew<Game::TeamLookRow>();
    look->m_Id = 3;
    look->m_Value4 = kOutfitLookValue;
    Game::TeamLookTable::get_Instance()->m_Map->Add(3, look);
    builder->LoadPart(7, 779, true);
    EXPECT_EQ("", OutfitLog().calls[2].name);
    look->m_Flag = true;
    builder->LoadPart(7, 780, true);
    EXPECT_EQ("Kim", OutfitLog().calls[3].name);

    // A repeated id in one slot: the first stays, the second is destroyed
    // (and still answered); unstored parts are not filed.
    const size_t destroyedBefore = m_Scene.destroyed.size();
    NuvexEngine::GameObject* again = builder->LoadPart(7, 778, true);
    EXPECT_NE(nullptr, again);
    ASSERT_EQ(destroyedBefore + 1, m_Scene.destroyed.size());
    EXPECT_EQ("Part778", m_Scene.destroyed.back());
    builder->LoadPart(6, 781, false);
    ScriptingListOf<Game::OutfitPart*>* slot0 = nullptr;
    ASSERT_TRUE(builder->get_Slots()->TryGetValue(0, slot0));
    int count778 = 0;
    bool has781 = false;
    for (int32_t i = 0; i < slot0->m_Size; ++i)
    {
        count778 += ScriptListGet(slot0, i)->m_PartId == 778 ? 1 : 0;
        has781 = has781 || ScriptListGet(slot0, i)->m_PartId == 781;
    }
    EXPECT_EQ(1, count778);
    EXPECT_FALSE(has781);

    OutfitLog().failing.insert(790);
    EXPECT_EQ(nullptr, builder->LoadPart(7, 790, true)) << "a part that cannot be built";
}

TEST_F(PlayerOutfitTest, BuildStopsEmptyWithoutItsRowsAndTakesThePersonsBodyShapeFirst)
{
    struct Case
    {
        const char* what;
        void (*spoil)(PlayerOutfitTest&);
    } cases[] = {
        {"no outfit row", [](PlayerOutfitTest&) { Game::PlayerOutfitTable::get_Instance()->m_Rows->Remove(kOutfitPlayerId); }},
        {"no kit row", [](PlayerOutfitTest&) { Game::SessionSettingTable::get_Instance()->m_Rows->Remove(kOutfitKit); }},
        {"no player row", [](PlayerOutfitTest& t) { t.m_Player->m_Record->m_Row = nullptr; }},
        {"no body shape", [](PlayerOutfitTest&) { Game::BodyShapeTable::get_Instance()->m_Rows->Remove(kOutfitPersonId); }},
    };
    for (const Case& c : cases)
    {
        TearDown();
        SetUp();
        c.spoil(*this);
        PlayerOutfitBuilder* builder = ScriptNew<PlayerOutfitBuilder>();
        builder->Construct(m_Catalog);
        ScriptingArrayOf<Game::OutfitPart*>* v100 = ScriptNewArray<Game::OutfitPart*>(2);
        ScriptingArrayOf<Game::OutfitPart*>* v3 = ScriptNewArray<Game::OutfitPart*>(3);
        Game::OutfitSlotMap* slots = builder->Build(m_Player, kOutfitKit, v100, v3);
        ASSERT_NE(nullptr, slots) << c.what;
        EXPECT_EQ(0, slots->get_Count()) << c.what;
        EXPECT_EQ(nullptr, v100) << c.what;
        EXPECT_EQ(nullptr, v3) << c.what;
        EXPECT_TRUE(OutfitLog().calls.empty()) << c.what;
    }

    // The person's row (kit slot 1) wins over the outfit row's key (slot 2);
    // without the person's row the outfit row's key is used.
    TearDown();
    SetUp();
    Game::BodyShapeTable::get_Instance()->m_Rows->Add(900, MakeShape(900, 2));
    m_Outfit->Init(kOutfitKit);
    EXPECT_TRUE(Built(2901)) << "category 2 of kit slot 1";
    Game::BodyShapeTable::get_Instance()->m_Rows->Remove(kOutfitPersonId);
    PlayerOutfit* other = ScriptNew<PlayerOutfit>();
    other->Construct(m_Player);
    other->Init(kOutfitKit);
    EXPECT_TRUE(Built(2902)) << "category 2 of kit slot 2";
}

TEST_F(PlayerOutfitTest, BuildLoadsInItsOrderWithKitDefaultsAndVariants)
{
    m_OutfitRow->m_Mode10And11 = 2;
    m_Outfit->Init(kOutfitKit);
    const std::vector<int32_t> expected = {
        10, 11, 16, 17, 18,                                                   // own base parts
        1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1200, 1201,          // 103-110, 200, 201
        9900, 101900, 102900,                                                 // 9, 101, 102 from the kit
        301900, 302900, 303900, 304900, 305900, 306900, 307900, 308900,      // 301-308 from the kit
        1400, 401900, 402900, 403900,                                         // 400 own, 401-403 from the kit
        1012, 1013,                                                           // 12, 13 from side list A
        300900,                                                               // 300, mode 0
        6010, 6011,                                                           // 10, 11 mode 2: side list B (kit slot 1)
        7000000 + KitSlotId(4, 1), 7000000 + KitSlotId(5, 1),                 // then 4, 5 from the kit's slot lists
        2901,                                                                 // 2 of kit-slot entry 1
        100900, 100901,                                                       // 100, mode 0
        3010, 3011, 3012};                                                    // 3, mode 0 of entry 1
    EXPECT_EQ(expected, Requested());
    EXPECT_FALSE(m_Outfit->HasPartId(100901)) << "the second category 100 variant is not stored";
    EXPECT_TRUE(m_Outfit->HasPartId(100900));
    EXPECT_TRUE(m_Outfit->HasPartId(3010));
    EXPECT_FALSE(m_Outfit->HasPartId(3011));
    EXPECT_FALSE(m_Outfit->HasPartId(3012));
    ASSERT_NE(nullptr, m_Outfit->m_Variants100);
    EXPECT_EQ(100901, (*m_Outfit->m_Variants100)[1]->m_PartId);
    EXPECT_EQ(3012, (*m_Outfit->m_Variants3)[2]->m_PartId);
}

TEST_F(PlayerOutfitTest, TheModesChooseWhereCategories300To3ComeFrom)
{
    const struct
    {
        const char* what;
        int32_t mode300, mode10, mode100, mode3;
        std::vector<int32_t> present;
        std::vector<int32_t> absent;
        bool variants100;
        bool variants3;
    } cases[] = {
        {"mode 1 everywhere", 1, 1, 1, 1, {300901, 6010, 6011, 100902, 3801}, {300900, 100900, 3010}, false, false},
        {"mode 0 of 10 and 11: the kit's slot lists", 5, 0, 2, 5, {7000000 + KitSlotId(10, 1), 7000000 + KitSlotId(11, 1), 100903, 100904},
         {300900, 300901, 6010, 3801, 3010}, true, false},
        {"unknown modes load nothing", 7, 9, 9, 9, {2901}, {300900, 300901, 6010, 5010, 100900, 100902, 100903, 3801, 3010}, false, false},
    };
    for (const auto& c : cases)
    {
        TearDown();
        SetUp();
        m_OutfitRow->m_Mode300 = c.mode300;
        m_OutfitRow->m_Mode10And11 = c.mode10;
        m_OutfitRow->m_Mode100 = c.mode100;
        m_OutfitRow->m_Mode3 = c.mode3;
        m_Outfit->Init(kOutfitKit);
        for (int32_t id : c.present)
            EXPECT_TRUE(Built(id)) << c.what << ": " << id;
        for (int32_t id : c.absent)
            EXPECT_FALSE(Built(id)) << c.what << ": " << id;
        auto filled = [](ScriptingArrayOf<Game::OutfitPart*>* variants) {
            bool any = false;
            for (int32_t i = 0; variants != nullptr && i < variants->Length(); ++i)
                any = any || (*variants)[i] != nullptr;
            return any;
        };
        EXPECT_EQ(c.variants100, filled(m_Outfit->m_Variants100)) << c.what;
        EXPECT_EQ(c.variants3, filled(m_Outfit->m_Variants3)) << c.what;
    }

    // Side list A serves modes 1 and 2 when the kit slot is 0.
    TearDown();
    SetUp();
    Game::BodyShapeTable::get_Instance()->m_Rows->Remove(kOutfitPersonId);
    Game::BodyShapeTable::get_Instance()->m_Rows->Add(kOutfitPersonId, MakeShape(kOutfitPersonId, 0));
    m_OutfitRow->m_Mode10And11 = 1;
    m_Outfit->Init(kOutfitKit);
    EXPECT_TRUE(Built(5010));
    EXPECT_TRUE(Built(5011));
    EXPECT_FALSE(Built(6010));
}

TEST_F(PlayerOutfitTest, AKitSlotTheKitCannotServeLeavesItsCategoriesOutAndIsLogged)
{
    for (int32_t slot : {3, -1, 40})
    {
        TearDown();
        SetUp();
        Game::BodyShapeTable::get_Instance()->m_Rows->Remove(kOutfitPersonId);
        Game::BodyShapeTable::get_Instance()->m_Rows->Add(kOutfitPersonId, MakeShape(kOutfitPersonId, slot));
        m_OutfitRow->m_Mode10And11 = slot == 3 ? 2 : 0;
        const size_t logsBefore = m_Logs.Entries().size();
        m_Outfit->Init(kOutfitKit);
        for (const auto& call : OutfitLog().calls)
        {
            const int32_t id = call.partId;
            EXPECT_FALSE(id >= 2900 && id < 4000) << "slot " << slot << ": no category 2 or 3 part, got " << id;
            EXPECT_FALSE(id > 7000000) << "slot " << slot << ": no per-slot list part, got " << id;
        }
        EXPECT_TRUE(Built(10)) << "the rest of the outfit is dressed";
        EXPECT_TRUE(Built(100900));
        int logged = 0;
        for (size_t i = logsBefore; i < m_Logs.Entries().size(); ++i)
            logged += m_Logs.Entries()[i].text == PlayerOutfitBuilder::kBadKitSlotMessage ? 1 : 0;
        EXPECT_EQ(3, logged) << "slot " << slot << ": the slot lists, the top and the bottom";
    }
}

TEST_F(PlayerOutfitTest, InitTakesTheSideKitOnceAndRebuildWorksWithoutAController)
{
    m_Player->m_Side = 0;
    m_Outfit->Init(0);
    EXPECT_EQ(1, m_Outfit->m_Kit->m_Id) << "kit 0: the catalog's kit value of side 0";
    EXPECT_EQ(1, OutfitLog().attachCount) << "accessories at quality 2";
    const size_t built = OutfitLog().calls.size();
    m_Player->m_Position = 10;
    m_Outfit->Init(0);
    EXPECT_EQ(built, OutfitLog().calls.size()) << "parts are stored: only the visibility again";
    EXPECT_TRUE(Shown(1109)) << "now dressed as the batter";

    // Outside a running match Init does nothing; Rebuild dresses with kit
    // 1 for kit 0, over the catalog it is given, without accessories.
    TearDown();
    SetUp();
    m_Player->m_Controller = nullptr;
    m_Outfit->Init(kOutfitKit);
    EXPECT_TRUE(OutfitLog().calls.empty());
    m_Outfit->set_Catalog(m_Catalog);
    m_Outfit->Rebuild(0);
    EXPECT_EQ(1, m_Outfit->m_Kit->m_Id);
    EXPECT_FALSE(OutfitLog().calls.empty());
    EXPECT_EQ(0, OutfitLog().attachCount);
    EXPECT_EQ(nullptr, m_Outfit->get_Accessories());
}

TEST_F(PlayerOutfitTest, AnAlternativeStyleFielderAtShortstopShowsHisSet)
{
    m_PlayerRow->m_StyleCode = 2;
    Dress(5);
    ExpectShown({10, 11, 16, 17, 18, 9900, 1012, 300900, 306900}, true, "shown");
    ExpectShown({1013, 305900, 1103, 1109, 101900, 102900, 1200, 1201, 301900, 303900, 307900, 1400, 100900}, false, "hidden");
}

TEST_F(PlayerOutfitTest, ALeftHandedBatterWithAGuardShowsTheLeftSet)
{
    Dress(10, 1);
    ExpectShown({102900, 1104, 1106, 1108, 1109, 1110, 100901}, true, "shown");
    ExpectShown({101900, 1103, 1105, 1107, 1012, 1013, 100900, 300900, 1200}, false, "hidden");
    EXPECT_TRUE(m_Outfit->HasPartId(100901)) << "the stored category 100 part took variant 1";
    EXPECT_FALSE(m_Outfit->HasPartId(100900));
    EXPECT_TRUE(m_Outfit->HasPartId(3012)) << "hand 1 with a category 108 part: category 3 variant 2";
    EXPECT_TRUE(Shown(3012));
    EXPECT_FALSE(Shown(3010));

    // Without the guard the face parts are shown and 109, 110 hidden;
    // as a right-handed batter with 107 the category 3 variant is 1.
    TearDown();
    SetUp();
    SetIds(m_OutfitRow->m_Parts100, {0, 0, 1103, 1104, 1105, 1106, 1107, 1108, 0, 1110});
    Dress(10, 0);
    ExpectShown({1012, 1013, 101900, 1103, 100900, 3011}, true, "right-handed, no guard");
    ExpectShown({1110, 102900, 1104, 3010}, false, "right-handed, no guard");
}

TEST_F(PlayerOutfitTest, ARunnerAndTheCatcherTakeTheirOwnParts)
{
    Dress(12);
    ExpectShown({1200, 1201, 100900, 3010}, true, "runner");
    ExpectShown({1012, 1013, 1103, 300900}, false, "runner");

    TearDown();
    SetUp();
    Dress(2);
    ExpectShown({1400, 401900, 403900, 1013, 9900, 10}, true, "catcher");
    ExpectShown({300900, 1012, 301900}, false, "catcher");
}

TEST_F(PlayerOutfitTest, TheCatcherFollowsTheCameraShot)
{
    Dress(2);
    m_Director->m_ClipSet->m_ShotFlagB = false;
    m_Outfit->RefreshForCamera(false, true);
    ExpectShown({9900}, true, "a shot without the flag");
    ExpectShown({10, 11, 1400, 403900, 1013}, false, "a shot without the flag");

    m_Director->m_ClipSet->m_ShotFlagB = true;
    m_Outfit->RefreshForCamera(false, true);
    ExpectShown({10, 1400, 403900, 1013, 9900}, true, "a shot with the flag");
    ExpectShown({300900, 1012}, false, "a shot with the flag");

    m_Director->m_ClipSet->m_ShotFlagB = false;
    m_Outfit->RefreshForCamera(true, false);
    ExpectShown({10, 9900, 1400}, false, "every part to the value");

    // The camera director's catcher refresh reaches the outfit.
    Game::StageLinks::get_Current()->RefreshCatcherDisplay(m_Controller, m_Player, false);
    ExpectShown({9900}, true, "through the stage links");
    ExpectShown({10}, false, "through the stage links");

    // Anyone but the catcher is left alone.
    m_Player->m_Position = 5;
    m_Outfit->ApplyVisibility();
    m_Outfit->RefreshForCamera(false, true);
    EXPECT_TRUE(Shown(10));
}

TEST_F(PlayerOutfitTest, VariantsReplaceTheStoredPartAndUnbuiltVariantsAreIgnored)
{
    Dress(10, 0);
    m_Outfit->UseVariant100(1);
    EXPECT_TRUE(Shown(100901));
    EXPECT_FALSE(Shown(100900));
    m_Outfit->UseVariant100(0);
    EXPECT_TRUE(Shown(100900));
    EXPECT_FALSE(Shown(100901));
    m_Outfit->UseVariant3(2);
    EXPECT_TRUE(Shown(3012));
    EXPECT_EQ(3012, m_Outfit->FindPart(0, 3)->m_PartId);
    m_Outfit->UseVariant3(7);
    EXPECT_EQ(3012, m_Outfit->FindPart(0, 3)->m_PartId) << "an index outside the variants";

    TearDown();
    SetUp();
    OutfitLog().failing.insert(3011);
    Dress(10, 0);
    m_Outfit->UseVariant3(1);
    EXPECT_EQ(3010, m_Outfit->FindPart(0, 3)->m_PartId) << "a variant without an object changes nothing";
    EXPECT_TRUE(Shown(3010));

    // A build that stopped early has no variants.
    TearDown();
    SetUp();
    Game::BodyShapeTable::get_Instance()->m_Rows->Remove(kOutfitPersonId);
    Dress(10, 0);
    EXPECT_EQ(nullptr, m_Outfit->m_Variants3);
    m_Outfit->UseVariant3(1);
    m_Outfit->UseVariant100(1);
}

TEST_F(PlayerOutfitTest, HeldItemsGoOntoTheHandAndTheBattingGlove)
{
    Dress(10, 1);
    m_Outfit->ShowHeldItem(true, 1);
    EXPECT_EQ(m_Model.handR, m_Extra[0]->parent) << "kind 1: extra 0 onto hand part A";
    EXPECT_TRUE(m_Extra[1]->active);
    m_Outfit->ShowHeldItem(false, 1);
    EXPECT_FALSE(m_Extra[1]->active);

    m_Outfit->ShowHeldItem(true, 0);
    EXPECT_EQ(OutfitLog().nodes[102900], m_Extra[0]->parent) << "kind 0: extra 0 onto the category 102 part of hand 1";
    EXPECT_TRUE(m_Extra[0]->active);
    m_Outfit->ShowHeldItem(false, 0);
    EXPECT_FALSE(m_Extra[0]->active);
    m_Outfit->ShowHeldItem(true, 5);
    EXPECT_FALSE(m_Extra[0]->active) << "other kinds do nothing";

    m_Actor->m_Extra1 = nullptr;
    m_Extra[0]->parent = m_Model.root;
    m_Outfit->ShowHeldItem(true, 1);
    EXPECT_EQ(m_Model.root, m_Extra[0]->parent) << "kind 1 stops without extra 1";
    m_Actor->m_Extra0 = nullptr;
    m_Outfit->ShowHeldItem(true, 0);
}

TEST_F(PlayerOutfitTest, AccessoriesFollowTheirTagsByRole)
{
    OutfitLog().accessoryNames = {"AccBatR_Band", "AccBatL_Band", "AccFieldR_Pad", "AccFieldAlt_Pad", "AccBatR_AccFieldAlt", "Plain"};
    auto states = [] {
        std::vector<bool> shown;
        for (Node* node : OutfitLog().accessories)
            shown.push_back(node->active);
        return shown;
    };
    Dress(10, 0);
    EXPECT_FALSE(m_Model.groundMarker->active);
    EXPECT_FALSE(m_Model.pitcherMarker->active);
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false, true}), states()) << "batter, hand 0 (a name with T1 and T4 ends hidden)";
    m_Player->m_Hand = 1;
    m_Outfit->ApplyVisibility();
    EXPECT_EQ((std::vector<bool>{false, true, false, false, false, true}), states()) << "batter, hand 1";
    m_Player->m_Position = 6;
    m_Outfit->ApplyVisibility();
    EXPECT_EQ((std::vector<bool>{false, false, true, false, false, true}), states()) << "fielder, right style";
    m_PlayerRow->m_StyleCode = 3;
    m_Outfit->ApplyVisibility();
    EXPECT_EQ((std::vector<bool>{false, false, false, true, true, true}), states()) << "fielder, alternative style";
    m_Player->m_Position = 11;
    m_Outfit->ApplyVisibility();
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true}), states()) << "runner: every tagged one hidden";
    m_Outfit->SetAllAccessoriesActive(true);
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, true}), states());

    // At quality 0 the ground marker shows and nothing is attached.
    TearDown();
    SetUp();
    m_Options.values[Game::GameOptions::kQualityLevel] = 0;
    m_Model.groundMarker->active = false;
    Dress(10, 0);
    EXPECT_EQ(0, OutfitLog().attachCount);
    EXPECT_TRUE(m_Model.groundMarker->active);
}

TEST_F(PlayerOutfitTest, ShadowSettingsFollowTheQualityLevel)
{
    Dress(5);
    EXPECT_TRUE(m_Outfit->get_CastShadows()) << "quality 2: on";
    EXPECT_TRUE(m_Outfit->get_ReceiveShadows());
    m_Options.values[Game::GameOptions::kQualityLevel] = 3;
    m_Outfit->ApplyShadowSettings();
    EXPECT_TRUE(m_Outfit->get_CastShadows()) << "quality 3 changes nothing";
    m_Options.values[Game::GameOptions::kQualityLevel] = 0;
    m_Outfit->ApplyShadowSettings();
    EXPECT_FALSE(m_Outfit->get_CastShadows()) << "quality 0: off";
    EXPECT_FALSE(m_Outfit->get_ReceiveShadows());
    m_Outfit->SetShadows(false, true);
    m_Outfit->ApplyShadowSettings();
    EXPECT_FALSE(m_Outfit->get_ReceiveShadows()) << "either flag set turns both off";
    m_Options.values[Game::GameOptions::kQualityLevel] = 3;
    m_Outfit->ApplyShadowSettings();
    EXPECT_FALSE(m_Outfit->get_CastShadows());
    m_Options.values[Game::GameOptions::kQualityLevel] = 1;
    m_Outfit->ApplyShadowSettings();
    EXPECT_TRUE(m_Outfit->get_CastShadows());
}

TEST_F(PlayerOutfitTest, SmallOperationsActOnTheFirstMatchAndDestroyReleasesEverything)
{
    Dress(10, 0);
    m_Outfit->HideBattingParts();
    EXPECT_FALSE(Shown(101900));
    EXPECT_FALSE(Shown(102900));

    // A second part of category 7 in slot 0: only the first is switched.
    PlayerOutfitBuilder* builder = m_Outfit->m_Builder;
    builder->LoadPart(7, 17017, true);
    OutfitLog().nodes[17017]->active = true;
    m_Outfit->SetCategoryActive(7, false);
    EXPECT_FALSE(Shown(17));
    EXPECT_TRUE(Shown(17017));
    m_Outfit->SetActiveById(17017, false);
    EXPECT_FALSE(Shown(17017));
    m_Outfit->SetActiveById(4242, true);
    m_Outfit->SetCategoryActive(999, true);
    EXPECT_TRUE(m_Outfit->HasPartId(17017));
    EXPECT_FALSE(m_Outfit->HasPartId(4242));

    const std::vector<int32_t> stored = StoredIds();
    const size_t destroyedBefore = m_Scene.destroyed.size();
    m_Outfit->DestroyAllParts();
    EXPECT_EQ(destroyedBefore + stored.size(), m_Scene.destroyed.size());
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_FALSE(m_Outfit->HasPartId(10));
}
}  // namespace

namespace
{
TEST_F(PlayerOutfitTest, AMatchPlayerDressesItsModelThroughARealOutfit)
{
    Game::MatchPlayerParts::set_Current(nullptr);
    m_Player->m_Outfit = nullptr;
    m_Player->m_Position = 10;
    m_Player->SetupOutfit(kOutfitKit);
    ASSERT_NE(nullptr, m_Player->get_Outfit());
    EXPECT_TRUE(m_Player->get_Outfit()->HasPartId(1109));
    EXPECT_TRUE(Shown(1109)) << "dressed as the batter";
    m_Options.values[Game::GameOptions::kQualityLevel] = 0;
    m_Player->get_Outfit()->ApplyShadowSettings();
    EXPECT_FALSE(m_Player->get_Outfit()->get_CastShadows());
}
}  // namespace
