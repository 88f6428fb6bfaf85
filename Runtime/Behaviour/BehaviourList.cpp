#include "Runtime/Behaviour/BehaviourList.h"

void BehaviourListNode::RemoveFromList()
{
    if (prev == nullptr)
        return;
    prev->next = next;
    next->prev = prev;
    prev = nullptr;
    next = nullptr;
}

BehaviourList::BehaviourList()
{
    m_Root.prev = &m_Root;
    m_Root.next = &m_Root;
}

BehaviourList::~BehaviourList()
{
    clear();
}

size_t BehaviourList::size() const
{
    size_t count = 0;
    for (const BehaviourListLink* link = m_Root.next; link != &m_Root; link = link->next)
        ++count;
    return count;
}

void BehaviourList::push_back(BehaviourListNode& node)
{
    node.RemoveFromList();
    node.prev = m_Root.prev;
    node.next = &m_Root;
    m_Root.prev->next = &node;
    m_Root.prev = &node;
}

void BehaviourList::splice_back(BehaviourList& other)
{
    if (other.empty() || &other == this)
        return;
    BehaviourListLink* first = other.m_Root.next;
    BehaviourListLink* last = other.m_Root.prev;
    first->prev = m_Root.prev;
    m_Root.prev->next = first;
    last->next = &m_Root;
    m_Root.prev = last;
    other.m_Root.prev = &other.m_Root;
    other.m_Root.next = &other.m_Root;
}

void BehaviourList::clear()
{
    BehaviourListLink* link = m_Root.next;
    while (link != &m_Root)
    {
        BehaviourListLink* next = link->next;
        link->prev = nullptr;
        link->next = nullptr;
        link = next;
    }
    m_Root.prev = &m_Root;
    m_Root.next = &m_Root;
}

BehaviourList::SafeIterator::SafeIterator(BehaviourList& list) : m_List(list)
{
    m_Private.splice_back(list);
}

BehaviourList::SafeIterator::~SafeIterator()
{
    m_List.splice_back(m_Private);
}

bool BehaviourList::SafeIterator::Next()
{
    if (m_Private.empty())
    {
        m_Current = nullptr;
        return false;
    }
    BehaviourListNode& node = m_Private.front();
    m_List.push_back(node);
    m_Current = &node;
    return true;
}
