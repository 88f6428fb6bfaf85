#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerSideTables.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"

namespace PlayerViewTesting
{
inline std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}
inline void Note(const std::string& line)
{
    Log().push_back(line);
}
inline std::string Text(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)");
}

// The engine's animator calls, recorded. Objects are named by the test.
class Calls : public Game::EngineAnimatorCalls
{
public:
    ScriptingObject* m_Animator;  // what GetOrAddAnimator finds (null: none)
    bool m_Live;
    std::map<ScriptingObject*, std::string>* m_Names;
    std::map<ScriptingObject*, std::vector<ScriptingObject*>>* m_Clips;
    ScriptingArrayOf<Game::PlayerStateBehaviour*>* m_Behaviours;
    ScriptingObject* m_NotAController;

    std::string Name(ScriptingObject* object) { return object == nullptr ? "null" : (m_Names->count(object) ? (*m_Names)[object] : "?"); }

    ScriptingObject* GetOrAddAnimator(NuvexEngine::GameObject*) override
    {
        Note("animator");
        return m_Animator;
    }
    bool IsRuntimeController(ScriptingObject* controller) override { return controller != m_NotAController; }
    ScriptingObject* NewOverrideController() override
    {
        ScriptingObject* result = ScriptNew<ScriptingObject>();
        (*m_Names)[result] = "override";
        Note("newOverride");
        return result;
    }
    void SetOverrideBase(ScriptingObject* o, ScriptingObject* c) override { Note("base(" + Name(o) + "," + Name(c) + ")"); }
    void SetRuntimeController(ScriptingObject* a, ScriptingObject* c) override { Note("runtime(" + Name(a) + "," + Name(c) + ")"); }
    void SetOverrideClip(ScriptingObject* o, ScriptingStringPtr target, ScriptingObject* clip) override
    {
        Note("clip(" + Name(o) + "," + Text(target) + "=" + Name(clip) + ")");
    }
    ScriptingArrayOf<ScriptingObject*>* GetAnimationClips(ScriptingObject* controller) override
    {
        std::vector<ScriptingObject*>& clips = (*m_Clips)[controller];
        ScriptingArrayOf<ScriptingObject*>* array = ScriptNewArray<ScriptingObject*>(static_cast<int>(clips.size()));
        for (size_t i = 0; i < clips.size(); ++i)
            (*array)[static_cast<int>(i)] = clips[i];
        return array;
    }
    ScriptingStringPtr GetName(ScriptingObject* object) override { return ScriptingStringNew(Name(object).c_str()); }
    ScriptingArrayOf<Game::PlayerStateBehaviour*>* GetBehaviours(ScriptingObject*) override
    {
        Note("behaviours");
        return m_Behaviours;
    }
    bool IsActiveAndEnabled(ScriptingObject*) override { return m_Live; }
    void SetInteger(ScriptingObject*, ScriptingStringPtr name, int32_t value) override { Note("int(" + Text(name) + "," + std::to_string(value) + ")"); }
    void SetBool(ScriptingObject*, ScriptingStringPtr name, bool value) override { Note("bool(" + Text(name) + "," + (value ? "1" : "0") + ")"); }
    void SetFloat(ScriptingObject*, ScriptingStringPtr name, float value) override { Note("float(" + Text(name) + "," + std::to_string(value) + ")"); }
    void SetTrigger(ScriptingObject*, ScriptingStringPtr name) override { Note("trigger(" + Text(name) + ")"); }
    void ResetTrigger(ScriptingObject*, ScriptingStringPtr name) override { Note("reset(" + Text(name) + ")"); }
    int32_t GetInteger(ScriptingObject*, ScriptingStringPtr) override { return 41; }
    void Play(ScriptingObject* a, int32_t hash, int32_t layer, float time) override
    {
        Note("play(" + Name(a) + "," + std::to_string(hash) + "," + std::to_string(layer) + "," + (time < -1e30f ? "-inf" : std::to_string(time)) + ")");
    }
    void CrossFadeInFixedTime(ScriptingObject*, int32_t hash, float duration, int32_t layer, float offset, float transition) override
    {
        Note("fade(" + std::to_string(hash) + "," + std::to_string(duration) + "," + std::to_string(layer) + "," + std::to_string(offset) + "," +
             std::to_string(transition) + ")");
    }
    void Rebind(ScriptingObject* a) override { Note("rebind(" + Name(a) + ")"); }
    void SetSpeed(ScriptingObject*, float speed) override { Note("speed(" + std::to_string(static_cast<int>(speed)) + ")"); }
};

