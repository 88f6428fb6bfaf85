#include <gtest/gtest.h>
#include "Runtime/Input/GUIEventManager.h"

namespace
{
InputEvent GUIEventTestEvent(int32_t type, int32_t display)
{
    InputEvent event(display);
    event.rawType = type;
    return event;
}
} // namespace

TEST(GUIEventManager, EventsLeaveInTheOrderTheyCame)
{
    GUIEventManager queue;
    InputEvent out;
    EXPECT_FALSE(queue.PopEvent(out));
    InputEvent named = GUIEventTestEvent(0, 0);
    named.SetCommandName("SelectAll");
    queue.QueueEvent(named);
    queue.QueueEvent(GUIEventTestEvent(1, 1));
    queue.QueueEvent(GUIEventTestEvent(3, 0));
    ASSERT_EQ(queue.GetEventCount(), 3);
    EXPECT_EQ(queue.GetEventAt(1)->rawType, 1);
    EXPECT_EQ(queue.GetEventAt(3), nullptr);
    EXPECT_EQ(queue.GetEventAt(-1), nullptr);

    ASSERT_TRUE(queue.PopEvent(out));
    EXPECT_EQ(out.rawType, 0);
    EXPECT_STREQ(out.commandName, "SelectAll") << "the queue kept its own copy";
    EXPECT_EQ(queue.GetEventCount(), 2);
}

TEST(GUIEventManager, FindsTheNewestEventOfADisplayAndRemovesByIndex)
{
    GUIEventManager queue;
    queue.QueueEvent(GUIEventTestEvent(0, 1));
    queue.QueueEvent(GUIEventTestEvent(1, 2));
    queue.QueueEvent(GUIEventTestEvent(3, 1));
    ASSERT_NE(queue.FindLastEventForDisplay(1), nullptr);
    EXPECT_EQ(queue.FindLastEventForDisplay(1)->rawType, 3);
    EXPECT_EQ(queue.FindLastEventForDisplay(4), nullptr);

    queue.RemoveEventAt(0);
    queue.RemoveEventAt(7);
    ASSERT_EQ(queue.GetEventCount(), 2);
    EXPECT_EQ(queue.GetEventAt(0)->rawType, 1);
    queue.ClearEvents();
    EXPECT_EQ(queue.GetEventCount(), 0);
}

TEST(GUIEventManager, TheSharedQueueIsMadeOnFirstUseAndFreedAtExit)
{
    GetGUIEventManager().QueueEvent(GUIEventTestEvent(0, 0));
    EXPECT_EQ(GetGUIEventManager().GetEventCount(), 1);
    DestroyGUIEventManager();
    EXPECT_EQ(GetGUIEventManager().GetEventCount(), 0);
    DestroyGUIEventManager();
}
