#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopForTests.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopScriptClassesForTests.h"
#include "Runtime/Utilities/DynamicArray.h"

// The script classes of the whole test program (PlayerLoopScriptClassesForTests.h).
#define PLAYER_LOOP_TEST_CORE_ASSEMBLY "NuvexEngine.CoreModule.dll"
#define PLAYER_LOOP_TEST_PHASE_NAMESPACE "NuvexEngine.Experimental.PlayerLoop"
NUVEX_SCRIPT_CLASS(playerlooptests::script::Application, ScriptingObject, PLAYER_LOOP_TEST_CORE_ASSEMBLY, "NuvexEngine",
                   "Application");
NUVEX_SCRIPT_METHOD(playerlooptests::script::Application, InvokeOnBeforeRender);
NUVEX_SCRIPT_CLASS(playerlooptests::script::SendMouseEvents, ScriptingObject, PLAYER_LOOP_TEST_CORE_ASSEMBLY, "NuvexEngine",
                   "SendMouseEvents");
NUVEX_SCRIPT_METHOD(playerlooptests::script::SendMouseEvents, DoSendMouseEvents);
NUVEX_SCRIPT_CLASS(playerlooptests::script::NuvexSynchronizationContext, ScriptingObject, PLAYER_LOOP_TEST_CORE_ASSEMBLY,
                   "NuvexEngine", "NuvexSynchronizationContext");
NUVEX_SCRIPT_METHOD(playerlooptests::script::NuvexSynchronizationContext, ExecuteTasks);
NUVEX_SCRIPT_CLASS(playerlooptests::script::Ticker, ScriptingObject, "Nuvex.PlayerLoopTests.dll", "PlayerLoopTests", "Ticker");
NUVEX_SCRIPT_FIELD(playerlooptests::script::Ticker, m_Ticks);
NUVEX_SCRIPT_METHOD(playerlooptests::script::Ticker, Tick);
NUVEX_SCRIPT_METHOD(playerlooptests::script::Ticker, StaticTick);
NUVEX_SCRIPT_METHOD(playerlooptests::script::Ticker, Fail);
#define PLAYER_LOOP_TEST_REGISTER_PHASE(phase)                                                                      \
    NUVEX_SCRIPT_CLASS(playerlooptests::script::Phase_##phase, ScriptingObject, PLAYER_LOOP_TEST_CORE_ASSEMBLY,   \
                       PLAYER_LOOP_TEST_PHASE_NAMESPACE, #phase);
#define PLAYER_LOOP_TEST_REGISTER_SYSTEM(phase, name)                                                                       \
    NUVEX_SCRIPT_NESTED_CLASS(playerlooptests::script::System_##phase##_##name, ScriptingObject,                          \
                              playerlooptests::script::Phase_##phase, #name);
NUVEX_PLAYER_LOOP_TEST_PHASES(PLAYER_LOOP_TEST_REGISTER_PHASE)
NUVEX_PLAYER_LOOP_SYSTEMS(PLAYER_LOOP_TEST_REGISTER_SYSTEM)
NUVEX_SCRIPT_NESTED_CLASS(playerlooptests::script::NNetUpdate, ScriptingObject, playerlooptests::script::Phase_PreLateUpdate,
                          "NNetUpdate");

namespace
{
using namespace playerlooptests;
using script::Calls;

// What the test systems did, in order.
std::vector<std::string>& PlayerLoopTestEvents()
{
    static std::vector<std::string> s_Events;
    return s_Events;
}

template<int N>
void PlayerLoopTestRecord()
{
    PlayerLoopTestEvents().push_back("system " + std::to_string(N));
}

void PlayerLoopTestNothing()
{
}

// The nodes of the default tree that are phases, and their system counts.
constexpr size_t kPlayerLoopTestPhaseNodes[] = {1, 7, 41, 54, 64, 69, 80};
constexpr uint64_t kPlayerLoopTestPhaseSizes[] = {5, 33, 12, 9, 4, 10, 39};

class PlayerLoop : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        PlayerLoopTestEvents().clear();
        Calls().clear();
    }

    // A tree: a root over `children` leaves (native systems with the given
    // slots, or script systems with the given methods). Supplied for the
    // next pass.
    struct Leaf
    {
        PlayerLoopCallback* slot = nullptr;
        const char* method = nullptr;
        ScriptingObjectPtr target = nullptr;
    };
    static PlayerLoopNodeArray& SupplyTree(const std::vector<Leaf>& leaves)
    {
        PlayerLoopNodeArray& nodes = BeginScriptPlayerLoop(leaves.size() + 1);
        nodes[0].numDescendants = leaves.size();
        for (size_t i = 0; i < leaves.size(); ++i)
        {
            PlayerLoopNode& node = nodes[i + 1];
            node.updateFunction = leaves[i].slot;
            if (leaves[i].method != nullptr)
                node.scriptMethod = ScriptingFindMethodByName(ScriptingClassOf<script::Ticker>(), leaves[i].method);
            if (leaves[i].target != nullptr)
                node.scriptTarget.AcquireStrongCached(leaves[i].target);
        }
        CommitScriptPlayerLoop();
        return nodes;
    }

    int Recorded(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : PlayerLoopTestEvents())
            n += e == event ? 1 : 0;
        return n;
    }
};

