#include "Runtime/Utilities/MessageValue.h"
#include <gtest/gtest.h>
#include <cstring>

TEST(CountedText, CopiesTheGivenText)
{
    struct Row { const char* text; int32_t length; const char* expected; };
    const Row rows[] = {
        {"QMListener", -1, "QMListener"},
        {"QMListener", 2, "QM"},
        {"", -1, ""},
        {nullptr, -1, ""},
        {nullptr, 5, ""},
    };
    for (const Row& r : rows)
    {
        CountedText text(r.text, r.length);
        EXPECT_STREQ(r.expected, text.GetText());
        EXPECT_EQ(static_cast<int32_t>(strlen(r.expected)), text.GetLength());
    }
    char source[] = "mutable";
    CountedText text(source);
    source[0] = 'X';
    EXPECT_STREQ("mutable", text.GetText()) << "a copy, not a reference";
}

TEST(CountedText, CopiesAreIndependentAndSelfAssignmentIsHarmless)
{
    CountedText a("first");
    CountedText b(a);
    EXPECT_NE(a.GetText(), b.GetText());
    EXPECT_STREQ("first", b.GetText());

    CountedText c("other");
    c = a;
    EXPECT_STREQ("first", c.GetText());
    EXPECT_NE(a.GetText(), c.GetText());

    CountedText& alias = c;
    c = alias;
    EXPECT_STREQ("first", c.GetText());

    c = CountedText();
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_STREQ("", c.GetText());
}

TEST(MessageValue, DefaultValueHasKindOne)
{
    MessageValue v;
    EXPECT_EQ(1, v.m_Kind);
    EXPECT_EQ(0, v.GetChildCount());
    EXPECT_TRUE(v.m_Text.IsEmpty());
}

TEST(MessageValue, CopiesEveryFieldAndEveryChildDeeply)
{
    MessageValue root;
    root.m_Kind = MessageValue::kKindText;
    root.m_Int = -1;
    root.m_Float = -1.0f;
    root.m_Text = CountedText("payload");
    root.SetChildCount(2);
    root.GetChild(0).m_Int = 10;
    root.GetChild(1).m_Text = CountedText("child");
    root.GetChild(1).SetChildCount(1);
    root.GetChild(1).GetChild(0).m_Float = 2.5f;

    MessageValue copy(root);
    root.GetChild(1).GetChild(0).m_Float = 0.0f;
    root.m_Text = CountedText("changed");

    EXPECT_EQ(4, copy.m_Kind);
    EXPECT_EQ(-1, copy.m_Int);
    EXPECT_EQ(-1.0f, copy.m_Float);
    EXPECT_STREQ("payload", copy.m_Text.GetText());
    ASSERT_EQ(2, copy.GetChildCount());
    EXPECT_EQ(10, copy.GetChild(0).m_Int);
    EXPECT_STREQ("child", copy.GetChild(1).m_Text.GetText());
    ASSERT_EQ(1, copy.GetChild(1).GetChildCount());
    EXPECT_EQ(2.5f, copy.GetChild(1).GetChild(0).m_Float);

    MessageValue assigned;
    assigned.SetChildCount(5);
    assigned = copy;
    EXPECT_EQ(2, assigned.GetChildCount());
    EXPECT_EQ(2.5f, assigned.GetChild(1).GetChild(0).m_Float);
}

TEST(MessageValue, AssigningAChildToItsParentKeepsTheChildsData)
{
    MessageValue root;
    root.SetChildCount(1);
    root.GetChild(0).m_Int = 77;
    root.GetChild(0).m_Text = CountedText("inner");
    root.GetChild(0).SetChildCount(1);
    root.GetChild(0).GetChild(0).m_Int = 5;

    root = root.GetChild(0);
    EXPECT_EQ(77, root.m_Int);
    EXPECT_STREQ("inner", root.m_Text.GetText());
    ASSERT_EQ(1, root.GetChildCount());
    EXPECT_EQ(5, root.GetChild(0).m_Int);

    root = root;
    EXPECT_EQ(77, root.m_Int);
}
