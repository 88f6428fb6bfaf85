#include <gtest/gtest.h>
#include <string>
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PitchUsage.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/testing/ActorScene.h"
#include "Game/Match/Actors/testing/ModelTransforms.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/ModelPartIndex.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchState.h"
#include "ScriptApi/Core/GameObject.h"

// Recording stand-ins for the objects a match player makes for its model:
// every call goes into the control tests' log.
namespace MatchPlayerTesting
{
using ControlTesting::Note;

inline std::string Flag(bool value)
{
    return value ? "1" : "0";
}

class Animator : public Game::PlayerAnimator
{
public:
    static inline int32_t s_HoldKind = 0;
    void SetBool(int32_t parameter, bool value) override { Note("anim.bool(" + std::to_string(parameter) + "," + Flag(value) + ")"); }
    int32_t GetInteger(int32_t parameter) override
    {
        Note("anim.int(" + std::to_string(parameter) + ")");
        return s_HoldKind;
    }
};

class Motion : public Game::FielderMotion
{
public:
    void Init(Game::MatchPlayer* player) override
    {
        Note("motion.init");
        FielderMotion::Init(player);
    }
};

class Actor : public Game::PlayerActor
{
public:
    Game::FielderMotion* m_Present = nullptr;
    void BindModel(NuvexEngine::GameObject* model) override
    {
        Note("actor.bind");
        PlayerActor::BindModel(model);
    }
    void SetWorldPosition(NuvexEngine::Vector3 point, bool ray) override
    {
        Note("actor.at(" + PitchTesting::Num(point.x) + "," + PitchTesting::Num(point.y) + "," + PitchTesting::Num(point.z) + "," + Flag(ray) + ")");
    }
    void SetActive(bool active) override { Note("actor.active(" + Flag(active) + ")"); }
    void SetEquipmentActive(int32_t kind, bool active) override { Note("actor.equip(" + std::to_string(kind) + "," + Flag(active) + ")"); }
    Game::FielderMotion* GetFielderMotion() override { return m_Present; }
    Game::FielderMotion* AddFielderMotion() override
    {
        Note("actor.addMotion");
        return ScriptNew<Motion>();
    }
};

class View : public Game::PlayerView
{
public:
    bool m_NoAnimator = false;
    void Init() override
    {
        Note("view.init");
        if (m_Animator == nullptr && !m_NoAnimator)
            m_Animator = ScriptNew<Animator>();
    }
    void RefreshAnimator() override { Note("view.refresh"); }
};

class Outfit : public Game::PlayerOutfit
{
public:
    void Init(int32_t kitId) override { Note("outfit.init(" + std::to_string(kitId) + ")"); }
};

class Parts : public Game::ModelPartIndex
{
public:
    void Build(NuvexEngine::GameObject*, ScriptingStringPtr root) override { Note("parts.build(" + ScriptingStringToUtf8(root) + ")"); }
};

class Mover : public Game::FieldMover
{
public:
    void Init(Game::MatchPlayer* player) override
    {
        Note("mover.init");
        FieldMover::Init(player);
    }
    void ChangeState(int32_t state) override { Note("mover.state(" + std::to_string(state) + ")"); }
};

class Factory : public Game::MatchPlayerParts
{
public:
    static inline bool s_ViewWithoutAnimator = false;
    Game::PlayerActor* NewActor(Game::MatchPlayer* player) override
    {
        Note("new.actor");
        Actor* actor = ScriptNew<Actor>();
        actor->Construct(player);
        return actor;
    }
    Game::PlayerView* NewView(Game::MatchPlayer* player) override
    {
        Note("new.view");
        View* view = ScriptNew<View>();
        view->Construct(player);
        view->m_NoAnimator = s_ViewWithoutAnimator;
        return view;
    }
    Game::PlayerOutfit* NewOutfit(Game::MatchPlayer* player) override
    {
        Note("new.outfit");
        Outfit* outfit = ScriptNew<Outfit>();
        outfit->Construct(player);
        return outfit;
    }
    Game::ModelPartIndex* NewModelParts(Game::MatchPlayer*) override
    {
        Note("new.parts");
        return ScriptNew<Parts>();
    }
    Game::FieldMover* NewMover(Game::MatchPlayer*) override
    {
        Note("new.mover");
        return ScriptNew<Mover>();
    }
};
// The recording factory, with the match's own movers.
class RealMoverFactory : public Factory
{
public:
    Game::FieldMover* NewMover(Game::MatchPlayer* player) override { return MatchPlayerParts::NewMover(player); }
};
}  // namespace MatchPlayerTesting

NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Animator, Game::PlayerAnimator, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Animator");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Motion, Game::FielderMotion, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Motion");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Actor, Game::PlayerActor, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Actor");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::View, Game::PlayerView, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "View");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Outfit, Game::PlayerOutfit, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Outfit");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Parts, Game::ModelPartIndex, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Parts");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Mover, Game::FieldMover, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Mover");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::Factory, Game::MatchPlayerParts, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "Factory");
NUVEX_SCRIPT_CLASS(MatchPlayerTesting::RealMoverFactory, MatchPlayerTesting::Factory, NUVEX_GAME_ASSEMBLY, "MatchPlayerTesting", "RealMoverFactory");

namespace
{
using ActorTesting::ActorPlayerTables;
using ActorTesting::FillTable;
using ControlTesting::Log;
using Game::MatchPlayer;

int g_MatchPlayerLiveMarker = 0;

NuvexEngine::GameObject* MatchPlayerLiveModel()
{
    auto* model = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    model->m_CachedPtr = &g_MatchPlayerLiveMarker;
    return model;
}

Game::PitcherStatLine* g_MatchPlayerPitcherLine = nullptr;
Game::PitcherStatLine* MatchPlayerPitcherLineOf(Game::PlayerMatchStats*)
{
    return g_MatchPlayerPitcherLine;
}

class MatchPlayerTest : public ::testing::Test
{
protected:
    explicit MatchPlayerTest(int position = 3, const std::map<int, int>& abilities = {})
        : m_Tables(position, {0, 0, 103, 0, 0, 106, 0, 0}, abilities)
    {
    }
    void SetUp() override
    {
        Log().clear();
        ActorTesting::InstallModelTransforms();
        ActorSceneTesting::InstallModelNatives();
        MatchPlayerTesting::Factory::s_ViewWithoutAnimator = false;
        MatchPlayerTesting::Animator::s_HoldKind = 0;
        Game::MatchPlayerParts::set_Current(ScriptNew<MatchPlayerTesting::Factory>());
        m_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        Game::MatchContext::s_Controller = m_Controller;
    }
    void TearDown() override
    {
        Game::MatchPlayerParts::set_Current(nullptr);
        Game::MatchContext::s_Controller = nullptr;
        MatchPlayer::s_PitcherLineOf = nullptr;
        g_MatchPlayerPitcherLine = nullptr;
    }

    MatchPlayer* NewPlayer(bool dataOnly = false, Game::PlayerRecord* record = nullptr)
    {
        return MatchPlayer::New(record != nullptr ? record : ActorPlayerTables::NewRecord(), dataOnly);
    }

