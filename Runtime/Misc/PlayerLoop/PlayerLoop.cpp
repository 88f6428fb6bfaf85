#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include <utility>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
constexpr size_t kPlayerLoopDefaultNodeCount = 1 + kPlayerLoopPhaseCount + kPlayerLoopSystemCount;
static_assert(kPlayerLoopDefaultNodeCount == 120);

const char kPlayerLoopRecursionError[] =
    "An abnormal situation has occurred: the PlayerLoop internal function has been called recursively. Please "
    "contact Customer Support with a sample project so that we can reproduce the problem and troubleshoot it.";

struct PlayerLoopState
{
    PlayerLoopNodeArray defaultLoop{kMemDefault};
    PlayerLoopNodeArray scriptLoops[2] = {PlayerLoopNodeArray(kMemDefault), PlayerLoopNodeArray(kMemDefault)};
    int32_t scriptLoopWriteIndex = 0;
    PlayerLoopNode* pendingLoop = nullptr;
    PlayerLoopNode* currentLoop = nullptr;
    bool playerLoopRunning = false;
};

// The state is never destroyed at exit: CleanupPlayerLoop releases it at the
// end of the run, and a destructor running after the memory manager's own
// shutdown would free into allocators that are gone.
union PlayerLoopStateStorage
{
    PlayerLoopStateStorage() : state() {}
    ~PlayerLoopStateStorage() {}
    PlayerLoopState state;
};
PlayerLoopStateStorage s_PlayerLoopStorage;

PlayerLoopState& PlayerLoopModule()
{
    return s_PlayerLoopStorage.state;
}

// Destroys the nodes and frees the storage (size and capacity 0).
void ReleasePlayerLoopArray(PlayerLoopNodeArray& nodes)
{
    nodes.clear_dealloc();
}

bool PlayerLoopArrayHolds(const PlayerLoopNodeArray& nodes, const PlayerLoopNode* node)
{
    return node != nullptr && !nodes.empty() && node >= nodes.begin() && node < nodes.end();
}

// Clears the running flag on every way out of a pass, an exception included.
class PlayerLoopRunningScope
{
public:
    explicit PlayerLoopRunningScope(PlayerLoopState& state) : m_State(state) { m_State.playerLoopRunning = true; }
    ~PlayerLoopRunningScope() { m_State.playerLoopRunning = false; }
    PlayerLoopRunningScope(const PlayerLoopRunningScope&) = delete;
    PlayerLoopRunningScope& operator=(const PlayerLoopRunningScope&) = delete;

private:
    PlayerLoopState& m_State;
};

void InvokePlayerLoopScriptSystem(const PlayerLoopNode& node)
{
    ScriptingObjectPtr target = node.scriptTarget.GetTarget();
    ScriptMethodCall call;
    if (target != nullptr)
        call.InitWithObjectAndMethod(target, node.scriptMethod);
    else
        call.InitWithMethod(node.scriptMethod);
    // The call logs a thrown exception and returns; the walk goes on.
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

// A copied target gets its own handle, of the same kind.
ManagedObjectHandle CopyPlayerLoopScriptTarget(const ManagedObjectHandle& source)
{
    ManagedObjectHandle copy;
    copy.Acquire(source.HasHandle() ? source.GetTarget() : nullptr, source.kind);
    return copy;
}
} // namespace

PlayerLoopNode::PlayerLoopNode(const PlayerLoopNode& other)
    : name(other.name),
      numDescendants(other.numDescendants),
      type(other.type),
      scriptTarget(CopyPlayerLoopScriptTarget(other.scriptTarget)),
      scriptMethod(other.scriptMethod),
      updateFunction(other.updateFunction),
      loopCondition(other.loopCondition)
{
}

PlayerLoopNode& PlayerLoopNode::operator=(const PlayerLoopNode& other)
{
    if (this == &other)
        return *this;
    PlayerLoopNode copy(other);
    return *this = std::move(copy);
}

