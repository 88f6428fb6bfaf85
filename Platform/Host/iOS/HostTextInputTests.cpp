#include "Platform/Host/iOS/HostTextInput.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostGameController.h"

namespace
{
class HostTextInputTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHostTextInputForTests(); }
    void TearDown() override
    {
        for (int32_t token : m_Tokens)
            RemoveNotificationObserver(token);
        ResetHostTextInputForTests();
    }
    void Observe(const char* name)
    {
        m_Tokens.push_back(AddNotificationObserver(name, [this, name](const NSNotification& n) {
            std::string line = name;
            if (n.userInfo != nullptr)
                line += " y=" + std::to_string(int(static_cast<const UIKeyboardNotificationInfo*>(n.userInfo)->frameEnd.y));
            m_Log.push_back(line);
        }));
    }
    std::vector<int32_t> m_Tokens;
    std::vector<std::string> m_Log;
};

TEST_F(HostTextInputTest, DelayedPerformsRunInTimeOrderAndCancelByTarget)
{
    std::vector<int> ran;
    int a = 0, b = 0;
    PerformAfterDelay(&a, 0.2, [&ran] { ran.push_back(2); });
    PerformAfterDelay(&b, 0.1, [&ran] { ran.push_back(1); });
    PerformAfterDelay(&a, 0.1, [&ran] { ran.push_back(11); });
    EXPECT_EQ(GetPendingPerformCount(&a), 2);
    RunMainRunLoop(0.15);
    EXPECT_EQ(ran, (std::vector<int>{1, 11}));
    CancelPreviousPerformRequests(&a);
    RunMainRunLoop(1.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 11}));
}

TEST_F(HostTextInputTest, TheSystemKeyboardFollowsTheFirstResponderAndPostsItsNotifications)
{
    for (const char* name : {kUIKeyboardDidShowNotification, kUIKeyboardWillHideNotification, kUIKeyboardDidHideNotification,
                             kUIKeyboardDidChangeFrameNotification, kUITextFieldTextDidEndEditingNotification})
        Observe(name);
    UITextField field;
    UITextView view;
    EXPECT_TRUE(field.becomeFirstResponder());
    EXPECT_TRUE(view.becomeFirstResponder());  // hands over: the keyboard stays
    view.resignFirstResponder();
    EXPECT_EQ(GetFirstResponder(), nullptr);
    std::vector<std::string> expected{
        "UIKeyboardDidChangeFrameNotification y=264", "UIKeyboardDidShowNotification y=264",
        "UITextFieldTextDidEndEditingNotification",   "UIKeyboardWillHideNotification y=480",
        "UIKeyboardDidChangeFrameNotification y=480", "UIKeyboardDidHideNotification y=480",
    };
    EXPECT_EQ(m_Log, expected);
}

TEST_F(HostTextInputTest, EditsGoThroughTheDelegateAndRefusalsBeginNothing)
{
    UITextField field;
    field.setText(u"abc");
    field.shouldChangeText = [](UITextInputView&, NSRange, const std::u16string& text) { return text != u"no"; };
    EXPECT_FALSE(field.InsertText(NSRange{3, 0}, u"no"));
    EXPECT_TRUE(field.InsertText(NSRange{1, 1}, u"XY"));
    EXPECT_EQ(field.text, u"aXYc");
    EXPECT_EQ(field.selectedRange.location, 3);
    EXPECT_FALSE(field.InsertText(NSRange{3, 5}, u"z"));
    field.shouldBeginEditing = [](UITextInputView&) { return false; };
    EXPECT_FALSE(field.becomeFirstResponder());
    EXPECT_FALSE(GetHostSystemKeyboard().visible);
    EXPECT_EQ(CGRectUnion(CGRect{0, 0, 1, 1}, CGRect{2, 3, 1, 1}), (CGRect{0, 0, 3, 4}));
}
}