    ActorPlayerTables m_Tables;
    Game::MatchController* m_Controller = nullptr;
};

TEST_F(MatchPlayerTest, ConstructionTakesTheControllerTheRecordsValuesAndAbilitiesUnlessDataOnly)
{
    Game::PlayerRecord* record = ActorPlayerTables::NewRecord();
    record->set_Stamina(12);
    record->m_BattingOrder = 4;
    record->m_BatterPosition = 6;
    MatchPlayer* player = NewPlayer(false, record);
    EXPECT_EQ(m_Controller, player->get_Controller());
    EXPECT_EQ(record, player->get_Record());
    EXPECT_EQ(ActorPlayerTables::kPlayerId, player->get_PlayerId());
    EXPECT_EQ(12, player->get_Fatigue());
    EXPECT_EQ(0, player->get_FatigueLoad());
    EXPECT_EQ(0, player->get_PitchCount());
    ASSERT_NE(nullptr, player->get_Abilities());
    EXPECT_EQ(player, player->get_Abilities()->get_Owner());
    EXPECT_EQ(4, player->get_Lineup()->get_OrderIndex());
    EXPECT_EQ(6, player->get_Lineup()->get_FieldPosition());
    EXPECT_FALSE(player->IsReserve());

    MatchPlayer* display = NewPlayer(true);
    EXPECT_EQ(nullptr, display->get_Controller());
    EXPECT_EQ(nullptr, display->get_Abilities());
    EXPECT_TRUE(display->get_DataOnly());
}

TEST_F(MatchPlayerTest, TakePositionRefusesAMissingModelAndALockedPlayerWithoutChange)
{
    MatchPlayer* player = NewPlayer();
    player->m_Position = 4;
    NuvexEngine::GameObject* destroyed = MatchPlayerLiveModel();
    destroyed->m_CachedPtr = nullptr;
    EXPECT_FALSE(player->TakePosition(nullptr, 3, true, 0));
    EXPECT_FALSE(player->TakePosition(destroyed, 3, true, 0)) << "a destroyed model counts as missing";
    player->m_Position = MatchPlayer::kLockedPosition;
    EXPECT_FALSE(player->TakePosition(MatchPlayerLiveModel(), 3, true, 0));
    EXPECT_EQ(MatchPlayer::kLockedPosition, player->get_Position());
    EXPECT_EQ(0, player->get_Hand());
    EXPECT_EQ(nullptr, player->get_Actor());
    EXPECT_EQ("", Log());
}

TEST_F(MatchPlayerTest, AFielderTakesItsModelInOrder)
{
    MatchPlayer* player = NewPlayer();
    player->m_Side = 1;
    EXPECT_TRUE(player->TakePosition(MatchPlayerLiveModel(), 3, true, 2));
    EXPECT_EQ(3, player->get_Position());
    EXPECT_EQ(1, player->get_Hand());
    EXPECT_EQ("new.actor actor.bind new.view view.init actor.at(22,0.3,-3,0) new.parts parts.build(Body) actor.addMotion motion.init "
              "anim.bool(101,1) anim.bool(102,1) new.outfit outfit.init(2) ",
              Log());
    EXPECT_EQ(player->get_View()->get_Animator(), player->get_PlayerAnimator());
    EXPECT_NE(nullptr, player->get_FielderMotion());
    EXPECT_EQ(103, player->get_Abilities()->GetSlotKind(2)) << "the abilities were refreshed";
    ASSERT_NE(nullptr, player->get_PitchUsage());
    EXPECT_EQ(2, player->get_PitchUsage()->get_Entries()->m_Size) << "one counter per used slot";
    EXPECT_EQ(nullptr, player->get_Mover());

    Log().clear();
    EXPECT_TRUE(player->TakePosition(MatchPlayerLiveModel(), 8, false, 0));
    EXPECT_EQ("actor.bind view.init actor.at(22,0.3,-3,0) parts.build(Body) actor.addMotion motion.init anim.bool(101,0) anim.bool(102,0) "
              "outfit.init(0) ",
              Log())
        << "actor, view, part index and outfit are made once";
}

TEST_F(MatchPlayerTest, ADataOnlyPlayerGetsActorViewAndPartIndexOnly)
{
    MatchPlayer* player = NewPlayer(true);
    EXPECT_TRUE(player->TakePosition(MatchPlayerLiveModel(), 10, true, 1));
    EXPECT_EQ("new.actor actor.bind new.view view.init new.parts parts.build(Body) new.outfit ", Log());
    EXPECT_EQ(nullptr, player->get_PitchUsage());
    EXPECT_EQ(nullptr, player->get_Mover());
}

TEST_F(MatchPlayerTest, TheVisitorsBenchIsOnTheThirdBaseSideUnlessTheStadiumIsMirrored)
{
    MatchPlayer* player = NewPlayer();
    player->m_Side = 0;
    player->AttachModel(MatchPlayerLiveModel());
    EXPECT_NE(std::string::npos, Log().find("actor.at(-22,0.3,-3,0)")) << Log();
}

TEST_F(MatchPlayerTest, FieldingSetUpIsForFieldersOnlyAndTheCatchersHandFlagIsAlwaysClear)
{
    const struct
    {
        int32_t position;
        std::string log;
    } cases[] = {
        {1, "actor.addMotion motion.init anim.bool(101,1) anim.bool(102,1) "},
        {2, "actor.addMotion motion.init anim.bool(101,0) anim.bool(102,1) "},
        {6, "actor.addMotion motion.init anim.bool(101,1) anim.bool(102,1) "},
        {7, "actor.addMotion motion.init anim.bool(101,1) anim.bool(102,0) "},
        {9, "actor.addMotion motion.init anim.bool(101,1) anim.bool(102,0) "},
    };
    for (const auto& c : cases)
    {
        MatchPlayer* player = NewPlayer();
        player->AttachModel(MatchPlayerLiveModel());
        player->m_Position = c.position;
        player->m_Hand = 1;
        Log().clear();
        player->SetupFielding();
        EXPECT_EQ(c.log, Log()) << c.position;
    }
    for (int32_t position : {10, 11, 13, 0, 14})
    {
        MatchPlayer* player = NewPlayer();
        player->AttachModel(MatchPlayerLiveModel());
        player->m_Position = position;
        Log().clear();
        player->SetupFielding();
        EXPECT_EQ("", Log()) << position;
    }
}

TEST_F(MatchPlayerTest, AFielderMotionAlreadyOnTheModelIsKeptAndAViewWithoutAnimatorSkipsTheFlags)
{
    MatchPlayerTesting::Factory::s_ViewWithoutAnimator = true;
    MatchPlayer* player = NewPlayer();
    player->AttachModel(MatchPlayerLiveModel());
    Game::FielderMotion* present = ScriptNew<Game::FielderMotion>();
    static_cast<MatchPlayerTesting::Actor*>(player->get_Actor())->m_Present = present;
    player->m_Position = 5;
    Log().clear();
    player->SetupFielding();
    EXPECT_EQ("", Log());
    EXPECT_EQ(present, player->get_FielderMotion());
}

TEST_F(MatchPlayerTest, RunningSetUpMakesANewMoverForTheBatterAndRunnersOnly)
{
    MatchPlayer* player = NewPlayer();
    player->AttachModel(MatchPlayerLiveModel());
    player->m_Hand = 1;
    for (int32_t position : {10, 11, 13})
    {
        Game::FieldMover* before = player->get_Mover();
        player->m_Position = position;
        Log().clear();
        player->SetupRunning();
        EXPECT_EQ("new.mover mover.init anim.bool(103,1) mover.state(1) ", Log()) << position;
        EXPECT_NE(before, player->get_Mover()) << "a new mover every time";
        EXPECT_EQ(player, player->get_Mover()->get_Player());
    }
    for (int32_t position : {1, 9, 14})
    {
        player->m_Position = position;
        Log().clear();
        player->SetupRunning();
        EXPECT_EQ("", Log()) << position;
    }
}

TEST_F(MatchPlayerTest, RunningSetUpGivesARealMoverReadyOnItsBase)
{
    Game::MatchPlayerParts::set_Current(ScriptNew<MatchPlayerTesting::RealMoverFactory>());
    MatchPlayer* player = NewPlayer();
    player->AttachModel(MatchPlayerLiveModel());
    ASSERT_NE(nullptr, player->get_Actor());
    player->m_Position = 12;
    player->SetupRunning();
    Game::FieldMover* mover = player->get_Mover();
    ASSERT_NE(nullptr, mover);
    EXPECT_EQ(m_Controller, mover->get_Controller());
    ASSERT_NE(nullptr, mover->get_AnimDriver());
    EXPECT_NE(nullptr, mover->get_Straight());
    EXPECT_NE(nullptr, mover->get_Path());
    EXPECT_NE(nullptr, mover->get_Paths());
    EXPECT_EQ(1, mover->get_State()) << "reset on its start base";
    EXPECT_EQ(2, mover->get_ReachedBase());
    EXPECT_EQ(10, mover->get_RunLeg());
    EXPECT_TRUE(mover->get_OnBase());
}

TEST_F(MatchPlayerTest, SetRoleChangesPositionAndHandWithoutModelOrOutfit)
{
    MatchPlayer* player = NewPlayer();
    player->TakePosition(MatchPlayerLiveModel(), 10, false, 0);
    Log().clear();
    player->SetRole(11, true);
    EXPECT_EQ(11, player->get_Position());
    EXPECT_EQ("new.mover mover.init anim.bool(103,1) mover.state(1) ", Log());
}

TEST_F(MatchPlayerTest, ShowModelAndEquipment)
{
    MatchPlayer* player = NewPlayer();
    player->ShowModel(true);
    player->ShowEquipment(1);
    EXPECT_EQ("", Log()) << "nothing without an actor";
    player->AttachModel(MatchPlayerLiveModel());
    Log().clear();
    player->ShowModel(false);
    player->ShowModel(true);
    EXPECT_EQ("actor.active(0) actor.active(1) view.refresh ", Log());
    for (int32_t kind : {0, 2, 3, -1})
    {
        Log().clear();
        player->ShowEquipment(kind);
        std::string expected = "actor.equip(0,0) actor.equip(1,0) actor.equip(2,0) ";
        if (kind >= 0 && kind <= 2)
            expected += "actor.equip(" + std::to_string(kind) + ",1) ";
        EXPECT_EQ(expected, Log()) << kind;
    }
}

TEST_F(MatchPlayerTest, OnlyTheBatterWithStyleFourOrFiveIsASwitchHitter)
{
    const struct
    {
        int style;
        int32_t position;
        bool switchHitter;
    } cases[] = {{4, 10, true}, {5, 10, true}, {3, 10, false}, {1, 10, false}, {4, 11, false}, {5, 1, false}};
    for (const auto& c : cases)
    {
        PlayerRecordTesting::PlayerRecordTables tables;
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = 31;
        desc.style = c.style;
        tables.AddPlayer(desc);
        tables.Load();
        MatchPlayer* player = MatchPlayer::New(Game::PlayerRecord::Create(31, 31), true);
        player->m_Position = c.position;
        EXPECT_EQ(c.switchHitter, player->IsSwitchHitter()) << "style " << c.style << " at " << c.position;
    }
}

TEST_F(MatchPlayerTest, HoldPointFollowsTheAnimatorsHoldKind)
{
    MatchPlayer* player = NewPlayer();
    player->AttachModel(MatchPlayerLiveModel());
    player->get_View()->m_HoldPointA = NuvexEngine::Vector3(1.0f, 2.0f, 3.0f);
    player->get_View()->m_HoldPointB = NuvexEngine::Vector3(4.0f, 5.0f, 6.0f);
    MatchPlayerTesting::Animator::s_HoldKind = 1;
    EXPECT_EQ(1.0f, player->GetHoldPoint().x);
    for (int32_t kind : {0, 2})
    {
        MatchPlayerTesting::Animator::s_HoldKind = kind;
        EXPECT_EQ(4.0f, player->GetHoldPoint().x) << kind;
    }
}

// A pitcher (position code 1) whose ability 16, his fatigue cap, is 100.
class MatchPlayerPitchesTest : public MatchPlayerTest
{
protected:
    MatchPlayerPitchesTest() : MatchPlayerTest(1, {{16, 100}}) {}
    void SetUp() override
    {
        MatchPlayerTest::SetUp();
        g_MatchPlayerPitcherLine = ScriptNew<Game::PitcherStatLine>();
        MatchPlayer::s_PitcherLineOf = &MatchPlayerPitcherLineOf;
    }

