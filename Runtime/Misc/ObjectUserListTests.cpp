#include "Runtime/Misc/ObjectUserList.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"

namespace
{
std::vector<std::string>* s_UserListReceived = nullptr;
} // namespace

// A component that embeds a user list and records the messages it receives;
// `onModified` runs inside the handler (a receiver that unlinks).
class UserListComponent : public Nuvex::Component
{
public:
    UserListComponent(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode), users(this) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<UserListComponent>(); }

    void OnModified()
    {
        if (s_UserListReceived != nullptr)
            s_UserListReceived->push_back(name);
        if (onModified)
            onModified();
    }
    void OnBreak(float force)
    {
        if (s_UserListReceived != nullptr)
            s_UserListReceived->push_back(name + ":" + std::to_string(force));
    }

    std::string name;
    ObjectUserList users;
    std::function<void()> onModified;
};

// A component class without handlers.
class UserListDeafComponent : public Nuvex::Component
{
public:
    UserListDeafComponent(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<UserListDeafComponent>(); }
};

namespace
{
using objecttests::ObjectModelTest;

class ObjectUserListTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<UserListComponent, Nuvex::Component>({"UserListComponent", "", "Tests", 32600});
        RegisterNativeClass<UserListDeafComponent, Nuvex::Component>({"UserListDeafComponent", "", "Tests", 32601});
    }
    void RegisterHandlers() override
    {
        RegisterMessageCallback<UserListComponent, &UserListComponent::OnModified>(kOnDidModifyAnimatorController);
        RegisterMessageCallback<UserListComponent, float, &UserListComponent::OnBreak>(kOnJointBreak, TypeOf<float>());
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        s_UserListReceived = &m_Received;
    }
    void TearDown() override
    {
        s_UserListReceived = nullptr;
        for (UserListComponent* c : m_Components)
            c->users.NotifyAndClear();
        ObjectModelTest::TearDown();
    }

    UserListComponent* MakeUser(const char* name)
    {
        UserListComponent* c = Make<UserListComponent>();
        c->name = name;
        m_Components.push_back(c);
        return c;
    }
    std::vector<UserListComponent*> MakeUsers(int count)
    {
        std::vector<UserListComponent*> users;
        for (int i = 0; i < count; ++i)
            users.push_back(MakeUser(std::string(1, static_cast<char>('a' + i)).c_str()));
        return users;
    }

    // Every entry of every list has its mirror pointing back at it.
    static void ExpectConsistent(const std::vector<const ObjectUserList*>& lists)
    {
        for (const ObjectUserList* list : lists)
        {
            for (size_t i = 0; i < list->GetCount(); ++i)
            {
                const ObjectUserList::Entry& entry = list->GetEntry(i);
                if (entry.backIndex >= 0)
                {
                    const ObjectUserList* other = static_cast<const ObjectUserList*>(entry.other);
                    ASSERT_LT(static_cast<size_t>(entry.backIndex), other->GetCount());
                    const ObjectUserList::Entry& mirror = other->GetEntry(static_cast<size_t>(entry.backIndex));
                    EXPECT_EQ(list, mirror.other);
                    EXPECT_EQ(static_cast<int32_t>(i), mirror.backIndex);
                }
                else
                {
                    EXPECT_EQ(-1, entry.backIndex);
                    const ObjectUserHandle* handle = static_cast<const ObjectUserHandle*>(entry.other);
                    EXPECT_EQ(list, handle->GetList());
                    EXPECT_EQ(static_cast<int32_t>(i), handle->GetPosition());
                }
            }
        }
    }
    // How many entries of `list` point at `target`.
    static int CountLinksTo(const ObjectUserList& list, const void* target)
    {
        int count = 0;
        for (size_t i = 0; i < list.GetCount(); ++i)
            count += list.GetEntry(i).other == target ? 1 : 0;
        return count;
    }

    std::vector<std::string> m_Received;
    std::vector<UserListComponent*> m_Components;
};
} // namespace

TEST_F(ObjectUserListTest, LinkMutualRecordsEachSideWithItsMirrorsPosition)
{
    std::vector<UserListComponent*> u = MakeUsers(3);
    ObjectUserList& a = u[0]->users;
    ObjectUserList& b = u[1]->users;
    ObjectUserList& c = u[2]->users;
    ObjectUserList::LinkMutual(a, b);
    ObjectUserList::LinkMutual(c, a);
    ObjectUserList::LinkMutual(b, c);
    ObjectUserList::LinkMutual(a, b);
    EXPECT_EQ(3u, a.GetCount());
    EXPECT_EQ(3u, b.GetCount());
    EXPECT_EQ(2u, c.GetCount());
    EXPECT_EQ(&b, a.GetEntry(2).other);
    EXPECT_EQ(2, a.GetEntry(2).backIndex);
    EXPECT_EQ(u[1], a.GetEntryOwner(0));
    ExpectConsistent({&a, &b, &c});
}

