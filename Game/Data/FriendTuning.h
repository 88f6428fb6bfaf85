#pragma once
// FriendTuning: the friend feature's integer settings by index (value 4
// goes out with the name search, value 8 is the friend limit the friend
// entries' state compares their counts with). An index the table does not
// hold answers 0 and leaves a line in the game log. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class FriendTuning : public Singleton<FriendTuning>
{
public:
    static constexpr int32_t kSearchValueIndex = 4;
    static constexpr int32_t kFriendLimitIndex = 8;

    ScriptingListOf<int32_t>* m_Values;

    void Construct();

    // The value at the index; 0 (logged) outside the table.
    static int32_t Get(int32_t index);
    // Replaces the values (the table's rows in order); null empties them.
    void SetValues(ScriptingListOf<int32_t>* values);
    void Clear();
};
}  // namespace Game