    // Tuning: cost 27 on position (1.9 -> 1), 28 off it (2.7 -> 2); overwork
    // step 32 (3.5 -> 3), 33 (5.2 -> 5), limit 31 (10.8 -> 10).
    static void FillPitchTuning()
    {
        FillTable<Game::MatchTuning>({{27, 1.9f}, {28, 2.7f}, {31, 10.8f}, {32, 3.5f}, {33, 5.2f}});
    }

    MatchPlayer* NewPitcher(bool onPosition)
    {
        Game::PlayerRecord* record = ActorPlayerTables::NewRecord();
        record->m_PitcherPosition = onPosition ? 1 : 11;
        record->set_Stamina(0);
        return MatchPlayer::New(record, false);
    }
};

TEST_F(MatchPlayerPitchesTest, FatigueRisesByTheLoadUpToTheCapThenOverworkGrowsToItsLimit)
{
    FillPitchTuning();
    MatchPlayer* player = NewPitcher(true);
    for (int32_t pitch = 1; pitch <= 100; ++pitch)
    {
        player->AddPitches(1);
        ASSERT_EQ(pitch, player->get_Fatigue()) << "pitch " << pitch;
    }
    EXPECT_EQ(0, player->get_Record()->get_Condition()) << "no overwork up to the cap";
    const int32_t overwork[] = {3, 6, 9, 10, 10};
    for (int32_t expected : overwork)
    {
        player->AddPitches(1);
        EXPECT_EQ(100, player->get_Fatigue()) << "kept at the cap";
        EXPECT_EQ(expected, player->get_Record()->get_Condition());
    }
    EXPECT_EQ(105, player->get_PitchCount());
    EXPECT_EQ(105, g_MatchPlayerPitcherLine->get_PitchCount()) << "written into the pitcher line";
    EXPECT_EQ(105, player->get_FatigueLoad());
}

TEST_F(MatchPlayerPitchesTest, APitcherAwayFromHisPositionUsesTheOtherTuningEntries)
{
    FillPitchTuning();
    MatchPlayer* player = NewPitcher(false);
    player->AddPitches(3);
    EXPECT_EQ(6, player->get_FatigueLoad()) << "cost 2 per pitch";
    EXPECT_EQ(6, player->get_Fatigue());
    player->AddPitches(47);
    EXPECT_EQ(100, player->get_Fatigue()) << "100 exactly: not overworked";
    EXPECT_EQ(0, player->get_Record()->get_Condition());
    player->AddPitches(1);
    EXPECT_EQ(100, player->get_Fatigue());
    EXPECT_EQ(5, player->get_Record()->get_Condition()) << "step 5";
    player->AddPitches(3);
    EXPECT_EQ(10, player->get_Record()->get_Condition()) << "5 + 5 x 3, limited to 10";
}

TEST_F(MatchPlayerPitchesTest, ACountOfZeroChangesNothingAndThePitchKindCounterCountsItsSlot)
{
    FillPitchTuning();
    MatchPlayer* player = NewPitcher(true);
    player->AttachModel(MatchPlayerLiveModel());
    m_Controller->m_State->m_PitchKind = 106;
    player->AddPitches(0);
    EXPECT_EQ(0, player->get_PitchUsage()->GetTotal());
    EXPECT_EQ(0, player->get_PitchCount());
    EXPECT_EQ(0, player->get_FatigueLoad());
    player->AddPitches(2);
    EXPECT_EQ(1, player->get_PitchUsage()->GetCount(5)) << "one count per call, in the kind's slot";
    m_Controller->m_State->m_PitchKind = 999;
    player->AddPitches(1);
    EXPECT_EQ(1, player->get_PitchUsage()->GetTotal()) << "no counter for a kind outside the repertoire";
    EXPECT_EQ(3, player->get_PitchCount());
}

TEST_F(MatchPlayerPitchesTest, AStartValueCarriesTheFatigueAndALowLoadKeepsIt)
{
    FillPitchTuning();
    MatchPlayer* player = NewPitcher(true);
    player->get_Record()->set_Stamina(40);
    player->m_Fatigue = 40;
    FillTable<Game::MatchTuning>({{27, 0.0f}, {31, 10.8f}, {32, 3.5f}});
    player->AddPitches(1);
    EXPECT_EQ(40, player->get_Fatigue()) << "no load: the fatigue keeps its value";
    FillPitchTuning();
    player->AddPitches(2);
    EXPECT_EQ(42, player->get_Fatigue()) << "start value + load";
}

}  // namespace