class Behaviour : public Game::PlayerStateBehaviour
{
public:
    void SetOwner(ScriptingObject* owner) override
    {
        Note("bind");
        PlayerStateBehaviour::SetOwner(owner);
    }
};

class Motion : public Game::FielderMotion
{
public:
    void Reset(bool all) override { Note(std::string("motion.reset(") + (all ? "1" : "0") + ")"); }
};

class Actor : public Game::PlayerActor
{
public:
    void ResetPlacement() override { Note("actor.placement"); }
};

class Running : public Game::BaseRunningLogic
{
public:
    int32_t m_OnBase;
    int32_t CountRunners(int32_t kind) override { return kind == 0 ? m_OnBase : 0; }
    void PrepareBatter(int32_t kind) override { Note("prepareBatter(" + std::to_string(kind) + ")"); }
    void PrepareRunner(Game::FieldMover* mover) override { Note(std::string("prepareRunner(") + (mover != nullptr ? "mover" : "null") + ")"); }
};
}  // namespace PlayerViewTesting

NUVEX_SCRIPT_CLASS(PlayerViewTesting::Calls, Game::EngineAnimatorCalls, NUVEX_GAME_ASSEMBLY, "PlayerViewTesting", "Calls");
NUVEX_SCRIPT_CLASS(PlayerViewTesting::Behaviour, Game::PlayerStateBehaviour, NUVEX_GAME_ASSEMBLY, "PlayerViewTesting", "Behaviour");
NUVEX_SCRIPT_CLASS(PlayerViewTesting::Motion, Game::FielderMotion, NUVEX_GAME_ASSEMBLY, "PlayerViewTesting", "Motion");
NUVEX_SCRIPT_CLASS(PlayerViewTesting::Actor, Game::PlayerActor, NUVEX_GAME_ASSEMBLY, "PlayerViewTesting", "Actor");
NUVEX_SCRIPT_CLASS(PlayerViewTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "PlayerViewTesting", "Running");

namespace
{
using Game::MatchPlayer;
using Game::PlayerView;
using PlayerViewTesting::Log;

int g_PlayerViewLiveMarker = 0;
constexpr int kPlayerViewPlayerId = 52;

class PlayerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log().clear();
        m_Calls = ScriptNew<PlayerViewTesting::Calls>();
        m_Calls->m_Names = &m_Names;
        m_Calls->m_Clips = &m_Clips;
        m_Calls->m_Live = true;
        m_Calls->m_Animator = Named("engine");
        m_Calls->m_Behaviours = ScriptNewArray<Game::PlayerStateBehaviour*>(2);
        for (int i = 0; i < 2; ++i)
            (*m_Calls->m_Behaviours)[i] = ScriptNew<PlayerViewTesting::Behaviour>();
        Game::EngineAnimatorCalls::set_Current(m_Calls);

        m_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
        m_Controller->m_Actors = ScriptNew<Game::MatchActorLoader>();
        m_Running = ScriptNew<PlayerViewTesting::Running>();
        m_Controller->m_Running = m_Running;
        for (int i = 0; i < Game::MatchActorLoader::kControllerCount; ++i)
            m_Controller->m_Actors->SetController(i, Named("controller" + std::to_string(i)));
        Game::MatchContext::s_Controller = m_Controller;
        Game::ControllerOffsetTable::get_Instance()->Unload();
    }
    void TearDown() override
    {
        Game::EngineAnimatorCalls::set_Current(nullptr);
        Game::MatchContext::s_Controller = nullptr;
        Game::ControllerOffsetTable::get_Instance()->Unload();
    }

    ScriptingObject* Named(const std::string& name)
    {
        ScriptingObject* object = ScriptNew<ScriptingObject>();
        m_Names[object] = name;
        return object;
    }
    // A clip set of clips with these names.
    ScriptingObject* ClipSet(const std::string& name, const std::vector<std::string>& clips)
    {
        ScriptingObject* set = Named(name);
        for (const std::string& clip : clips)
            m_Clips[set].push_back(Named(clip));
        return set;
    }
    // A player at a role, with a model and a view; pitching style and text
    // come from the player tables while `tables` lives.
    MatchPlayer* Player(int32_t role, bool withModel = true)
    {
        MatchPlayer* player = MatchPlayer::New(Game::PlayerRecord::Create(kPlayerViewPlayerId, kPlayerViewPlayerId), true);
        player->m_Position = role;
        PlayerViewTesting::Actor* actor = ScriptNew<PlayerViewTesting::Actor>();
        actor->Construct(player);
        if (withModel)
        {
            auto* model = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
            model->m_CachedPtr = &g_PlayerViewLiveMarker;
            actor->m_Model = model;
        }
        player->m_Actor = actor;
        player->m_View = ScriptNew<PlayerView>();
        player->m_View->Construct(player);
        player->m_FielderMotion = ScriptNew<PlayerViewTesting::Motion>();
        player->m_FielderMotion->m_Player = player;
        player->m_Mover = ScriptNew<Game::FieldMover>();
        return player;
    }
    void Tables(int pitchingStyle, const char* text)
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = kPlayerViewPlayerId;
        desc.pitchingStyle = pitchingStyle;
        m_Tables.AddPlayer(desc);
        m_Tables.Load();
        if (text != nullptr)
            Game::PlayerTextTable::get_Instance()->AddRow(Game::PlayerTextRow::New(kPlayerViewPlayerId, ScriptingStringNew(text)));
    }
    // The view's set-up with the engine animator found, its log cleared.
    PlayerView* ReadyView(MatchPlayer* player)
    {
        player->m_View->Setup();
        Log().clear();
        return player->m_View;
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
    std::map<ScriptingObject*, std::string> m_Names;
    std::map<ScriptingObject*, std::vector<ScriptingObject*>> m_Clips;
    PlayerViewTesting::Calls* m_Calls = nullptr;
    PlayerViewTesting::Running* m_Running = nullptr;
    Game::MatchController* m_Controller = nullptr;
};

