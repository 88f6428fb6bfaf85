#include "Game/Data/Hub/Mode5Hub.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/ItemEntry.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void Mode5MatchReply::Construct()
{
    ScriptingObject::Construct();
    m_Users = ScriptListNew<Mode5User*>(0);
}

void Mode5Entry::Construct()
{
    ScriptingObject::Construct();
    m_Kind1 = ScriptNew<Mode5Pair>();
    m_Kind2 = ScriptNew<Mode5Pair>();
}

void Mode5Entries::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<Mode5Entry*>(0);
}

Mode5Entry* Mode5Entries::Add(int32_t id)
{
    Mode5Entry* entry = ScriptNew<Mode5Entry>();
    entry->m_Id = id;
    ScriptListAdd(m_Items, entry);
    return entry;
}

void Mode5Entries::SelectCurrent(int32_t id)
{
    m_Current = nullptr;
    for (int32_t i = 0; i < m_Items->m_Size && m_Current == nullptr; ++i)
        if (Mode5Entry* entry = ScriptListGet(m_Items, i); entry->m_Id == id)
            m_Current = entry;
}

void Mode5Marks::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<Mode5Mark*>(0);
}

Mode5Mark* Mode5Marks::Add(int32_t id, bool flag)
{
    Mode5Mark* mark = ScriptNew<Mode5Mark>();
    mark->m_Id = id;
    mark->m_Flag = flag;
    ScriptListAdd(m_Items, mark);
    return mark;
}

Mode5Mark* Mode5Marks::Find(int32_t id)
{
    for (int32_t i = 0; i < m_Items->m_Size; ++i)
        if (Mode5Mark* mark = ScriptListGet(m_Items, i); mark->m_Id == id)
            return mark;
    return nullptr;
}

void Mode5Marks::Set(int32_t id, bool flag)
{
    if (Mode5Mark* mark = Find(id))
        mark->m_Flag = flag;
}

void Mode5Slots::Construct()
{
    ScriptingObject::Construct();
    m_ByKey = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingListOf<Mode5Slot*>*>>();
    m_ByKey->Construct(0, nullptr);
}

void Mode5Slots::Clear()
{
    m_ByKey->Clear();
}

void Mode5Slots::Add(int32_t key, Mode5Slot* slot)
{
    ScriptingListOf<Mode5Slot*>* list = Get(key);
    if (list == nullptr)
    {
        list = ScriptListNew<Mode5Slot*>(Mode5Hub::kSlotsPerList);
        m_ByKey->Set(key, list);
    }
    ScriptListAdd(list, slot);
}

ScriptingListOf<Mode5Slot*>* Mode5Slots::Get(int32_t key)
{
    ScriptingListOf<Mode5Slot*>* list = nullptr;
    return m_ByKey->TryGetValue(key, list) ? list : nullptr;
}

void Mode5Slots::SortAll()
{
    m_ByKey->ForEach([](int32_t, ScriptingListOf<Mode5Slot*>* list) {
        ScriptListSort(list, [](Mode5Slot* a, Mode5Slot* b) { return a->m_SlotNumber < b->m_SlotNumber ? -1 : a->m_SlotNumber > b->m_SlotNumber ? 1 : 0; });
    });
}

void Mode5Progress::Construct()
{
    ScriptingObject::Construct();
    m_PartA = ScriptNew<Mode5ProgressPart>();
    m_PartB = ScriptNew<Mode5ProgressPart>();
}