namespace
{
TEST_F(MatchPlayerTest, ConstructionActivatesTheMatchModifierGroupPermanently)
{
    Game::PlayerRecord* record = ActorPlayerTables::NewRecord();
    ASSERT_NE(nullptr, record->get_ValueTable());
    NewPlayer(false, record);
    EXPECT_TRUE(record->get_ValueTable()->get_ActiveMask().IsSet(Game::PlayerAbilitySet::kMatchGroupKey));
    EXPECT_TRUE(record->get_ValueTable()->get_PresentMask().IsSet(Game::PlayerAbilitySet::kMatchGroupKey));
    EXPECT_NE(nullptr, record->get_ValueTable()->TryGet(Game::PlayerAbilitySet::kMatchGroupKey));
}

TEST_F(MatchPlayerTest, PositionPredicatesFollowTheFieldCodes)
{
    MatchPlayer* player = NewPlayer();
    for (int32_t position = 0; position <= 21; ++position)
    {
        player->m_Position = position;
        EXPECT_EQ(position == 1, player->IsPitcher()) << position;
        EXPECT_EQ(position == 2, player->IsCatcher()) << position;
        EXPECT_EQ(position == 10, player->IsBatter()) << position;
        EXPECT_EQ(position >= 11 && position <= 13, player->IsRunner()) << position;
        EXPECT_EQ(position >= 1 && position <= 9, player->IsFielder()) << position;
        EXPECT_EQ(position >= 1 && position <= 6, player->IsInfielder()) << position;
        EXPECT_EQ(position >= 14 && position <= 17, player->IsSpecialPosition14to17()) << position;
        EXPECT_EQ(position == 18 || position == 19, player->IsSpecialPosition18or19()) << position;
    }
    player->m_Side = 1;
    EXPECT_TRUE(player->IsHome());
    EXPECT_FALSE(player->IsAway());
    player->m_Side = 0;
    EXPECT_FALSE(player->IsHome());
    EXPECT_TRUE(player->IsAway());
    EXPECT_EQ(99, player->GetMaxLevel());
}

TEST_F(MatchPlayerTest, AssignedPositionAndOrderFollowThePitcherRule)
{
    struct Case
    {
        int32_t position;
        int32_t pitcherRole;
        int32_t expectedPosition;
        int32_t expectedOrder;
        const char* why;
    };
    // Lineup: batter order 4 at position 6, pitcher slot 3.
    const Case cases[] = {
        {1, Game::LineupSlot::kNoPosition, 13, 3, "the pitcher takes the pitcher side even with the role unused"},
        {4, Game::LineupSlot::kNoPosition, 6, 4, "a fielder without a pitcher role takes the batter side"},
        {4, 1, 1, 3, "a pitcher role in use takes the pitcher side"},
        {10, 11, 11, 3, "codes 10 to 12 are pitcher roles too"},
        {10, 2, 6, 4, "a fielder's role code is not a pitcher's"},
    };
    MatchPlayer* player = NewPlayer();
    for (const Case& c : cases)
    {
        player->SetBattingOrder(4);
        player->SetBatterPosition(6);
        player->SetPitcherOrder(3);
        player->SetPitcherPosition(c.pitcherRole);
        player->m_Position = c.position;
        EXPECT_EQ(c.expectedPosition, player->GetAssignedPosition()) << c.why;
        EXPECT_EQ(c.expectedOrder, player->GetAssignedOrder()) << c.why;
    }
    EXPECT_EQ(4, player->GetBattingOrder());
    EXPECT_EQ(6, player->GetBatterPosition());
    EXPECT_EQ(3, player->GetPitcherOrder());
    EXPECT_EQ(2, player->GetPitcherPosition()) << "the last case set role 2";
}

TEST_F(MatchPlayerTest, RefreshPresentationRestsTheMoverOfTheBatterAndRunnersOnly)
{
    MatchPlayer* player = NewPlayer();
    player->m_Mover = ScriptNew<MatchPlayerTesting::Mover>();
    for (int32_t position : {1, 9, 10, 11, 13, 14})
    {
        Log().clear();
        player->m_Position = position;
        player->RefreshPresentation();
        const bool moves = position >= 10 && position <= 13;
        EXPECT_EQ(moves ? "mover.state(1) " : "", Log()) << position;
    }
    player->m_Mover = nullptr;
    player->m_Position = 4;
    EXPECT_NO_THROW(player->RefreshPresentation()) << "a fielder needs no mover";
    EXPECT_NO_THROW(player->PauseView()) << "nothing without a view";
    EXPECT_NO_THROW(player->ResumeView());
}
}  // namespace