TEST_F(PlayerViewTest, SetupWrapsTheRolesControllerBindsTheBehavioursAndMakesTheParameters)
{
    Tables(1, nullptr);
    MatchPlayer* batter = Player(10);
    PlayerView* view = batter->m_View;
    view->Setup();
    EXPECT_EQ((std::vector<std::string>{"animator", "newOverride", "base(override,controller0)", "runtime(engine,override)", "behaviours", "bind",
                                        "bind"}),
              Log());
    ASSERT_NE(nullptr, view->get_Animator());
    EXPECT_EQ(m_Calls->m_Animator, view->get_Animator()->get_Animator());
    EXPECT_EQ(m_Calls->m_Animator, view->get_EngineAnimator());
    EXPECT_EQ("override", m_Names[view->get_Override()]);
    EXPECT_EQ(batter, (*view->get_Behaviours())[1]->m_Owner);

    Log().clear();
    Player(3)->m_View->Setup();
    EXPECT_EQ("base(override,controller1)", Log()[2]) << "fielders take controller 1";
}

TEST_F(PlayerViewTest, SetupStopsForAPlayerWithoutAModel)
{
    Tables(1, nullptr);
    MatchPlayer* player = Player(1, false);
    player->m_View->Setup();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(nullptr, player->m_View->get_Animator());
    EXPECT_EQ(nullptr, player->m_View->get_EngineAnimator());
}

TEST_F(PlayerViewTest, SetControllerRefusesNullForeignControllersAndAModelWithoutAnimator)
{
    Tables(1, nullptr);
    PlayerView* view = Player(3)->m_View;
    EXPECT_FALSE(view->SetController(nullptr));
    m_Calls->m_NotAController = Named("plain");
    EXPECT_FALSE(view->SetController(m_Calls->m_NotAController));
    m_Calls->m_Animator = nullptr;
    EXPECT_FALSE(view->SetController(Named("controller")));
    EXPECT_EQ(nullptr, view->get_Override());

    Game::EngineAnimatorCalls::set_Current(nullptr);
    EXPECT_FALSE(view->SetController(Named("controller"))) << "the stand-in has no animator";
    view->Setup();
    ASSERT_NE(nullptr, view->get_Animator()) << "the parameters exist but write nowhere";
    EXPECT_EQ(nullptr, view->get_Animator()->get_Animator());
}

