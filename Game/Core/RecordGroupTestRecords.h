#pragma once
// A record type for the tests of the record group and the utilities:
// a key and a rank; groups sort by rank. Registered in RecordGroupTests.cpp.
#include "Game/Core/RecordGroup.h"

namespace RecordGroupTest
{
class Fixture : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Rank;

    int32_t get_Key() { return m_Key; }
    static int32_t CompareGroupEntries(Game::RecordGroupEntry<Fixture>* a, Game::RecordGroupEntry<Fixture>* b)
    {
        return a->item->m_Rank - b->item->m_Rank;
    }
};

inline Fixture* MakeFixture(int32_t key, int32_t rank = 0)
{
    Fixture* record = ScriptNew<Fixture>();
    record->m_Key = key;
    record->m_Rank = rank;
    return record;
}
}  // namespace RecordGroupTest
