#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <algorithm>

namespace
{
// Constant-initialised, so static initialisers of any translation unit may
// register before this file's own dynamic initialisation.
constinit InitCleanupNode* s_Head = nullptr;

// The registered nodes sorted by ascending order, in an array under `label`
// that the caller frees. Nodes of equal order keep their list order.
InitCleanupNode** CollectSortedNodes(MemLabelId label, size_t& count)
{
    count = 0;
    for (InitCleanupNode* n = s_Head; n != nullptr; n = n->next)
        ++count;
    if (count == 0)
        return nullptr;
    InitCleanupNode** nodes = static_cast<InitCleanupNode**>(
        NUVEX_MALLOC(label, count * sizeof(InitCleanupNode*)));
    if (nodes == nullptr)
    {
        count = 0;
        return nullptr;
    }
    size_t i = 0;
    for (InitCleanupNode* n = s_Head; n != nullptr; n = n->next)
        nodes[i++] = n;
    std::stable_sort(nodes, nodes + count,
                     [](const InitCleanupNode* a, const InitCleanupNode* b) { return a->order < b->order; });
    return nodes;
}
}

bool IsInitCleanupNodeRegistered(const InitCleanupNode* node)
{
    return node != nullptr && (node == s_Head || node->previous != nullptr);
}

void RegisterInitCleanupCallbacks(InitCleanupNode* node, InitCleanupFunction init, InitCleanupFunction cleanup,
                                  int32_t order, void* userData)
{
    if (node == nullptr)
        return;
    node->order = order;
    node->userData = userData;
    node->init = init;
    node->cleanup = cleanup;
    if (IsInitCleanupNodeRegistered(node))
        return;
    node->initialized = false;
    node->previous = nullptr;
    node->next = s_Head;
    if (s_Head != nullptr)
        s_Head->previous = node;
    s_Head = node;
}

void UnregisterInitCleanupCallbacks(InitCleanupNode* node)
{
    if (!IsInitCleanupNodeRegistered(node))
        return;
    if (node->previous != nullptr)
        node->previous->next = node->next;
    else
        s_Head = node->next;
    if (node->next != nullptr)
        node->next->previous = node->previous;
    node->next = nullptr;
    node->previous = nullptr;
}

void ExecuteInitializations()
{
    size_t count = 0;
    InitCleanupNode** nodes = CollectSortedNodes(kMemTempAlloc, count);
    for (size_t i = 0; i < count; ++i)
    {
        InitCleanupNode* node = nodes[i];
        if (node->initialized)
            continue;
        if (node->init != nullptr)
            node->init(node->userData);
        node->initialized = true;
    }
    NUVEX_FREE(kMemTempAlloc, nodes);
}

void ExecuteCleanups()
{
    size_t count = 0;
    InitCleanupNode** nodes = CollectSortedNodes(kMemManager, count);
    for (size_t i = count; i-- > 0;)
    {
        InitCleanupNode* node = nodes[i];
        if (!node->initialized)
            continue;
        if (node->cleanup != nullptr)
            node->cleanup(node->userData);
        node->initialized = false;
    }
    NUVEX_FREE(kMemManager, nodes);
}
