#pragma once
// The intrusive lists that hold behaviours in their managers. A behaviour
// embeds one node per manager it can join, so joining and leaving cost no
// allocation; a list is circular around a root link that carries no data.
//
// Lists and nodes are main-thread only. A node unlinks itself when it is
// destroyed, and a list unlinks its nodes when it is destroyed, so neither
// can be left pointing at freed memory.
#include <cstddef>

class Behaviour;

// The two links every list member and every list root have.
struct BehaviourListLink
{
    BehaviourListLink* prev = nullptr;
    BehaviourListLink* next = nullptr;
};

// A member of at most one list at a time. It is in a list exactly when `prev`
// is non-null; unlinking clears both links. `data` is the owning behaviour,
// set once when the behaviour is constructed.
struct BehaviourListNode : BehaviourListLink
{
    explicit BehaviourListNode(Behaviour* owner = nullptr) : data(owner) {}
    ~BehaviourListNode() { RemoveFromList(); }
    BehaviourListNode(const BehaviourListNode&) = delete;
    BehaviourListNode& operator=(const BehaviourListNode&) = delete;

    bool IsInList() const { return prev != nullptr; }
    // Unlinks the node from whatever list holds it; nothing when it is in none.
    void RemoveFromList();

    Behaviour* data;
};

class BehaviourList
{
public:
    class Iterator
    {
    public:
        explicit Iterator(BehaviourListLink* link) : m_Link(link) {}
        BehaviourListNode& operator*() const { return *static_cast<BehaviourListNode*>(m_Link); }
        Iterator& operator++()
        {
            m_Link = m_Link->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_Link == other.m_Link; }

    private:
        BehaviourListLink* m_Link;
    };

    class SafeIterator;

    BehaviourList();
    // Unlinks the nodes still in the list.
    ~BehaviourList();
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    bool empty() const { return m_Root.next == &m_Root; }
    // Counts the nodes (walks the list).
    size_t size() const;
    // The first node; the list must not be empty.
    BehaviourListNode& front() const { return *static_cast<BehaviourListNode*>(m_Root.next); }
    Iterator begin() { return Iterator(m_Root.next); }
    Iterator end() { return Iterator(&m_Root); }

    // Appends the node before the root, unlinking it from any list first.
    void push_back(BehaviourListNode& node);
    // Moves every node of `other` to the end of this list, in order, and
    // leaves `other` empty.
    void splice_back(BehaviourList& other);
    // Unlinks every node.
    void clear();

private:
    BehaviourListLink m_Root;
};

// Walks a list while the walk itself mutates it. Construction moves every
// node of the list into the iterator's private list, which lives wherever
// the iterator lives (a pass's own stack frame: no allocation). Each Next
// moves the first private node back to the end of the list and makes it
// current. A node unlinked meanwhile (removed, or re-added elsewhere) is
// simply never reached; nodes added to the list itself during the walk
// are not visited. After a complete walk every node that stayed is back
// in its former order. An iterator destroyed early puts the nodes it did
// not reach back at the end of the list, still in order.
class BehaviourList::SafeIterator
{
public:
    explicit SafeIterator(BehaviourList& list);
    ~SafeIterator();
    SafeIterator(const SafeIterator&) = delete;
    SafeIterator& operator=(const SafeIterator&) = delete;

    // False when no node is left.
    bool Next();
    // The node Next made current; it may have been unlinked since.
    BehaviourListNode& Current() const { return *m_Current; }

private:
    BehaviourList& m_List;
    BehaviourList m_Private;
    BehaviourListNode* m_Current = nullptr;
};