TEST_F(PlayerViewTest, ClipSetKeyComesFromThePlayerTextOrThePitchingStyle)
{
    const struct
    {
        int32_t role;
        int style;
        const char* text;
        const char* key;
    } cases[] = {
        {1, 4, nullptr, "Pitch_Sidearm_L"},     // style 4: constants entry 40
        {1, 0, nullptr, "Pitch_Overhand_R"},    // 0: entry 39
        {2, 1, nullptr, "Pitch_Sidearm_R"},     // 1: 41
        {3, 2, nullptr, "Pitch_Underhand_R"},   // 2: 43
        {1, 3, nullptr, "Pitch_Overhand_L"},    // 3: 38
        {1, 5, nullptr, "Pitch_Underhand_L"},   // 5: 42
        {1, 6, nullptr, ""},
        {10, 4, nullptr, ""},
        {1, 4, "Ace", "Ace"},
        {1, 4, "Ace_NoPitch", "Pitch_Sidearm_L"},
        {10, 4, "Ace_NoBat", ""},
        {10, 4, "Ace_NoPitch", "Ace_NoPitch"},
    };
    for (const auto& c : cases)
    {
        PlayerRecordTesting::PlayerRecordTables tables;
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = kPlayerViewPlayerId;
        desc.pitchingStyle = c.style;
        tables.AddPlayer(desc);
        tables.Load();
        if (c.text != nullptr)
            Game::PlayerTextTable::get_Instance()->AddRow(Game::PlayerTextRow::New(kPlayerViewPlayerId, ScriptingStringNew(c.text)));
        EXPECT_EQ(c.key, ScriptingStringToUtf8(Player(c.role)->m_View->GetClipSetKey()))
            << "role " << c.role << ", style " << c.style << ", text " << (c.text != nullptr ? c.text : "none");
    }
}

TEST_F(PlayerViewTest, ABatterWithoutTextKeepsTheRolesClipsAndAPitchersSetIsSwappedIn)
{
    Tables(4, nullptr);
    m_Controller->m_Actors->AddClipSet(ScriptingStringNew("Pitch_Sidearm_L"), ClipSet("Pitch_Sidearm_L", {"Follow_1"}));
    Player(10)->m_View->Setup();
    EXPECT_EQ(std::vector<std::string>({"animator", "newOverride", "base(override,controller0)", "runtime(engine,override)", "behaviours", "bind",
                                        "bind"}),
              Log())
        << "no clip set, no rebind";

    Log().clear();
    Player(1)->m_View->Setup();
    EXPECT_EQ((std::vector<std::string>{"animator", "newOverride", "base(override,controller1)", "runtime(engine,override)",
                                        "clip(override,Pitcher_Follow=Follow_1)", "rebind(engine)", "rebind(engine)", "behaviours", "bind", "bind"}),
              Log())
        << "each swap rebinds, and the set once more at its end";
}

TEST_F(PlayerViewTest, PitcherVariantsFollowTheKeysOfTheSetsClips)
{
    Tables(1, nullptr);
    const struct
    {
        std::vector<std::string> clips;
        std::vector<std::string> swaps;
    } cases[] = {
        {{"Windup_Slide_x", "Throw_Slide_x", "Throw_Full_x", "Follow_x"},
         {"Pitcher_Windup_A=Windup_Slide_x", "Pitcher_Windup_B=Windup_Slide_x", "Pitcher_Throw_A=Throw_Slide_x", "Pitcher_Throw_B=Throw_Slide_x",
          "Pitcher_Follow=Follow_x"}},
        {{"Windup_Full_x", "Throw_Slide_x", "Throw_Full_x"},
         {"Pitcher_Windup_A=Windup_Full_x", "Pitcher_Windup_B=Windup_Full_x", "Pitcher_Throw_A=Throw_Full_x", "Pitcher_Throw_B=Throw_Full_x"}},
        {{"Windup_Slide_x", "Windup_Full_x", "Throw_Quick_x", "Throw_Long_x", "Finish_x"},
         {"Pitcher_Windup_A=Windup_Slide_x", "Pitcher_Windup_B=Windup_Full_x", "Pitcher_Throw_A=Throw_Quick_x", "Pitcher_Throw_B=Throw_Long_x",
          "Pitcher_Follow=Finish_x"}},
    };
    for (const auto& c : cases)
    {
        PlayerView* view = ReadyView(Player(1));
        view->ApplyPitcherOverrides(ClipSet("set", c.clips), ScriptingStringNew("set"));
        std::vector<std::string> swaps;
        for (const std::string& line : Log())
            if (line.rfind("clip(override,", 0) == 0)
                swaps.push_back(line.substr(14, line.size() - 15));
        EXPECT_EQ(c.swaps, swaps) << c.clips.size() << " clips";
    }
}

