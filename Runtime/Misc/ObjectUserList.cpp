#include "Runtime/Misc/ObjectUserList.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/Object.h"

static_assert(sizeof(ObjectUserList::Entry) == 16, "an entry is a pointer and a 32-bit back index");
static_assert(sizeof(MessageData) == 24, "the empty message argument is 24 bytes");

namespace
{
// Engine messages reach an object through its class's message table; only
// component classes register handlers there.
void ObjectUserListSendToOwner(Object* owner, const ScriptMessageId& message, MessageData& data)
{
    if (owner != nullptr && owner->Is<Nuvex::Component>())
        SendMessageToComponent(*static_cast<Nuvex::Component*>(owner), message, data);
}
} // namespace

ObjectUserList::ObjectUserList(Object* owner) : m_Owner(owner)
{
}

ObjectUserList::~ObjectUserList()
{
    NotifyAndClear();
}

Object* ObjectUserList::GetEntryOwner(size_t position) const
{
    const Entry& entry = m_Entries[position];
    if (entry.backIndex >= 0)
        return static_cast<const ObjectUserList*>(entry.other)->m_Owner;
    return static_cast<const ObjectUserHandle*>(entry.other)->m_Owner;
}

void ObjectUserList::LinkMutual(ObjectUserList& a, ObjectUserList& b)
{
    const size_t positionInA = a.m_Entries.size();
    // A list linked with itself gets both entries, one after the other.
    const size_t positionInB = &a == &b ? positionInA + 1 : b.m_Entries.size();
    a.m_Entries.push_back(Entry{&b, static_cast<int32_t>(positionInB)});
    b.m_Entries.push_back(Entry{&a, static_cast<int32_t>(positionInA)});
}

void ObjectUserList::AddHandle(ObjectUserHandle& handle)
{
    handle.Unlink();
    m_Entries.push_back(Entry{&handle, -1});
    handle.m_List = this;
    handle.m_Position = static_cast<int32_t>(m_Entries.size() - 1);
}

void ObjectUserList::UpdateMirrorOf(size_t position)
{
    const Entry& entry = m_Entries[position];
    if (entry.backIndex >= 0)
        static_cast<ObjectUserList*>(entry.other)->m_Entries[static_cast<size_t>(entry.backIndex)].backIndex =
            static_cast<int32_t>(position);
    else
        static_cast<ObjectUserHandle*>(entry.other)->m_Position = static_cast<int32_t>(position);
}

void ObjectUserList::RemoveAt(size_t position)
{
    const size_t count = m_Entries.size();
    if (position >= count)
        return;
    if (position != count - 1)
    {
        m_Entries[position] = m_Entries[count - 1];
        UpdateMirrorOf(position);
    }
    m_Entries.pop_back();
}

void ObjectUserList::NotifyAndClear()
{
    // From the back: each entry leaves this list before its mirror leaves the
    // other one, so a mirror update the other list makes always lands on an
    // entry still here.
    while (!m_Entries.empty())
    {
        const Entry entry = m_Entries.back();
        m_Entries.pop_back();
        if (entry.backIndex >= 0)
        {
            static_cast<ObjectUserList*>(entry.other)->RemoveAt(static_cast<size_t>(entry.backIndex));
        }
        else
        {
            ObjectUserHandle* handle = static_cast<ObjectUserHandle*>(entry.other);
            handle->m_List = nullptr;
            handle->m_Position = -1;
        }
    }
    m_Entries.clear_dealloc();
}

void ObjectUserList::SendMessage(const ScriptMessageId& message, MessageData& data)
{
    size_t position = m_Entries.size();
    while (position > 0)
    {
        --position;
        // A receiver may have removed entries, this one included.
        if (position >= m_Entries.size())
        {
            if (m_Entries.empty())
                return;
            position = m_Entries.size() - 1;
        }
        ObjectUserListSendToOwner(GetEntryOwner(position), message, data);
    }
}

void ObjectUserList::SendMessage(const ScriptMessageId& message)
{
    MessageData empty;
    SendMessage(message, empty);
}

void ObjectUserHandle::Unlink()
{
    if (m_List == nullptr)
        return;
    m_List->RemoveAt(static_cast<size_t>(m_Position));
    m_List = nullptr;
    m_Position = -1;
}