// True when the runtime no longer knows the handle (it was freed).
bool PlayerLoopTestHandleFreed(ScriptingGCHandle handle)
{
    return ScriptingGCHandleGetTarget(handle) == nullptr;
}

static PlayerLoopCallback s_PlayerLoopTestSlotA = &PlayerLoopTestRecord<1>;
static PlayerLoopCallback s_PlayerLoopTestSlotB = &PlayerLoopTestRecord<2>;
} // namespace

TEST_F(PlayerLoop, TheFirstPassBuildsTheDefaultTreeOf120NodesInPreOrder)
{
    EXPECT_TRUE(GetDefaultPlayerLoop().empty());
    EXPECT_EQ(GetCurrentPlayerLoop(), nullptr);
    ::PlayerLoop();

    const PlayerLoopNodeArray& tree = GetDefaultPlayerLoop();
    ASSERT_EQ(tree.size(), 120u);
    EXPECT_EQ(GetCurrentPlayerLoop(), &tree[0]);
    EXPECT_EQ(tree[0].numDescendants, 119u);
    EXPECT_EQ(tree[0].type, nullptr);
    EXPECT_EQ(tree[0].updateFunction, nullptr);

    size_t phase = 0;
    int32_t row = 0;
    for (size_t i = 1; i < tree.size(); ++i)
    {
        const PlayerLoopNode& node = tree[i];
        EXPECT_TRUE(node.name.empty()) << i;
        EXPECT_EQ(node.scriptMethod, nullptr) << i;
        EXPECT_FALSE(node.scriptTarget.HasHandle()) << i;
        if (phase < 7 && i == kPlayerLoopTestPhaseNodes[phase])
        {
            EXPECT_EQ(node.numDescendants, kPlayerLoopTestPhaseSizes[phase]) << "phase node " << i;
            EXPECT_EQ(node.updateFunction, nullptr) << i;
            EXPECT_EQ(node.loopCondition != nullptr, i == 41) << "only FixedUpdate has a condition";
            ++phase;
            continue;
        }
        EXPECT_EQ(node.numDescendants, 0u) << i;
        EXPECT_EQ(node.loopCondition, nullptr) << i;
        EXPECT_EQ(node.updateFunction, &GetPlayerLoopCallbackTable().systemCallbacks[row]) << "node " << i << " row " << row;
        ++row;
    }
    EXPECT_EQ(phase, 7u);
    EXPECT_EQ(row, 112);
    EXPECT_EQ(tree[41].loopCondition, &PlayerLoopStepFixedTime);
}

TEST_F(PlayerLoop, SystemAndPhaseTypesAreTheCoreClassesFoundByName)
{
    ::PlayerLoop();
    const ScriptingClassPtr expectedSystems[] = {
#define PLAYER_LOOP_TEST_SYSTEM_TYPE(phase, name) ScriptingClassOf<script::System_##phase##_##name>(),
        NUVEX_PLAYER_LOOP_SYSTEMS(PLAYER_LOOP_TEST_SYSTEM_TYPE)
#undef PLAYER_LOOP_TEST_SYSTEM_TYPE
    };
    const ScriptingClassPtr expectedPhases[] = {
#define PLAYER_LOOP_TEST_PHASE_TYPE(phase) ScriptingClassOf<script::Phase_##phase>(),
        NUVEX_PLAYER_LOOP_TEST_PHASES(PLAYER_LOOP_TEST_PHASE_TYPE)
#undef PLAYER_LOOP_TEST_PHASE_TYPE
    };
    const PlayerLoopNodeArray& tree = GetDefaultPlayerLoop();
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    size_t at = 1;
    for (int32_t phase = 0; phase < kPlayerLoopPhaseCount; ++phase)
    {
        EXPECT_EQ(tree[at++].type, expectedPhases[phase]) << GetPlayerLoopPhaseName(phase);
        for (int32_t i = 0; i < GetPlayerLoopPhaseSystemCount(phase); ++i, ++at)
        {
            const int32_t row = GetPlayerLoopPhaseFirstSystem(phase) + i;
            // The network update's marker class has its own spelling.
            const ScriptingClassPtr expected = row == kPlayerLoopPreLateUpdateNuvexNetUpdate
                                                   ? ScriptingClassOf<script::NNetUpdate>()
                                                   : expectedSystems[row];
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(table.systemTypes[row], expected) << GetPlayerLoopSystemName(row);
            EXPECT_EQ(tree[at].type, expected) << GetPlayerLoopSystemName(row);
        }
    }
}