void Mode5Hub::Construct()
{
    Singleton<Mode5Hub>::Construct();
    m_Entries = ScriptNew<Mode5Entries>();
    m_Marks = ScriptNew<Mode5Marks>();
    m_Slots = ScriptNew<Mode5Slots>();
    m_Progress = ScriptNew<Mode5Progress>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Mode5User, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5User");
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_UserId);
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_Value64);
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_SlotNumber);
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::Mode5User, m_Name);
NUVEX_SCRIPT_LIST(Game::Mode5User*);
NUVEX_SCRIPT_CLASS(Game::Mode5Slot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Slot");
NUVEX_SCRIPT_FIELD(Game::Mode5Slot, m_UserId);
NUVEX_SCRIPT_FIELD(Game::Mode5Slot, m_Name);
NUVEX_SCRIPT_FIELD(Game::Mode5Slot, m_SlotNumber);
NUVEX_SCRIPT_LIST(Game::Mode5Slot*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::Mode5Slot*>*);
NUVEX_SCRIPT_CLASS(Game::Mode5RewardLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5RewardLine");
NUVEX_SCRIPT_FIELD(Game::Mode5RewardLine, m_Id);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardLine, m_Count);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardLine, m_Value);
NUVEX_SCRIPT_CLASS(Game::Mode5RewardReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5RewardReply");
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_Lines);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_Reward);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_Total);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::Mode5RewardReply, m_Flag);
NUVEX_SCRIPT_CLASS(Game::Mode5MatchReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5MatchReply");
NUVEX_SCRIPT_FIELD(Game::Mode5MatchReply, m_First);
NUVEX_SCRIPT_FIELD(Game::Mode5MatchReply, m_Second);
NUVEX_SCRIPT_FIELD(Game::Mode5MatchReply, m_Users);
NUVEX_SCRIPT_FIELD(Game::Mode5MatchReply, m_Finished);
NUVEX_SCRIPT_METHOD(Game::Mode5MatchReply, Finish);
NUVEX_SCRIPT_CLASS(Game::Mode5Pair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Pair");
NUVEX_SCRIPT_FIELD(Game::Mode5Pair, m_Value);
NUVEX_SCRIPT_FIELD(Game::Mode5Pair, m_TableValue);
NUVEX_SCRIPT_CLASS(Game::Mode5Entry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Entry");
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_Id);
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_Level);
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_LevelValue);
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_LevelTimer);
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_Kind1);
NUVEX_SCRIPT_FIELD(Game::Mode5Entry, m_Kind2);
NUVEX_SCRIPT_LIST(Game::Mode5Entry*);
NUVEX_SCRIPT_CLASS(Game::Mode5Entries, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Entries");
NUVEX_SCRIPT_FIELD(Game::Mode5Entries, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::Mode5Entries, m_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Mode5Entries, Add);
NUVEX_SCRIPT_METHOD(Game::Mode5Entries, SelectCurrent);
NUVEX_SCRIPT_METHOD(Game::Mode5Entries, get_Current);
NUVEX_SCRIPT_CLASS(Game::Mode5Mark, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Mark");
NUVEX_SCRIPT_FIELD(Game::Mode5Mark, m_Id);
NUVEX_SCRIPT_FIELD(Game::Mode5Mark, m_Flag);
NUVEX_SCRIPT_LIST(Game::Mode5Mark*);
NUVEX_SCRIPT_CLASS(Game::Mode5Marks, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Marks");
NUVEX_SCRIPT_FIELD(Game::Mode5Marks, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Mode5Marks, Add);
NUVEX_SCRIPT_METHOD(Game::Mode5Marks, Set);
NUVEX_SCRIPT_METHOD(Game::Mode5Marks, Find);
NUVEX_SCRIPT_CLASS(Game::Mode5Slots, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Slots");
NUVEX_SCRIPT_FIELD(Game::Mode5Slots, m_ByKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Mode5Slots, Clear);
NUVEX_SCRIPT_METHOD(Game::Mode5Slots, Add);
NUVEX_SCRIPT_METHOD(Game::Mode5Slots, Get);
NUVEX_SCRIPT_METHOD(Game::Mode5Slots, SortAll);
NUVEX_SCRIPT_CLASS(Game::Mode5ProgressPart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5ProgressPart");
NUVEX_SCRIPT_FIELD(Game::Mode5ProgressPart, m_Reward);
NUVEX_SCRIPT_FIELD(Game::Mode5ProgressPart, m_Shown);
NUVEX_SCRIPT_FIELD(Game::Mode5ProgressPart, m_ShownCopy);
NUVEX_SCRIPT_METHOD(Game::Mode5ProgressPart, SetShown);
NUVEX_SCRIPT_CLASS(Game::Mode5Progress, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Progress");
NUVEX_SCRIPT_FIELD(Game::Mode5Progress, m_PartA);
NUVEX_SCRIPT_FIELD(Game::Mode5Progress, m_PartB);
NUVEX_GAME_SINGLETON(Game::Mode5Hub);
NUVEX_SCRIPT_CLASS(Game::Mode5Hub, Game::Singleton<Game::Mode5Hub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5Hub");
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_Entries);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_Marks);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_Slots);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_Progress);
NUVEX_SCRIPT_FIELD(Game::Mode5Hub, m_MatchInfo);