TEST_F(ObjectUserListTest, RemovingAnEntryAndItsMirrorKeepsEveryOtherMirrorConsistent)
{
    // Positions of the hub's five entries (four lists, one handle) to remove:
    // the first, one in the middle, the last (which only drops the count).
    for (size_t removed : {0u, 2u, 4u})
    {
        std::vector<UserListComponent*> u = MakeUsers(5);
        ObjectUserList& hub = u[0]->users;
        ObjectUserHandle handle(u[4]);
        ObjectUserList::LinkMutual(hub, u[1]->users);
        ObjectUserList::LinkMutual(u[2]->users, hub);
        hub.AddHandle(handle);
        ObjectUserList::LinkMutual(hub, u[3]->users);
        ObjectUserList::LinkMutual(hub, u[1]->users);
        ASSERT_EQ(5u, hub.GetCount());

        const ObjectUserList::Entry entry = hub.GetEntry(removed);
        const ObjectUserList::Entry last = hub.GetEntry(4);
        if (entry.backIndex >= 0)
        {
            hub.RemoveAt(removed);
            static_cast<ObjectUserList*>(entry.other)->RemoveAt(static_cast<size_t>(entry.backIndex));
        }
        else
        {
            handle.Unlink(); // removes its entry through RemoveAt
        }
        EXPECT_EQ(4u, hub.GetCount()) << removed;
        if (removed != 4)
        {
            EXPECT_EQ(last.other, hub.GetEntry(removed).other) << "the last entry moved into the hole";
        }
        ExpectConsistent({&hub, &u[1]->users, &u[2]->users, &u[3]->users});
        hub.RemoveAt(99); // outside: nothing
        EXPECT_EQ(4u, hub.GetCount());
        for (UserListComponent* c : u)
            c->users.NotifyAndClear();
    }
}

TEST_F(ObjectUserListTest, AddHandleMovesAHandleFromItsListToTheNewOne)
{
    std::vector<UserListComponent*> u = MakeUsers(3);
    ObjectUserHandle first(u[2]);
    ObjectUserHandle second(u[2]);
    u[0]->users.AddHandle(first);
    u[0]->users.AddHandle(second);
    ObjectUserList::LinkMutual(u[0]->users, u[1]->users);
    EXPECT_EQ(&u[0]->users, first.GetList());
    EXPECT_EQ(0, first.GetPosition());

    u[1]->users.AddHandle(first);
    EXPECT_EQ(0, CountLinksTo(u[0]->users, &first));
    EXPECT_EQ(2u, u[0]->users.GetCount());
    EXPECT_EQ(&u[1]->users, first.GetList());
    EXPECT_EQ(1, first.GetPosition());
    ExpectConsistent({&u[0]->users, &u[1]->users});

    // Adding it again to the same list leaves one entry for it.
    u[1]->users.AddHandle(first);
    EXPECT_EQ(1, CountLinksTo(u[1]->users, &first));
    ExpectConsistent({&u[0]->users, &u[1]->users});
}

TEST_F(ObjectUserListTest, UnlinkRemovesTheHandlesEntryAndResetsIt)
{
    std::vector<UserListComponent*> u = MakeUsers(2);
    ObjectUserHandle handle(u[1]);
    ObjectUserHandle other(u[1]);
    handle.Unlink(); // not linked: nothing
    EXPECT_FALSE(handle.IsLinked());
    u[0]->users.AddHandle(handle);
    u[0]->users.AddHandle(other);
    handle.Unlink();
    EXPECT_EQ(nullptr, handle.GetList());
    EXPECT_EQ(-1, handle.GetPosition());
    EXPECT_EQ(1u, u[0]->users.GetCount());
    EXPECT_EQ(0, other.GetPosition());
    ExpectConsistent({&u[0]->users});
}

TEST_F(ObjectUserListTest, NotifyAndClearLeavesNoEntryPointingBack)
{
    std::vector<UserListComponent*> u = MakeUsers(4);
    ObjectUserList& a = u[0]->users;
    ObjectUserHandle handle(u[3]);
    ObjectUserList::LinkMutual(a, u[1]->users);
    ObjectUserList::LinkMutual(u[2]->users, u[1]->users);
    ObjectUserList::LinkMutual(u[1]->users, a); // linked both ways
    a.AddHandle(handle);
    ObjectUserList::LinkMutual(a, u[2]->users);
    ObjectUserList::LinkMutual(u[2]->users, u[1]->users);

    a.NotifyAndClear();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, CountLinksTo(u[1]->users, &a));
    EXPECT_EQ(0, CountLinksTo(u[2]->users, &a));
    EXPECT_FALSE(handle.IsLinked());
    EXPECT_EQ(-1, handle.GetPosition());
    EXPECT_EQ(2u, u[1]->users.GetCount());
    ExpectConsistent({&a, &u[1]->users, &u[2]->users});
    a.NotifyAndClear(); // empty: nothing
}