TEST_F(PlayerLoop, EverySlotIsReadAtEachVisit)
{
    ::PlayerLoop();
    EXPECT_TRUE(PlayerLoopTestEvents().empty()) << "empty slots do nothing";

    // Filled after the tree exists: runs from the next visit on, in loop order.
    Slot(kPlayerLoopUpdateScriptRunBehaviourUpdate) = &PlayerLoopTestRecord<59>;
    Slot(kPlayerLoopInitializationPlayerUpdateTime) = &PlayerLoopTestRecord<0>;
    ::PlayerLoop();
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 0", "system 59"}));

    // A system that fills a later slot of the same pass starts it at once;
    // one that clears a slot stops it from its next visit.
    PlayerLoopTestEvents().clear();
    Slot(kPlayerLoopInitializationPlayerUpdateTime) = [] {
        PlayerLoopTestEvents().push_back("fill 111, clear 59");
        Slot(kPlayerLoopPostLateUpdateProfilerEndFrame) = &PlayerLoopTestRecord<111>;
        Slot(kPlayerLoopUpdateScriptRunBehaviourUpdate) = nullptr;
    };
    ::PlayerLoop();
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"fill 111, clear 59", "system 111"}));
    EXPECT_EQ(GetDefaultPlayerLoop().size(), 120u) << "never rebuilt";
}

TEST_F(PlayerLoop, FixedUpdateRunsOnceThenOnceThenAsManyStepsAsFit)
{
    MakeTimeManager();
    Slot(kPlayerLoopInitializationPlayerUpdateTime) = [] { GetTimeManager()->Update(); };
    static std::vector<double>* s_FixedTimes;
    std::vector<double> fixedTimes;
    s_FixedTimes = &fixedTimes;
    Slot(kPlayerLoopFixedUpdateScriptRunBehaviourFixedUpdate) = [] {
        EXPECT_TRUE(GetTimeManager()->IsInFixedStep());
        s_FixedTimes->push_back(GetTimeManager()->GetCurTime());
    };
    struct Frame
    {
        double clockAdvance;
        std::vector<double> fixedTimes;
    };
    const Frame frames[] = {
        {0.0, {0.0}},                // right after the reset: one step, at fixed time 0
        {0.0, {0.02}},               // the default step of 0.02
        {0.061, {0.04, 0.06, 0.08}}, // 61 ms of real time: three steps fit
        {0.001, {}},                 // 1 ms: none is due
    };
    for (const Frame& frame : frames)
    {
        m_Shell.timeSinceStartup += frame.clockAdvance;
        fixedTimes.clear();
        ::PlayerLoop();
        ASSERT_EQ(fixedTimes.size(), frame.fixedTimes.size()) << "advance " << frame.clockAdvance;
        for (size_t i = 0; i < fixedTimes.size(); ++i)
            EXPECT_NEAR(fixedTimes[i], frame.fixedTimes[i], 1e-7);
        EXPECT_FALSE(GetTimeManager()->IsInFixedStep()) << "the frame clock is active again after the phase";
    }
}

TEST_F(PlayerLoop, AConditionRunsTheChildrenWhileItAnswersTrue)
{
    static int s_Answers;
    static int s_Runs;
    PlayerLoopCallback count = [] { ++s_Runs; };
    for (const int trueAnswers : {0, 1, 3})
    {
        s_Answers = trueAnswers;
        s_Runs = 0;
        PlayerLoopNode nodes[3];
        nodes[0].numDescendants = 2;
        nodes[1].numDescendants = 1;
        nodes[1].loopCondition = [] { return s_Answers-- > 0; };
        nodes[2].updateFunction = &count;
        const bool answer = ExecutePlayerLoop(&nodes[0]);
        EXPECT_EQ(s_Runs, trueAnswers);
        EXPECT_TRUE(answer) << "the root has no condition";
        EXPECT_FALSE(ExecutePlayerLoop(&nodes[1])) << "a condition's last answer";
    }
}

