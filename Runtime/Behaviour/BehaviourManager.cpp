#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Behaviour/Behaviour.h"

namespace
{
BehaviourManager* s_BehaviourManager = nullptr;
FixedBehaviourManager* s_FixedBehaviourManager = nullptr;
LateBehaviourManager* s_LateBehaviourManager = nullptr;

template<typename T>
void DeleteManager(T*& manager)
{
    NUVEX_DELETE(manager, kMemBaseObject);
    manager = nullptr;
}
} // namespace

BaseBehaviourManager::BaseBehaviourManager() : m_Lists(kMemBaseObject)
{
}

BaseBehaviourManager::~BaseBehaviourManager()
{
    // The lists' destructors unlink the nodes still in them.
    for (OrderLists& entry : m_Lists)
    {
        NUVEX_DELETE(entry.live, kMemBaseObject);
        NUVEX_DELETE(entry.pending, kMemBaseObject);
    }
}

size_t BaseBehaviourManager::LowerBound(int32_t executionOrder) const
{
    size_t low = 0;
    size_t high = m_Lists.size();
    while (low < high)
    {
        const size_t mid = low + (high - low) / 2;
        if (m_Lists[mid].executionOrder < executionOrder)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

const BaseBehaviourManager::OrderLists* BaseBehaviourManager::Find(int32_t executionOrder) const
{
    const size_t at = LowerBound(executionOrder);
    if (at < m_Lists.size() && m_Lists[at].executionOrder == executionOrder)
        return &m_Lists[at];
    return nullptr;
}

void BaseBehaviourManager::AddBehaviour(BehaviourListNode& node, int32_t executionOrder)
{
    const size_t at = LowerBound(executionOrder);
    if (at == m_Lists.size() || m_Lists[at].executionOrder != executionOrder)
    {
        BehaviourList* live = NUVEX_NEW(BehaviourList, kMemBaseObject)();
        BehaviourList* pending = NUVEX_NEW(BehaviourList, kMemBaseObject)();
        if (live == nullptr || pending == nullptr)
        {
            NUVEX_DELETE(live, kMemBaseObject);
            NUVEX_DELETE(pending, kMemBaseObject);
            return;
        }
        m_Lists.insert(m_Lists.begin() + at, OrderLists{executionOrder, live, pending});
    }
    m_Lists[at].pending->push_back(node);
}

void BaseBehaviourManager::RemoveBehaviour(BehaviourListNode& node)
{
    node.RemoveFromList();
}

void BaseBehaviourManager::IntegrateLists()
{
    for (OrderLists& entry : m_Lists)
        entry.live->splice_back(*entry.pending);
}

size_t BaseBehaviourManager::GetLiveCount(int32_t executionOrder) const
{
    const OrderLists* entry = Find(executionOrder);
    return entry != nullptr ? entry->live->size() : 0;
}

size_t BaseBehaviourManager::GetPendingCount(int32_t executionOrder) const
{
    const OrderLists* entry = Find(executionOrder);
    return entry != nullptr ? entry->pending->size() : 0;
}

void BaseBehaviourManager::CommonUpdate(BehaviourHook hook)
{
    IntegrateLists();
    // Hooks may create new orders, which moves the entries of m_Lists (the
    // lists themselves stay put): after each order, continue from the first
    // order above it rather than from a stored position.
    size_t at = 0;
    while (at < m_Lists.size())
    {
        const int32_t executionOrder = m_Lists[at].executionOrder;
        {
            BehaviourList::SafeIterator iterator(*m_Lists[at].live);
            while (iterator.Next())
            {
                if (Behaviour* behaviour = iterator.Current().data)
                    hook(*behaviour);
            }
        }
        if (executionOrder == INT32_MAX)
            break;
        at = LowerBound(executionOrder + 1);
    }
}

void BehaviourManager::Update()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.Update(); });
}

void FixedBehaviourManager::Update()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void LateBehaviourManager::Update()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

BehaviourManager* GetBehaviourManager()
{
    return s_BehaviourManager;
}

FixedBehaviourManager* GetFixedBehaviourManager()
{
    return s_FixedBehaviourManager;
}

LateBehaviourManager* GetLateBehaviourManager()
{
    return s_LateBehaviourManager;
}

void CreateBehaviourManagers()
{
    if (s_BehaviourManager == nullptr)
        s_BehaviourManager = NUVEX_NEW(BehaviourManager, kMemBaseObject)();
    if (s_FixedBehaviourManager == nullptr)
        s_FixedBehaviourManager = NUVEX_NEW(FixedBehaviourManager, kMemBaseObject)();
    if (s_LateBehaviourManager == nullptr)
        s_LateBehaviourManager = NUVEX_NEW(LateBehaviourManager, kMemBaseObject)();
}

void DestroyBehaviourManagers()
{
    DeleteManager(s_BehaviourManager);
    DeleteManager(s_FixedBehaviourManager);
    DeleteManager(s_LateBehaviourManager);
}
