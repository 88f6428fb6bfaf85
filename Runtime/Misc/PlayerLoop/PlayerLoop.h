#pragma once
// The engine's frame. One PlayerLoop call runs one frame by walking a tree of
// update systems: a root, the seven phases ("Initialization", "EarlyUpdate",
// "FixedUpdate", "PreUpdate", "Update", "PreLateUpdate", "PostLateUpdate")
// and the 112 default systems beneath them (PlayerLoopCallbacks.h). A system
// calls the native function in its slot of the callback table, or invokes a
// script method. The FixedUpdate phase repeats while the time manager says a
// fixed step is due. A tree supplied from script takes the place of the
// current one at the start of the next pass.
//
// The tree is one array in pre-order (a node is followed by its whole
// subtree); group boundaries come from the stored descendant counts, so a
// pass allocates nothing.
//
// Main thread only; nothing here is locked.
#include <cstddef>
#include <cstdint>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Utilities/CoreString.h"

struct ScriptingMethod;
template<typename T, size_t Align>
class dynamic_array;

// One node of the tree. A node with an update function is a native system;
// else one with a script method is a script system; any other node is a
// group whose children follow it. A node owns its script handle: a copy takes
// a handle of its own on the same target, and destroying a node releases it.
struct PlayerLoopNode
{
    PlayerLoopNode() = default;
    PlayerLoopNode(const PlayerLoopNode& other);
    PlayerLoopNode(PlayerLoopNode&& other) noexcept;
    PlayerLoopNode& operator=(const PlayerLoopNode& other);
    PlayerLoopNode& operator=(PlayerLoopNode&& other) noexcept;
    ~PlayerLoopNode();

    // Frees the script handle (when there is one) and empties it.
    void ReleaseScriptTarget();

    // Empty in the default tree.
    core::string name;
    // Every node below this one, at any depth; 0 for a leaf.
    uint64_t numDescendants = 0;
    // The script type of the system or phase; the walk does not read it.
    ScriptingClass* type = nullptr;
    // The target of a script system: kind 2 keeps the object itself, else
    // the handle (-1 for none) names it.
    ManagedObjectHandle scriptTarget;
    ScriptingMethod* scriptMethod = nullptr;
    // The callback slot (not the function): read at every visit, so a module
    // may fill or clear it after the tree is built.
    PlayerLoopCallback* updateFunction = nullptr;
    // Asked before the children run and again after each run: they run while
    // it answers true. Null: once.
    bool (*loopCondition)() = nullptr;
};

using PlayerLoopNodeArray = dynamic_array<PlayerLoopNode, alignof(PlayerLoopNode)>;

// Runs one frame: the play snapshot, the swap of a pending tree, the build of
// the default tree when there is none, then the walk of the current tree. A
// call while a pass runs reports "An abnormal situation has occurred: the
// PlayerLoop internal function has been called recursively. ..." and returns
// at once.
void PlayerLoop();

// Builds the default tree (120 nodes), makes it current and subscribes
// ResetScriptPlayerLoops to GlobalCallbacks::resetRuntimeState.
void InitDefaultPlayerLoop();
// Fills the default tree's 120 nodes (it must hold them already): the system
// types from the core script class table, the phases with their types and
// system counts, each system's slot, and StepFixedTime as the FixedUpdate
// phase's condition.
void DefaultPlayerLoopBuild();
// Walks one node's children (see the node). Answers the condition's last
// answer, true for a node without one; callers ignore it.
bool ExecutePlayerLoop(PlayerLoopNode* node);
// Releases both script trees and makes the default tree current at the
// next pass. Called during a pass, the tree being walked is released by that
// next pass rather than under the walk.
void ResetScriptPlayerLoops();
// Releases all loop state (end of the run; not during a pass). A later
// PlayerLoop builds the default tree again.
void CleanupPlayerLoop();

// Supplying a tree: BeginScriptPlayerLoop empties the script array that is
// not current and answers it sized to `nodeCount` default nodes for the
// caller to fill; CommitScriptPlayerLoop makes its first node the tree of the
// next pass. The swap at that pass releases the tree that was current. The
// first pass of a run (or the first after CleanupPlayerLoop) builds the
// default tree after the swap, which makes the default tree current.
PlayerLoopNodeArray& BeginScriptPlayerLoop(size_t nodeCount);
void CommitScriptPlayerLoop();

// What a pass walks and what it would build: read-only views for tests and
// diagnostics. The default tree is empty before the first pass.
const PlayerLoopNodeArray& GetDefaultPlayerLoop();
const PlayerLoopNode* GetCurrentPlayerLoop();
const PlayerLoopNode* GetPendingPlayerLoop();
bool IsPlayerLoopRunning();

// The FixedUpdate phase's condition: StepFixedTime of the time manager
// (false without one).
bool PlayerLoopStepFixedTime();