TEST_F(PlayerLoop, NestedGroupsAreWalkedInPreOrderAndSkippedAsAWhole)
{
    // root { A, group { group { B }, A }, B }
    PlayerLoopNode nodes[7];
    nodes[0].numDescendants = 6;
    nodes[1].updateFunction = &s_PlayerLoopTestSlotA;
    nodes[2].numDescendants = 3;
    nodes[3].numDescendants = 1;
    nodes[4].updateFunction = &s_PlayerLoopTestSlotB;
    nodes[5].updateFunction = &s_PlayerLoopTestSlotA;
    nodes[6].updateFunction = &s_PlayerLoopTestSlotB;
    ExecutePlayerLoop(&nodes[0]);
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 1", "system 2", "system 1", "system 2"}));
}

TEST_F(PlayerLoop, AScriptSystemsExceptionIsLoggedAndTheWalkGoesOn)
{
    ::PlayerLoop();
    auto* ticker = static_cast<script::Ticker*>(ScriptingObjectNew(ScriptingClassOf<script::Ticker>()));
    static PlayerLoopCallback s_Native = &PlayerLoopTestRecord<7>;
    SupplyTree({{nullptr, "Fail", nullptr}, {&s_Native}, {nullptr, "Tick", ticker}, {nullptr, "StaticTick", nullptr}});
    ::PlayerLoop();
    EXPECT_EQ(m_Log.Count("System.InvalidOperationException: tick failed"), 1);
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 7"}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Ticker.Tick", "Ticker.StaticTick"}));
    EXPECT_EQ(ticker->m_Ticks, 1) << "kind 2 calls the kept object";
    EXPECT_FALSE(IsPlayerLoopRunning());
}

TEST_F(PlayerLoop, AScriptSystemReachesItsTargetThroughTheHandle)
{
    ::PlayerLoop();
    auto* ticker = static_cast<script::Ticker*>(ScriptingObjectNew(ScriptingClassOf<script::Ticker>()));
    PlayerLoopNodeArray& nodes = SupplyTree({{nullptr, "Tick", ticker}});
    nodes[1].scriptTarget.kind = 1; // not kept: resolved through the handle
    nodes[1].scriptTarget.object = nullptr;
    ::PlayerLoop();
    EXPECT_EQ(ticker->m_Ticks, 1);
}

TEST_F(PlayerLoop, ACallDuringAPassReportsTheRecursionAndRunsNothing)
{
    Slot(kPlayerLoopEarlyUpdateClearLines) = [] {
        PlayerLoopTestEvents().push_back("reenter");
        ::PlayerLoop();
        ::PlayerLoop();
    };
    Slot(kPlayerLoopUpdateScriptRunBehaviourUpdate) = &PlayerLoopTestRecord<59>;
    ::PlayerLoop();
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"reenter", "system 59"})) << "the outer pass goes on";
    const std::string error =
        "An abnormal situation has occurred: the PlayerLoop internal function has been called recursively. Please contact "
        "Customer Support with a sample project so that we can reproduce the problem and troubleshoot it.";
    ASSERT_EQ(m_Log.Count(error), 2) << "once per call";
    EXPECT_EQ(m_Log.Find(error)->mode & kLogModeError, kLogModeError);
    EXPECT_FALSE(IsPlayerLoopRunning());

    Slot(kPlayerLoopEarlyUpdateClearLines) = nullptr;
    ::PlayerLoop();
    EXPECT_EQ(Recorded("system 59"), 2) << "the next pass runs normally";
}

TEST_F(PlayerLoop, TheRunningFlagIsClearedWhenAnExceptionLeavesThePass)
{
    Slot(kPlayerLoopEarlyUpdateClearLines) = [] { throw std::runtime_error("native failure"); };
    EXPECT_THROW(::PlayerLoop(), std::runtime_error);
    EXPECT_FALSE(IsPlayerLoopRunning());
    Slot(kPlayerLoopEarlyUpdateClearLines) = &PlayerLoopTestRecord<14>;
    ::PlayerLoop();
    EXPECT_EQ(Recorded("system 14"), 1);
    EXPECT_EQ(m_Log.Entries().size(), 0u) << "no recursion reported";
}