TEST_F(PlayerViewTest, APitchersOffsetsComeFromTheSetsRow)
{
    Tables(1, nullptr);
    Game::ControllerOffsetTable::get_Instance()->AddRow(
        Game::ControllerOffsetRow::New(ScriptingStringNew("Rig"), NuvexEngine::Vector3(1.0f, 2.0f, 3.0f), NuvexEngine::Vector3(4.0f, 5.0f, 6.0f)));
    PlayerView* view = ReadyView(Player(1));
    view->m_HoldPointA = NuvexEngine::Vector3(9.0f, 9.0f, 9.0f);
    view->ApplyClipOverridesFrom(ClipSet("Other", {}));
    EXPECT_EQ(9.0f, view->get_HoldPointA().x) << "no row: the offsets stay";
    view->ApplyClipOverridesFrom(ClipSet("Rig", {}));
    EXPECT_EQ(1.0f, view->get_HoldPointB().x) << "the first vector";
    EXPECT_EQ(6.0f, view->get_HoldPointA().z) << "the second vector";
    EXPECT_EQ("rebind(engine)", Log().back());
}

TEST_F(PlayerViewTest, BatterClipsFollowTheHandFlag)
{
    Tables(1, nullptr);
    for (int hand : {1, 0})
    {
        MatchPlayer* batter = Player(10);
        batter->m_Hand = hand;
        PlayerView* view = ReadyView(batter);
        view->ApplyBatterOverrides(ClipSet("bats", {"Bat_Swing_a", "Bat_Stance_a"}));
        EXPECT_EQ((std::vector<std::string>{hand ? "clip(override,Batter_Stance_L=Bat_Stance_a)" : "clip(override,Batter_Stance_R=Bat_Stance_a)",
                                            "rebind(engine)",
                                            hand ? "clip(override,Batter_Swing_L=Bat_Swing_a)" : "clip(override,Batter_Swing_R=Bat_Swing_a)",
                                            "rebind(engine)"}),
                  Log());
    }
    EXPECT_FALSE(MatchPlayer::SetClipOverride(nullptr, nullptr, ScriptingStringNew("x"), nullptr));
    EXPECT_FALSE(MatchPlayer::SetClipOverride(Player(10), nullptr, ScriptingStringNew("x"), nullptr)) << "a view without an override";
}

TEST_F(PlayerViewTest, FielderPosesOfPitcherCatcherAndSecondBaseman)
{
    Tables(1, nullptr);
    const std::vector<std::string> resets = {"int(ActionA,0)", "int(ActionB,0)", "int(CatchKind,0)", "int(ThrowKind,0)", "int(Stance,0)",
                                             "bool(Ready,0)",  "bool(Catch,0)",  "bool(Throw,0)",     "bool(Dive,0)",      "reset(Set)",
                                             "reset(Release)"};
    for (int32_t onBase : {0, 2})
    {
        m_Running->m_OnBase = onBase;
        ReadyView(Player(1))->ResetFielderPose();
        std::vector<std::string> expected = {"motion.reset(1)"};
        expected.insert(expected.end(), resets.begin(), resets.end());
        expected.push_back(onBase == 0 ? "int(Stance,2)" : "int(Stance,1)");
        expected.insert(expected.end(), {"reset(Set)", "reset(Release)", "trigger(FieldSet)"});
        EXPECT_EQ(expected, Log()) << onBase << " runners on base";
    }

    ReadyView(Player(2))->ResetFielderPose();
    std::vector<std::string> catcher = {"motion.reset(1)"};
    catcher.insert(catcher.end(), resets.begin(), resets.end());
    const int32_t hash = m_Calls->StringToHash(ScriptingStringNew(PlayerView::kCatcherReadyState));
    catcher.push_back("play(engine," + std::to_string(hash) + ",0,-inf)");
    EXPECT_EQ(catcher, Log());

    MatchPlayer* second = Player(4);
    ReadyView(second)->ResetPose();
    EXPECT_EQ((std::vector<std::string>{"motion.reset(1)", "trigger(FielderReady)", "actor.placement"}), Log())
        << "a second baseman only fires the ready trigger";
}

TEST_F(PlayerViewTest, BatterAndRunnerPosesPutEveryParameterBack)
{
    Tables(1, nullptr);
    const std::vector<std::string> parameters = {
        "bool(Bunt,0)",       "bool(Swing,0)",   "bool(CheckSwing,0)", "bool(Lean,0)",       "bool(Lead,0)",
        "int(MotionGroup,0)", "int(MotionVariant,0)", "int(SwingKind,0)", "int(Stance,5)",    "int(ContactKind,0)",
        "int(HitKind,0)",     "int(RunKind,0)",  "int(SlideKind,0)",   "int(ArriveKind,0)",  "int(ReturnKind,0)",
        "float(SwingX,0.000000)", "float(SwingY,0.000000)"};
    for (int32_t role : {10, 12})
    {
        ReadyView(Player(role))->ResetPose();
        std::vector<std::string> expected = {"reset(Action)", "reset(RunStart)", "reset(RunStop)",
                                             role == 10 ? "prepareBatter(0)" : "prepareRunner(mover)"};
        expected.insert(expected.end(), parameters.begin(), parameters.end());
        expected.push_back("actor.placement");
        EXPECT_EQ(expected, Log()) << "role " << role;
    }
}