PlayerLoopNode::PlayerLoopNode(PlayerLoopNode&& other) noexcept
    : name(std::move(other.name)),
      numDescendants(other.numDescendants),
      type(other.type),
      scriptTarget(other.scriptTarget),
      scriptMethod(other.scriptMethod),
      updateFunction(other.updateFunction),
      loopCondition(other.loopCondition)
{
    other.scriptTarget = ManagedObjectHandle();
}

PlayerLoopNode& PlayerLoopNode::operator=(PlayerLoopNode&& other) noexcept
{
    if (this == &other)
        return *this;
    ReleaseScriptTarget();
    name = std::move(other.name);
    numDescendants = other.numDescendants;
    type = other.type;
    scriptTarget = other.scriptTarget;
    other.scriptTarget = ManagedObjectHandle();
    scriptMethod = other.scriptMethod;
    updateFunction = other.updateFunction;
    loopCondition = other.loopCondition;
    return *this;
}

PlayerLoopNode::~PlayerLoopNode()
{
    ReleaseScriptTarget();
}

void PlayerLoopNode::ReleaseScriptTarget()
{
    scriptTarget.Release();
}

void PlayerLoop()
{
    PlayerLoopState& state = PlayerLoopModule();
    if (state.playerLoopRunning)
    {
        ErrorString(kPlayerLoopRecursionError);
        return;
    }
    PlayerLoopRunningScope running(state);

    SetIsPlayingThisFrame(IsInPlayMode());

    if (state.pendingLoop != nullptr)
    {
        // The array released here held the tree that was current; the
        // pending tree lives in the other one (or in the default array).
        state.scriptLoopWriteIndex = 1 - state.scriptLoopWriteIndex;
        ReleasePlayerLoopArray(state.scriptLoops[state.scriptLoopWriteIndex]);
        state.currentLoop = state.pendingLoop;
        state.pendingLoop = nullptr;
    }

    if (state.defaultLoop.empty())
        InitDefaultPlayerLoop();

    if (state.currentLoop != nullptr)
        ExecutePlayerLoop(state.currentLoop);
}

void InitDefaultPlayerLoop()
{
    PlayerLoopState& state = PlayerLoopModule();
    ReleasePlayerLoopArray(state.defaultLoop);
    // Sized exactly once; nodes cannot be copied, so they are made in place.
    state.defaultLoop.reserve(kPlayerLoopDefaultNodeCount);
    for (size_t i = 0; i < kPlayerLoopDefaultNodeCount; ++i)
        state.defaultLoop.emplace_back();
    DefaultPlayerLoopBuild();
    state.currentLoop = state.defaultLoop.data();

    CallbackArray<>& reset = GetGlobalCallbacks().resetRuntimeState;
    if (!reset.IsRegistered(&ResetScriptPlayerLoops))
        reset.Register(&ResetScriptPlayerLoops);
}

void DefaultPlayerLoopBuild()
{
    PlayerLoopState& state = PlayerLoopModule();
    if (state.defaultLoop.size() != kPlayerLoopDefaultNodeCount)
        return;
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    FillPlayerLoopSystemTypes(table.systemTypes);

    PlayerLoopNode* nodes = state.defaultLoop.data();
    nodes[0].numDescendants = kPlayerLoopDefaultNodeCount - 1;
    size_t at = 1;
    for (int32_t phase = 0; phase < kPlayerLoopPhaseCount; ++phase)
    {
        PlayerLoopNode& phaseNode = nodes[at++];
        const int32_t first = GetPlayerLoopPhaseFirstSystem(phase);
        const int32_t count = GetPlayerLoopPhaseSystemCount(phase);
        phaseNode.type = GetPlayerLoopPhaseClass(phase);
        phaseNode.numDescendants = static_cast<uint64_t>(count);
        if (phase == kPlayerLoopPhaseFixedUpdate)
            phaseNode.loopCondition = &PlayerLoopStepFixedTime;
        for (int32_t system = first; system < first + count; ++system)
        {
            PlayerLoopNode& systemNode = nodes[at++];
            systemNode.type = table.systemTypes[system];
            systemNode.updateFunction = &table.systemCallbacks[system];
        }
    }
}

