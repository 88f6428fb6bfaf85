#include "Runtime/Threads/TaggedHead.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/DoubleWordAtomic.h"

static_assert(sizeof(TaggedHead) == 16, "a tagged head is one 128-bit word");

namespace
{
inline AtomicNode* ListOf(DoubleWord word) { return reinterpret_cast<AtomicNode*>(LowHalf(word)); }
inline uint64_t TagOf(DoubleWord word) { return HighHalf(word); }
inline DoubleWord MakeWord(AtomicNode* list, uint64_t tag)
{
    return MakeDoubleWord(reinterpret_cast<uintptr_t>(list), tag);
}
}

void TaggedHead::Clear()
{
    Store(nullptr, 0);
}

uint64_t TaggedHead::LoadTag()
{
    // The tag alone needs no compare-and-swap: a plain read of its half.
    return LoadHighHalf(&m_Word);
}

AtomicNode* TaggedHead::LoadList()
{
    return ListOf(LoadDoubleWord(&m_Word));
}

void TaggedHead::Load(AtomicNode** list, uint64_t* tag)
{
    DoubleWord word = LoadDoubleWord(&m_Word);
    *list = ListOf(word);
    *tag = TagOf(word);
}

void TaggedHead::Store(AtomicNode* list, uint64_t tag)
{
    ExchangeDoubleWord(&m_Word, MakeWord(list, tag));
}

bool TaggedHead::PushIfTag(AtomicNode* first, AtomicNode* last, uint64_t expectedTag)
{
    // A torn first guess: a tag that differs did differ when its half was
    // read (tags only move on), and a wrong list makes the swap fail.
    DoubleWord seen = LoadDoubleWordTorn(&m_Word);
    for (;;)
    {
        if (TagOf(seen) != expectedTag)
            return false;
        last->SetNext(ListOf(seen));
        DoubleWord before = CompareExchangeDoubleWord(&m_Word, seen, MakeWord(first, expectedTag));
        if (before == seen)
            return true;
        seen = before;
    }
}

AtomicNode* TaggedHead::ExchangeListForTag(uint64_t newTag)
{
    return ListOf(ExchangeDoubleWord(&m_Word, MakeWord(nullptr, newTag)));
}

AtomicNode* TaggedHead::TakeIfUnchanged(AtomicNode* list, uint64_t tag)
{
    DoubleWord expected = MakeWord(list, tag);
    DoubleWord before = CompareExchangeDoubleWord(&m_Word, expected, MakeWord(nullptr, tag + 1));
    return before == expected ? list : nullptr;
}