TEST_F(PlayerViewTest, SettersActOnlyOnAnActiveAndEnabledAnimatorAndTriggersResetByGroup)
{
    Game::PlayerAnimator* params = Game::PlayerAnimator::New(Named("engine"));
    const struct
    {
        int32_t group;
        std::vector<std::string> log;
    } groups[] = {
        {0, {"reset(Set)", "reset(Release)", "trigger(Go)"}},
        {1, {"reset(Action)", "reset(RunStart)", "reset(RunStop)", "trigger(Go)"}},
        {2, {"trigger(Go)"}},
    };
    for (const auto& g : groups)
    {
        Log().clear();
        params->SetTrigger(ScriptingStringNew("Go"), true, g.group);
        EXPECT_EQ(g.log, Log()) << "group " << g.group;
    }
    Log().clear();
    params->SetTrigger(ScriptingStringNew("Go"), false, 1);
    params->SetBoolFlag(ScriptingStringNew("F"), 1);
    params->SetBoolFlag(ScriptingStringNew("F"), 2);
    params->SetBool(101, true);
    EXPECT_EQ((std::vector<std::string>{"trigger(Go)", "bool(F,1)", "bool(F,0)", "bool(101,1)"}), Log());

    m_Calls->m_Live = false;
    Log().clear();
    params->SetInteger(ScriptingStringNew("I"), 3);
    params->SetBool(ScriptingStringNew("B"), true);
    params->SetFloat(ScriptingStringNew("F"), 1.0f);
    params->SetTrigger(ScriptingStringNew("T"), true, 1);
    params->ResetTrigger(ScriptingStringNew("T"));
    params->SetInteger(104, 1);
    EXPECT_TRUE(Log().empty()) << "an inactive or disabled animator takes no writes";
    EXPECT_EQ(41, params->GetInteger(ScriptingStringNew("I"))) << "reading does not ask";
    params->CrossFade(ScriptingStringNew("S"), 2, 0.25f, 0.5f);
    EXPECT_EQ(1u, Log().size()) << "nor does the cross-fade";
    EXPECT_EQ(0, Game::PlayerAnimator::New(nullptr)->GetInteger(104)) << "no engine animator: 0";
}

TEST_F(PlayerViewTest, PauseAndResumeOnlyWithAnAnimator)
{
    Tables(1, nullptr);
    MatchPlayer* player = Player(3);
    player->m_View->Pause();
    EXPECT_TRUE(Log().empty());
    PlayerView* view = ReadyView(player);
    view->Pause();
    view->Resume();
    EXPECT_EQ((std::vector<std::string>{"speed(0)", "speed(1)"}), Log());
}
TEST_F(PlayerViewTest, TheActorLoaderAnswersTheRolesControllersAndItsClipSets)
{
    Game::MatchActorLoader* actors = m_Controller->m_Actors;
    const struct
    {
        int32_t role;
        const char* controller;
    } roles[] = {{1, "controller1"}, {9, "controller1"}, {10, "controller0"}, {13, "controller0"}, {14, "controller2"},
                 {15, "controller3"}, {17, "controller3"}, {18, "null"}, {19, "null"}, {20, "controller1"}, {0, "controller1"}};
    for (const auto& r : roles)
        EXPECT_EQ(r.controller, m_Calls->Name(actors->GetController(r.role))) << "role " << r.role;

    ScriptingObject* set = Named("set");
    actors->AddClipSet(ScriptingStringNew("Rig"), set);
    GameLogTesting::Recorder log;
    EXPECT_EQ(set, actors->GetClipSet(ScriptingStringNew("Rig")));
    EXPECT_EQ(nullptr, actors->GetClipSet(ScriptingStringNew("")));
    EXPECT_EQ(nullptr, actors->GetClipSet(nullptr));
    EXPECT_EQ(0u, log.Entries().size()) << "the empty key is no error";
    EXPECT_EQ(nullptr, actors->GetClipSet(ScriptingStringNew("Other")));
    EXPECT_EQ(1u, log.Entries().size());
}
}  // namespace
