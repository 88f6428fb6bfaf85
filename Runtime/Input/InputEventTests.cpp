#include <gtest/gtest.h>
#include "Runtime/Input/InputEvent.h"

TEST(InputEvent, ConstructionGivesTypeElevenAndTheDisplay)
{
    InputEvent event(2);
    EXPECT_EQ(event.rawType, 11);
    EXPECT_EQ(event.displayIndex, 2);
    EXPECT_EQ(event.mousePosition.x, 0.0f);
    EXPECT_EQ(event.delta.y, 0.0f);
    EXPECT_EQ(event.button, 0);
    EXPECT_EQ(event.modifiers, 0);
    EXPECT_EQ(event.pressure, 0.0f);
    EXPECT_EQ(event.clickCount, 0);
    EXPECT_EQ(event.character, 0);
    EXPECT_EQ(event.keyCode, 0);
    EXPECT_EQ(event.commandName, nullptr);
    EXPECT_EQ(event.reserved, 0);
}

TEST(InputEvent, CopiesOwnTheirCommandName)
{
    InputEvent source(1);
    source.rawType = 3;
    source.mousePosition = Vector2f(4.0f, 5.0f);
    source.clickCount = 2;
    source.character = -3;
    source.reserved = 77;
    source.SetCommandName("Copy");

    InputEvent copy(source);
    EXPECT_EQ(copy.rawType, 3);
    EXPECT_EQ(copy.mousePosition.y, 5.0f);
    EXPECT_EQ(copy.character, -3);
    EXPECT_EQ(copy.reserved, 77);
    ASSERT_NE(copy.commandName, nullptr);
    EXPECT_NE(copy.commandName, source.commandName) << "a new allocation";
    EXPECT_STREQ(copy.commandName, "Copy");

    InputEvent assigned(0);
    assigned.SetCommandName("Paste");
    assigned = source;
    EXPECT_STREQ(assigned.commandName, "Copy");
    EXPECT_NE(assigned.commandName, source.commandName);
    EXPECT_EQ(assigned.displayIndex, 1);

    source.SetCommandName(nullptr);
    EXPECT_STREQ(copy.commandName, "Copy") << "copies outlive changes to the source";
}

TEST(InputEvent, CopyingWithoutACommandNameKeepsNone)
{
    InputEvent source(0);
    InputEvent copy(source);
    EXPECT_EQ(copy.commandName, nullptr);
    InputEvent assigned(0);
    assigned.SetCommandName("Cut");
    assigned = source;
    EXPECT_EQ(assigned.commandName, nullptr) << "the old name is freed, none copied";
    assigned = assigned;
    EXPECT_EQ(assigned.commandName, nullptr);
}