namespace
{
int32_t MatchPlayerRowValueOf(int32_t key) { return key * 10 + 1; }

TEST_F(MatchPlayerTest, RecordReadsAnswerWithoutARecordOnlyWhereTheyMay)
{
    Game::PlayerRecord* record = ActorPlayerTables::NewRecord();
    record->m_Row->m_PersonId = 41;
    record->m_Row->m_RowCode = 5;
    record->m_Row->m_Name = ScriptingStringNew("Ito");
    record->set_Condition(3);
    record->m_Extra = ScriptNew<ScriptingObject>();
    Game::LocalizedText::s_RowValueLookup = &MatchPlayerRowValueOf;
    MatchPlayer* player = NewPlayer(true, record);
    EXPECT_EQ("Ito", ScriptingStringToUtf8(player->GetName()));
    EXPECT_EQ(41, player->GetPersonId());
    EXPECT_EQ(51, player->GetRowCodeValue()) << "the text tables' value of row code 5";
    EXPECT_EQ(3, player->GetConditionValue());
    EXPECT_EQ(record->m_Extra, player->GetRecordDetail());

    player->m_Record = nullptr;
    EXPECT_EQ(0, player->GetPersonId());
    EXPECT_EQ(0, player->GetRowCodeValue());
    EXPECT_EQ(nullptr, player->GetRecordDetail());
    EXPECT_THROW(player->GetName(), ScriptingManagedException);
    EXPECT_THROW(player->GetConditionValue(), ScriptingManagedException);
    Game::LocalizedText::s_RowValueLookup = nullptr;

    player->set_AuxValue(9);
    player->set_FatigueMark(14);
    EXPECT_EQ(9, player->get_AuxValue());
    EXPECT_EQ(14, player->get_FatigueMark());
}

TEST_F(MatchPlayerTest, FieldStatePartsReadThroughTheMatchStatisticsOrAnswerNothing)
{
    MatchPlayer* player = NewPlayer(true);
    player->set_Stats(nullptr);
    EXPECT_EQ(nullptr, player->get_FieldState());
    EXPECT_EQ(nullptr, player->GetFieldBattingLine());
    EXPECT_EQ(nullptr, player->GetFieldPitchingLine());
    EXPECT_EQ(nullptr, player->GetFieldFacedStats());
    EXPECT_EQ(nullptr, player->GetFieldStaff());
    EXPECT_FALSE(player->IsFieldLineupPending());

    Game::PlayerMatchStats* stats = ScriptNew<Game::PlayerMatchStats>();
    stats->m_Faced = ScriptNew<Game::PlayerMatchStats>();
    stats->m_LineupPending = true;
    player->set_Stats(stats);
    EXPECT_EQ(stats, player->get_FieldState());
    EXPECT_EQ(stats->m_Batting, player->GetFieldBattingLine());
    EXPECT_EQ(stats->m_Pitching, player->GetFieldPitchingLine());
    EXPECT_EQ(stats->m_Faced, player->GetFieldFacedStats());
    EXPECT_EQ(stats->m_Team, player->GetFieldStaff());
    EXPECT_TRUE(player->IsFieldLineupPending());
}
}  // namespace
