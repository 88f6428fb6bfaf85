#pragma once
// Mode5Hub: the state of the game's mode-5 feature as the 84xx replies
// leave it, in its least form: two values, the entries (one of them
// current, with its level block, two kind pairs and a counter pair), the
// marks, the user slots by key, the two progress parts with their reward
// records, and the slot of the feature's match description. The records the
// replies hand out (users, rewards, the match set-up) are here too. Main
// thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/IntPair.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;
class ItemEntry;

// A user of a mode-5 list, as the replies carry it.
class Mode5User : public ScriptingObject
{
public:
    int32_t m_UserId;
    int64_t m_Value64;
    int32_t m_ValueA;
    int32_t m_SlotNumber;
    int32_t m_ValueC;
    ScriptingStringPtr m_Name;
};

// A user slot: user id 0 and no name for an empty one.
class Mode5Slot : public ScriptingObject
{
public:
    int32_t m_UserId;
    ScriptingStringPtr m_Name;
    int32_t m_SlotNumber;
};

class Mode5RewardLine : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Count;
    int32_t m_Value;
};

// The reward record of 8423 and 8429: one cell per line received, absent
// for a line whose count is 0 or less; Total sums every line's value.
class Mode5RewardReply : public ScriptingObject
{
public:
    ScriptingArrayOf<Mode5RewardLine*>* m_Lines;
    ItemEntry* m_Reward;
    int32_t m_Total;
    int32_t m_ValueA;
    int32_t m_ValueB;
    bool m_Flag;
};

// The set-up of a mode-5 match (8435): two values and the users; Finish
// closes it once the users are in.
class Mode5MatchReply : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;
    ScriptingListOf<Mode5User*>* m_Users;
    bool m_Finished;

    void Construct();
    void Finish() { m_Finished = true; }
};

// A value and the value the level table gives for the entry's level.
class Mode5Pair : public ScriptingObject
{
public:
    int32_t m_Value;
    int32_t m_TableValue;
};

class Mode5Entry : public ScriptingObject
{
public:
    int32_t m_Id;
    // The level block: the level, the table's value for (level, 2) and a
    // timer (null: none).
    int32_t m_Level;
    int32_t m_LevelValue;
    ExpireTimer* m_LevelTimer;
    Mode5Pair* m_Kind1;
    Mode5Pair* m_Kind2;
    IntPair m_Counter;

    void Construct();
};

class Mode5Entries : public ScriptingObject
{
public:
    ScriptingListOf<Mode5Entry*>* m_Items;
    Mode5Entry* m_Current;  // null until an id the store holds is selected

    void Construct();
    // Appends an entry of the id and answers it.
    Mode5Entry* Add(int32_t id);
    // The entry of the id becomes current; none is current when no entry
    // has the id (so the replies' writes to the current entry are skipped).
    void SelectCurrent(int32_t id);
    Mode5Entry* get_Current() { return m_Current; }
};

class Mode5Mark : public ScriptingObject
{
public:
    int32_t m_Id;
    bool m_Flag;
};

class Mode5Marks : public ScriptingObject
{
public:
    ScriptingListOf<Mode5Mark*>* m_Items;

    void Construct();
    Mode5Mark* Add(int32_t id, bool flag);
    // The flag of the mark of that id; nothing for an id without a mark.
    void Set(int32_t id, bool flag);
    Mode5Mark* Find(int32_t id);
};

// The user slots, one list per key.
class Mode5Slots : public ScriptingObject
{
public:
    ScriptingDictionaryOf<int32_t, ScriptingListOf<Mode5Slot*>*>* m_ByKey;

    void Construct();
    void Clear();
    void Add(int32_t key, Mode5Slot* slot);
    // The key's list; null when the key has none.
    ScriptingListOf<Mode5Slot*>* Get(int32_t key);
    // Every list by slot number.
    void SortAll();
};

class Mode5ProgressPart : public ScriptingObject
{
public:
    Mode5RewardReply* m_Reward;
    int32_t m_Shown;
    int32_t m_ShownCopy;

    // Keeps the shown value in both of its places.
    void SetShown(int32_t value)
    {
        m_Shown = value;
        m_ShownCopy = value;
    }
};

class Mode5Progress : public ScriptingObject
{
public:
    Mode5ProgressPart* m_PartA;
    Mode5ProgressPart* m_PartB;

    void Construct();
};

class Mode5Hub : public Singleton<Mode5Hub>
{
public:
    static constexpr int32_t kMode = 5;
    // The slots of a list, filled up to this many with empty ones.
    static constexpr int32_t kSlotsPerList = 5;

    int32_t m_ValueA;
    int32_t m_ValueB;
    Mode5Entries* m_Entries;
    Mode5Marks* m_Marks;
    Mode5Slots* m_Slots;
    Mode5Progress* m_Progress;
    // The feature's match description (a MatchInfo of mode 5): the match
    // library, above this one, makes it when a mode-5 match is set up.
    ScriptingObject* m_MatchInfo;

    void Construct();
};
}  // namespace Game