TEST_F(PlayerLoop, APendingTreeBecomesCurrentAtTheNextPassAndReleasesThePreviousOne)
{
    ::PlayerLoop();
    const PlayerLoopNode* defaultRoot = GetCurrentPlayerLoop();
    auto* ticker = static_cast<script::Ticker*>(ScriptingObjectNew(ScriptingClassOf<script::Ticker>()));

    PlayerLoopNodeArray& first = SupplyTree({{&s_PlayerLoopTestSlotA}, {nullptr, "Tick", ticker}});
    const ScriptingGCHandle firstHandle = first[2].scriptTarget.handle;
    EXPECT_EQ(GetPendingPlayerLoop(), &first[0]);
    EXPECT_EQ(GetCurrentPlayerLoop(), defaultRoot) << "nothing changes before the pass";
    ::PlayerLoop();
    EXPECT_EQ(GetCurrentPlayerLoop(), &first[0]);
    EXPECT_EQ(GetPendingPlayerLoop(), nullptr);
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 1"}));

    PlayerLoopNodeArray& second = SupplyTree({{&s_PlayerLoopTestSlotB}});
    EXPECT_NE(&second, &first) << "written beside the current tree";
    EXPECT_FALSE(PlayerLoopTestHandleFreed(firstHandle));
    ::PlayerLoop();
    EXPECT_EQ(GetCurrentPlayerLoop(), &second[0]);
    EXPECT_TRUE(PlayerLoopTestHandleFreed(firstHandle)) << "the swap destroyed the previous tree";
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.capacity(), 0u);
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 1", "system 2"}));
}

TEST_F(PlayerLoop, ResettingTheRuntimeStateBringsBackTheDefaultTree)
{
    ::PlayerLoop();
    const PlayerLoopNode* defaultRoot = &GetDefaultPlayerLoop()[0];
    auto* ticker = static_cast<script::Ticker*>(ScriptingObjectNew(ScriptingClassOf<script::Ticker>()));
    SupplyTree({{nullptr, "Tick", ticker}});
    ::PlayerLoop();
    const ScriptingGCHandle currentHandle = GetCurrentPlayerLoop()[1].scriptTarget.handle;
    PlayerLoopNodeArray& pending = SupplyTree({{nullptr, "Tick", ticker}});
    const ScriptingGCHandle pendingHandle = pending[1].scriptTarget.handle;
    ASSERT_FALSE(PlayerLoopTestHandleFreed(currentHandle));
    ASSERT_FALSE(PlayerLoopTestHandleFreed(pendingHandle));

    GetGlobalCallbacks().resetRuntimeState.Invoke();
    EXPECT_TRUE(PlayerLoopTestHandleFreed(currentHandle) && PlayerLoopTestHandleFreed(pendingHandle)) << "both script trees at once";
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(GetPendingPlayerLoop(), defaultRoot);
    Slot(kPlayerLoopEarlyUpdateClearLines) = &PlayerLoopTestRecord<14>;
    ::PlayerLoop();
    EXPECT_EQ(GetCurrentPlayerLoop(), defaultRoot);
    EXPECT_EQ(Recorded("system 14"), 1);
}

TEST_F(PlayerLoop, ResettingDuringAPassKeepsTheWalkedTreeUntilTheNextPass)
{
    ::PlayerLoop();
    static PlayerLoopCallback s_Reset = [] { GetGlobalCallbacks().resetRuntimeState.Invoke(); };
    PlayerLoopNodeArray& tree = SupplyTree({{&s_Reset}, {&s_PlayerLoopTestSlotA}});
    ::PlayerLoop();
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 1"})) << "the walk finished its tree";
    EXPECT_EQ(tree.size(), 3u) << "still held while it was walked";
    ::PlayerLoop();
    EXPECT_TRUE(tree.empty()) << "released by the next pass";
    EXPECT_EQ(GetCurrentPlayerLoop(), &GetDefaultPlayerLoop()[0]);
}

TEST_F(PlayerLoop, TheFirstPassWalksTheDefaultTreeEvenWithATreePending)
{
    SupplyTree({{&s_PlayerLoopTestSlotA}});
    Slot(kPlayerLoopEarlyUpdateClearLines) = &PlayerLoopTestRecord<14>;
    ::PlayerLoop();
    EXPECT_EQ(GetCurrentPlayerLoop(), &GetDefaultPlayerLoop()[0]) << "building the default tree makes it current";
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 14"}));
}