TEST_F(ObjectUserListTest, ListsAndHandlesThatGoAwayUnlinkThemselves)
{
    std::vector<UserListComponent*> u = MakeUsers(2);
    {
        ObjectUserList temporary(u[1]);
        ObjectUserHandle handle(u[1]);
        ObjectUserList::LinkMutual(u[0]->users, temporary);
        u[0]->users.AddHandle(handle);
        ObjectUserList::LinkMutual(temporary, u[0]->users);
        EXPECT_EQ(3u, u[0]->users.GetCount());
    }
    EXPECT_TRUE(u[0]->users.IsEmpty());
}

TEST_F(ObjectUserListTest, SendMessageReachesEveryHandlingOwnerFromTheLastEntryToTheFirst)
{
    std::vector<UserListComponent*> u = MakeUsers(4);
    UserListDeafComponent* deaf = Make<UserListDeafComponent>();
    GameObject* go = MakeGameObject("owner");
    ObjectUserList deafList(deaf);
    ObjectUserList gameObjectList(go);
    ObjectUserHandle handle(u[3]);
    ObjectUserList& hub = u[0]->users;
    ObjectUserList::LinkMutual(hub, u[1]->users);
    ObjectUserList::LinkMutual(hub, deafList);
    hub.AddHandle(handle);
    ObjectUserList::LinkMutual(hub, gameObjectList);
    ObjectUserList::LinkMutual(u[2]->users, hub);

    hub.SendMessage(kOnDidModifyAnimatorController);
    EXPECT_EQ((std::vector<std::string>{"c", "d", "b"}), m_Received);

    m_Received.clear();
    MessageData data(2.5f, TypeOf<float>());
    hub.SendMessage(kOnJointBreak, data);
    EXPECT_EQ((std::vector<std::string>{"c:2.500000", "d:2.500000", "b:2.500000"}), m_Received);

    // The form without data sends the empty argument.
    m_Received.clear();
    hub.SendMessage(kOnJointBreak);
    EXPECT_EQ((std::vector<std::string>{"c:0.000000", "d:0.000000", "b:0.000000"}), m_Received);
    hub.NotifyAndClear();
}

TEST_F(ObjectUserListTest, ReceiversThatUnlinkDuringSendMessageAreNotVisitedAfterwards)
{
    struct Case
    {
        const char* what;
        // Which receiver acts and what it does, given the hub and the users.
        int actor;
        std::function<void(ObjectUserList& hub, std::vector<UserListComponent*>& u)> action;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the last entry unlinks itself", 4,
         [](ObjectUserList&, std::vector<UserListComponent*>& u) { u[4]->users.NotifyAndClear(); },
         {"e", "d", "c", "b"}},
        {"a middle entry unlinks itself", 3,
         [](ObjectUserList&, std::vector<UserListComponent*>& u) { u[3]->users.NotifyAndClear(); },
         {"e", "d", "c", "b"}},
        {"the last entry unlinks the three before it", 4,
         [](ObjectUserList&, std::vector<UserListComponent*>& u) {
             for (int i = 1; i <= 3; ++i)
                 u[i]->users.NotifyAndClear();
         },
         {"e", "e"}},
        {"a receiver clears the whole hub", 3, [](ObjectUserList& hub, std::vector<UserListComponent*>&) { hub.NotifyAndClear(); },
         {"e", "d"}},
    };
    for (const Case& c : cases)
    {
        m_Received.clear();
        std::vector<UserListComponent*> u = MakeUsers(5);
        ObjectUserList& hub = u[0]->users;
        for (int i = 1; i < 5; ++i)
            ObjectUserList::LinkMutual(hub, u[i]->users);
        bool acted = false;
        u[c.actor]->onModified = [&]() {
            if (!acted)
            {
                acted = true;
                c.action(hub, u);
            }
        };
        hub.SendMessage(kOnDidModifyAnimatorController);
        EXPECT_EQ(c.expected, m_Received) << c.what;
        ExpectConsistent({&u[0]->users, &u[1]->users, &u[2]->users, &u[3]->users, &u[4]->users});
        for (UserListComponent* user : u)
        {
            user->onModified = nullptr;
            user->users.NotifyAndClear();
        }
    }
}