bool ExecutePlayerLoop(PlayerLoopNode* node)
{
    bool (*const condition)() = node->loopCondition;
    bool answer = true;
    for (;;)
    {
        if (condition != nullptr)
        {
            answer = condition();
            if (!answer)
                return false;
        }
        // The children are the next numDescendants nodes; a group child is
        // walked by the recursion and skipped here as a whole. The bounds are
        // read once per run: systems fill and clear slots, never nodes.
        PlayerLoopNode* child = node + 1;
        PlayerLoopNode* const end = child + node->numDescendants;
        while (child < end)
        {
            if (__builtin_expect(child->updateFunction != nullptr, 1))
            {
                if (const PlayerLoopCallback function = *child->updateFunction)
                    function();
                ++child;
            }
            else if (child->scriptMethod != nullptr)
            {
                InvokePlayerLoopScriptSystem(*child);
                ++child;
            }
            else
            {
                ExecutePlayerLoop(child);
                child += 1 + child->numDescendants;
            }
        }
        if (condition == nullptr)
            return answer;
    }
}

void ResetScriptPlayerLoops()
{
    PlayerLoopState& state = PlayerLoopModule();
    for (PlayerLoopNodeArray& scriptLoop : state.scriptLoops)
    {
        // The tree a running pass walks stays until the next pass, whose swap
        // releases it: it always sits in the array the swap releases.
        if (state.playerLoopRunning && PlayerLoopArrayHolds(scriptLoop, state.currentLoop))
            continue;
        ReleasePlayerLoopArray(scriptLoop);
    }
    state.pendingLoop = state.defaultLoop.empty() ? nullptr : state.defaultLoop.data();
}

void CleanupPlayerLoop()
{
    PlayerLoopState& state = PlayerLoopModule();
    ReleasePlayerLoopArray(state.defaultLoop);
    state.currentLoop = nullptr;
    state.pendingLoop = nullptr;
    ReleasePlayerLoopArray(state.scriptLoops[0]);
    ReleasePlayerLoopArray(state.scriptLoops[1]);
    state.scriptLoopWriteIndex = 0;
    GetGlobalCallbacks().resetRuntimeState.Unregister(&ResetScriptPlayerLoops);
}

PlayerLoopNodeArray& BeginScriptPlayerLoop(size_t nodeCount)
{
    PlayerLoopState& state = PlayerLoopModule();
    PlayerLoopNodeArray& nodes = state.scriptLoops[state.scriptLoopWriteIndex];
    if (state.pendingLoop != nullptr && PlayerLoopArrayHolds(nodes, state.pendingLoop))
        state.pendingLoop = nullptr;
    ReleasePlayerLoopArray(nodes);
    nodes.reserve(nodeCount);
    for (size_t i = 0; i < nodeCount; ++i)
        nodes.emplace_back();
    return nodes;
}

void CommitScriptPlayerLoop()
{
    PlayerLoopState& state = PlayerLoopModule();
    PlayerLoopNodeArray& nodes = state.scriptLoops[state.scriptLoopWriteIndex];
    state.pendingLoop = nodes.empty() ? nullptr : nodes.data();
}

const PlayerLoopNodeArray& GetDefaultPlayerLoop()
{
    return PlayerLoopModule().defaultLoop;
}

const PlayerLoopNode* GetCurrentPlayerLoop()
{
    return PlayerLoopModule().currentLoop;
}

const PlayerLoopNode* GetPendingPlayerLoop()
{
    return PlayerLoopModule().pendingLoop;
}

bool IsPlayerLoopRunning()
{
    return PlayerLoopModule().playerLoopRunning;
}

bool PlayerLoopStepFixedTime()
{
    TimeManager* timeManager = GetTimeManager();
    return timeManager != nullptr && timeManager->StepFixedTime();
}
