#pragma once
// Phase managers: each keeps the behaviours that joined it in lists keyed by
// execution order and, once per pass, calls one hook on each of them, lowest
// order first and, within one order, in the order they joined.
//
// Behaviours may be added, removed, enabled, disabled and destroyed from
// inside the hooks of a running pass:
// - a behaviour added (or re-added) goes to its order's pending list and is
//   first called in the manager's next pass; re-adding a live behaviour moves
//   it to the end of its order;
// - a behaviour removed before its turn is not called;
// - every behaviour that was neither removed nor re-added ends the pass where
//   it started.
// A pass allocates nothing; only the first use of an execution order does.
// Main thread only; nothing is locked.
#include <cstdint>
#include "Runtime/Behaviour/BehaviourList.h"
#include "Runtime/Utilities/DynamicArray.h"

class Behaviour;

class BaseBehaviourManager
{
public:
    BaseBehaviourManager();
    // Unlinks every node still in the manager's lists before freeing them,
    // so a behaviour that outlives its manager holds no link to freed memory.
    virtual ~BaseBehaviourManager();
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;

    // One pass over the live behaviours.
    virtual void Update() = 0;

    // Queues the node on the pending list of `executionOrder` (unlinking it
    // from any list first); it joins the live list at the next pass. The
    // first use of an order creates its two lists; if that allocation fails
    // the node is left where it was.
    void AddBehaviour(BehaviourListNode& node, int32_t executionOrder);
    // Unlinks the node from whichever list holds it (live, pending, or a
    // running pass's private list); a node in no list is left alone. Needs no
    // manager: a behaviour can always leave, even after its manager is gone.
    static void RemoveBehaviour(BehaviourListNode& node);
    // For every execution order, moves the pending list to the end of the
    // live list, in order.
    void IntegrateLists();

    // Inspection: the number of execution orders in use and the live and
    // pending node counts of one order (0 for an order never used).
    size_t GetExecutionOrderCount() const { return m_Lists.size(); }
    size_t GetLiveCount(int32_t executionOrder) const;
    size_t GetPendingCount(int32_t executionOrder) const;

protected:
    using BehaviourHook = void (*)(Behaviour& behaviour);
    // The pass every manager runs, with its own hook: integrate the pending
    // lists, then walk each order's live list with a safe iterator, orders
    // ascending. An order created during the pass is reached if it sorts
    // after the current one, with an empty live list.
    void CommonUpdate(BehaviourHook hook);

private:
    struct OrderLists
    {
        int32_t executionOrder;
        BehaviourList* live;
        BehaviourList* pending;
    };
    // The first entry whose order is not below `executionOrder`.
    size_t LowerBound(int32_t executionOrder) const;
    const OrderLists* Find(int32_t executionOrder) const;

    // Sorted by order; an entry and its lists stay until the manager dies.
    dynamic_array<OrderLists> m_Lists;
};

// Calls Behaviour::Update on each of its behaviours.
class BehaviourManager final : public BaseBehaviourManager
{
public:
    void Update() override;
};

// Calls Behaviour::FixedUpdate on each of its behaviours.
class FixedBehaviourManager final : public BaseBehaviourManager
{
public:
    void Update() override;
};

// Calls Behaviour::LateUpdate on each of its behaviours.
class LateBehaviourManager final : public BaseBehaviourManager
{
public:
    void Update() override;
};

// The process-wide managers: created by the Behaviour class's start-up
// callback and deleted by its shutdown callback (Behaviour.h); null outside
// that span.
BehaviourManager* GetBehaviourManager();
FixedBehaviourManager* GetFixedBehaviourManager();
LateBehaviourManager* GetLateBehaviourManager();

// Used by the Behaviour class's callbacks: creates the managers that do not
// exist yet, and deletes them in the order per-frame, fixed, late.
void CreateBehaviourManagers();
void DestroyBehaviourManagers();
