#pragma once
// TaggedHead: a list head paired with a tag, {list pointer, tag}, read and
// replaced as one 128-bit unit. The job system keeps a version number in the
// tag that moves forward with every change of its list, so a thread can attach
// nodes only while the version it expects still holds: once the list has been
// taken (and the tag moved on), a late push fails instead of attaching itself
// to a list nobody will look at again.
//
// Every operation is safe from any number of threads and is a full barrier,
// except LoadTag, an acquire read of the tag alone.
#include <cstdint>

struct AtomicNode;

class alignas(16) TaggedHead
{
public:
    // {null, 0}.
    void Clear();

    uint64_t LoadTag();
    AtomicNode* LoadList();
    // Both halves as they were at one instant.
    void Load(AtomicNode** list, uint64_t* tag);
    void Store(AtomicNode* list, uint64_t tag);

    // Links the chain first..last in front of the current list, as long as the
    // tag equals `expectedTag`; answers false (and changes nothing) as soon as
    // it differs. The tag itself is left as it is.
    bool PushIfTag(AtomicNode* first, AtomicNode* last, uint64_t expectedTag);
    // Takes the list and sets {null, newTag} in one step; answers the list.
    AtomicNode* ExchangeListForTag(uint64_t newTag);
    // When the word still equals {list, tag}, replaces it by {null, tag + 1}
    // and answers `list`; otherwise answers null and changes nothing.
    AtomicNode* TakeIfUnchanged(AtomicNode* list, uint64_t tag);

private:
    // Low half: list pointer; high half: tag.
    unsigned __int128 m_Word = 0;
};
