#pragma once
// Ordered start-up and shutdown of static objects. A module keeps a node in
// static storage and links it into the process-wide list from its static
// initialiser; engine start-up (ExecuteInitializations) calls every node's
// init function once in ascending order, engine shutdown (ExecuteCleanups)
// calls the cleanup functions in the opposite order. Because each node
// remembers whether it is initialised, the engine can be shut down and started
// again in the same process.
//
// Not synchronised: register, unregister, start up and shut down on the main
// thread (or from static initialisers and destructors).
#include <cstdint>

using InitCleanupFunction = void (*)(void* userData);

struct InitCleanupNode
{
    int32_t order = 0;              // lower runs earlier at start-up, later at shutdown
    void* userData = nullptr;
    InitCleanupFunction init = nullptr;     // may be null
    InitCleanupFunction cleanup = nullptr;  // may be null
    bool initialized = false;
    InitCleanupNode* next = nullptr;
    InitCleanupNode* previous = nullptr;
};

// Fills the node and links it at the front of the list. A node already in the
// list is only updated.
void RegisterInitCleanupCallbacks(InitCleanupNode* node, InitCleanupFunction init, InitCleanupFunction cleanup,
                                  int32_t order, void* userData);
// Unlinks the node; a node not in the list is left alone.
void UnregisterInitCleanupCallbacks(InitCleanupNode* node);
bool IsInitCleanupNodeRegistered(const InitCleanupNode* node);

// Calls, in ascending order, the init function of every registered node that
// is not initialised yet, and marks it initialised. A node registered while
// this runs is initialised at the next start-up.
void ExecuteInitializations();
// Calls, in descending order, the cleanup function of every initialised node
// and marks it not initialised.
void ExecuteCleanups();

// A node that registers itself when constructed and unregisters itself when
// destroyed: the usual form for a module's static object.
class StaticInitCleanup
{
public:
    StaticInitCleanup(InitCleanupFunction init, InitCleanupFunction cleanup, int32_t order, void* userData = nullptr)
    {
        RegisterInitCleanupCallbacks(&m_Node, init, cleanup, order, userData);
    }
    ~StaticInitCleanup() { UnregisterInitCleanupCallbacks(&m_Node); }
    StaticInitCleanup(const StaticInitCleanup&) = delete;
    StaticInitCleanup& operator=(const StaticInitCleanup&) = delete;

    bool IsInitialized() const { return m_Node.initialized; }

private:
    InitCleanupNode m_Node;
};
