#pragma once
// Two-way links between engine objects that use each other. An object embeds
// an ObjectUserList; linking two lists records the link on both sides, each
// entry with the position of its mirror in the other list, so that either
// side can reach the other, tell every user of a change with an engine
// message, and be unlinked from everything in constant time per link. An
// ObjectUserHandle is the one-sided form: an object that watches a list
// without keeping one of its own.
//
// Invariant: for an entry with back index k >= 0, entry k of the other list
// points back to this list at this entry's position; for an entry with back
// index -1, the handle's list and position point back to this entry.
//
// Main thread only, like the objects that embed them.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

class Object;
class ObjectUserHandle;
class ScriptMessageId;
struct MessageData;

class ObjectUserList
{
public:
    // One link (16 bytes): the other list with the position of the mirror
    // entry there, or a handle with the back index -1.
    struct Entry
    {
        void* other;
        int32_t backIndex;
    };

    explicit ObjectUserList(Object* owner);
    // Unlinks everything left (NotifyAndClear), so no other list or handle
    // keeps pointing at a list that is gone.
    ~ObjectUserList();
    ObjectUserList(const ObjectUserList&) = delete;
    ObjectUserList& operator=(const ObjectUserList&) = delete;

    Object* GetOwner() const { return m_Owner; }
    size_t GetCount() const { return m_Entries.size(); }
    bool IsEmpty() const { return m_Entries.empty(); }
    const Entry& GetEntry(size_t position) const { return m_Entries[position]; }
    // The owner of the list or handle that entry `position` links to.
    Object* GetEntryOwner(size_t position) const;

    // Makes room for `count` entries in all.
    void Reserve(size_t count) { m_Entries.reserve(count); }
    // Links `a` and `b` both ways: {b, its new position in b} is appended to
    // a, and {a, its new position in a} to b.
    static void LinkMutual(ObjectUserList& a, ObjectUserList& b);
    // Unlinks the handle from any list it is in, then appends {handle, -1}
    // here and points the handle at the new entry.
    void AddHandle(ObjectUserHandle& handle);
    // Removes the entry at `position`: the last entry moves into its place and
    // the moved entry's mirror is updated. Only this side changes; a position
    // outside the list does nothing.
    void RemoveAt(size_t position);
    // Removes every mirror from the other lists (or resets every linked
    // handle), then frees the entries. Owners call it when they are destroyed
    // or reset.
    void NotifyAndClear();

    // Sends the engine message to the owner of every linked list and handle
    // whose class handles it, from the last entry to the first. Receivers may
    // unlink themselves or others: before each step the position is clamped
    // to the current count, so removed entries are skipped and the walk never
    // runs past the end.
    void SendMessage(const ScriptMessageId& message, MessageData& data);
    // The same with an empty message argument.
    void SendMessage(const ScriptMessageId& message);

private:
    friend class ObjectUserHandle;

    // Points the mirror of entry `position` (moved there) at `position`.
    void UpdateMirrorOf(size_t position);

    Object* m_Owner;
    dynamic_array<Entry> m_Entries{kMemBaseObject};
};

class ObjectUserHandle
{
public:
    explicit ObjectUserHandle(Object* owner) : m_Owner(owner) {}
    // Unlinks the handle, so its list keeps no entry pointing at it.
    ~ObjectUserHandle() { Unlink(); }
    ObjectUserHandle(const ObjectUserHandle&) = delete;
    ObjectUserHandle& operator=(const ObjectUserHandle&) = delete;

    Object* GetOwner() const { return m_Owner; }
    // The list it is linked into (null when none) and its position there
    // (-1 when none).
    ObjectUserList* GetList() const { return m_List; }
    int32_t GetPosition() const { return m_Position; }
    bool IsLinked() const { return m_List != nullptr; }

    // When linked, removes its entry from the list and resets to (null, -1).
    void Unlink();

private:
    friend class ObjectUserList;

    Object* m_Owner;
    ObjectUserList* m_List = nullptr;
    int32_t m_Position = -1;
};
