#pragma once
// AtomicStack: an intrusive last-in-first-out list safe from any number of
// threads. The head is a {node, version} pair replaced as one 128-bit unit;
// every change moves the version on, so a pop whose node was taken and pushed
// back in between fails its exchange and retries (no ABA).
//
// Nodes must stay readable while other threads may pop (recycle them, do not
// free them) and must not be in the stack twice.
struct AtomicNode;

class alignas(64) AtomicStack
{
public:
    AtomicStack();

    void Push(AtomicNode* node);
    // Pushes a chain first..last already linked through their next pointers;
    // first ends up on top.
    void PushAll(AtomicNode* first, AtomicNode* last);
    // The top node, or null when the stack is empty.
    AtomicNode* Pop();
    // Takes the whole list at once (top first, linked), or null when empty.
    AtomicNode* PopAll();
    bool IsEmpty() const;

private:
    // Low half: top node; high half: version.
    mutable unsigned __int128 m_Head;
};

// A stack in its own 64-byte block (label Thread), so the head shares its cache
// line with nothing else.
AtomicStack* CreateAtomicStack();
void DestroyAtomicStack(AtomicStack* stack);