TEST_F(PlayerLoop, CleanupReleasesEverythingAndTheNextPassBuildsAgain)
{
    ::PlayerLoop();
    SupplyTree({{&s_PlayerLoopTestSlotA}});
    CleanupPlayerLoop();
    EXPECT_TRUE(GetDefaultPlayerLoop().empty());
    EXPECT_EQ(GetCurrentPlayerLoop(), nullptr);
    EXPECT_EQ(GetPendingPlayerLoop(), nullptr);
    EXPECT_FALSE(GetGlobalCallbacks().resetRuntimeState.IsRegistered(&ResetScriptPlayerLoops));

    Slot(kPlayerLoopEarlyUpdateClearLines) = &PlayerLoopTestRecord<14>;
    ::PlayerLoop();
    ASSERT_EQ(GetDefaultPlayerLoop().size(), 120u);
    EXPECT_EQ(GetCurrentPlayerLoop(), &GetDefaultPlayerLoop()[0]);
    EXPECT_EQ(PlayerLoopTestEvents(), (std::vector<std::string>{"system 14"})) << "the default tree, not the dropped one";
    EXPECT_TRUE(GetGlobalCallbacks().resetRuntimeState.IsRegistered(&ResetScriptPlayerLoops));
    // Other modules register in the same list: count the player loop's entries.
    const CallbackArray<>& resets = GetGlobalCallbacks().resetRuntimeState;
    uint32_t playerLoopEntries = 0;
    for (uint32_t i = 0; i < resets.GetCount(); ++i)
        playerLoopEntries += resets.GetEntry(i).function == reinterpret_cast<CallbackArrayBase::GenericFunction>(&ResetScriptPlayerLoops);
    EXPECT_EQ(playerLoopEntries, 1u) << "registered once";
}

TEST_F(PlayerLoop, EachPassTakesThePlaySnapshot)
{
    SetIsPlayingThisFrame(false);
    static bool s_Seen;
    Slot(kPlayerLoopEarlyUpdateClearLines) = [] { s_Seen = IsPlayingThisFrame(); };
    ::PlayerLoop();
    EXPECT_TRUE(s_Seen) << "the player always plays";
}

TEST_F(PlayerLoop, APassAllocatesNothing)
{
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    for (PlayerLoopCallback& slot : table.systemCallbacks)
        slot = &PlayerLoopTestNothing;
    MakeTimeManager();
    ::PlayerLoop(); // builds the tree
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    for (int i = 0; i < 3; ++i)
        ::PlayerLoop();
    EXPECT_EQ(MemoryManager::GetCurrentThreadAllocationCount(), before);
}

TEST_F(PlayerLoop, CopiedNodesHoldTheirOwnHandle)
{
    auto* ticker = static_cast<script::Ticker*>(ScriptingObjectNew(ScriptingClassOf<script::Ticker>()));
    ScriptingGCHandle originalHandle;
    ScriptingGCHandle copyHandle;
    {
        PlayerLoopNode original;
        original.name = "system";
        original.scriptTarget.AcquireStrongCached(ticker);
        originalHandle = original.scriptTarget.handle;
        PlayerLoopNode copy(original);
        copyHandle = copy.scriptTarget.handle;
        EXPECT_NE(copyHandle, originalHandle);
        EXPECT_EQ(ScriptingGCHandleGetTarget(copyHandle), ticker);
        EXPECT_EQ(copy.scriptTarget.kind, kManagedObjectHandleStrongCached);
        EXPECT_EQ(copy.scriptTarget.object, ticker);
        EXPECT_EQ(copy.name, original.name);
        PlayerLoopNode moved(std::move(copy));
        EXPECT_FALSE(copy.scriptTarget.HasHandle()) << "a moved-from node holds nothing";
        EXPECT_EQ(moved.scriptTarget.handle, copyHandle);
    }
    EXPECT_TRUE(PlayerLoopTestHandleFreed(originalHandle) && PlayerLoopTestHandleFreed(copyHandle)) << "each handle once";
}

#undef PLAYER_LOOP_TEST_CORE_ASSEMBLY
#undef PLAYER_LOOP_TEST_PHASE_NAMESPACE
#undef PLAYER_LOOP_TEST_REGISTER_PHASE
#undef PLAYER_LOOP_TEST_REGISTER_SYSTEM
