#include "Classes/UI/Keyboard.h"
#include <gtest/gtest.h>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"

namespace
{
int32_t s_KeyboardTestDpi = 326;

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DestroyKeyboardForTests();
        ResetHostTextInputForTests();
        m_MainView.boundsWidth = 320;
        m_MainView.boundsHeight = 480;
        SetTouchMainView(&m_MainView);
        s_KeyboardTestDpi = 326;
        SetKeyboardScreenDpiQuery([] { return s_KeyboardTestDpi; });
    }
    void TearDown() override
    {
        DestroyKeyboardForTests();
        ResetHostTextInputForTests();
        SetTouchMainView(nullptr);
        SetKeyboardScreenDpiQuery(nullptr);
        RemoveKeyboardShell();
    }

    // Opens a single-line keyboard with that text and limit and shows it.
    KeyboardDelegate& OpenAndShow(const char* text, int32_t limit = 0, bool multiline = false)
    {
        KeyboardOpen(0, 1, multiline, false, 0, text, "name", limit);
        KeyboardShow();
        return *KeyboardDelegate::ExistingInstance();
    }
    static bool Type(UITextInputView& input, int64_t location, int64_t length, const std::u16string& text)
    {
        return input.InsertText(NSRange{location, length}, text);
    }

    UIView m_MainView;
};

TEST_F(KeyboardTest, WithoutAnInstanceTheQueriesGiveTheirFixedAnswers)
{
    EXPECT_FALSE(KeyboardIsActive());
    EXPECT_EQ(KeyboardGetStatus(), 2);
    int32_t location = 7, length = 7;
    KeyboardGetSelection(&location, &length);
    EXPECT_EQ(location, 0);
    EXPECT_EQ(length, 0);
    KeyboardShow();
    KeyboardLoseFocus();
    KeyboardSetSelection(1, 1);
    EXPECT_EQ(KeyboardDelegate::ExistingInstance(), nullptr);

    // Text and limit create the instance.
    EXPECT_EQ(KeyboardGetText(), "");
    EXPECT_NE(KeyboardDelegate::ExistingInstance(), nullptr);
    EXPECT_EQ(KeyboardGetStatus(), 0);
}

TEST_F(KeyboardTest, TheIndexTablesGiveThePlatformsTypesAndCapitalisation)
{
    struct Case
    {
        int32_t typeIndex, autocorrectionIndex, alertIndex;
        int64_t type, autocorrection, appearance, autocapitalization;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 0, 2}, {1, 1, 1, 1, 0, 1, 2}, {2, 0, 0, 2, 1, 0, 2},  {3, 0, 0, 3, 1, 0, 0},
        {4, 0, 0, 4, 1, 0, 2}, {5, 0, 0, 5, 1, 0, 2}, {6, 0, 0, 6, 1, 0, 2},  {7, 0, 0, 7, 1, 0, 0},
        {8, 0, 0, 0, 1, 0, 2}, {9, 0, 0, 9, 1, 0, 2}, {10, 0, 0, 10, 1, 0, 0}, {11, 2, -1, 0, 0, 0, 2},
    };
    for (const Case& c : cases)
    {
        KeyboardOpen(c.typeIndex, c.autocorrectionIndex, false, true, c.alertIndex, "x", "p", 0);
        const UITextInputTraits& traits = KeyboardDelegate::Instance()->textField().traits;
        EXPECT_EQ(traits.keyboardType, c.type) << c.typeIndex;
        EXPECT_EQ(traits.autocorrectionType, c.autocorrection) << c.typeIndex;
        EXPECT_EQ(traits.keyboardAppearance, c.appearance) << c.typeIndex;
        EXPECT_EQ(traits.autocapitalizationType, c.autocapitalization) << c.typeIndex;
        EXPECT_TRUE(traits.secureTextEntry);
    }
}

TEST_F(KeyboardTest, OpeningFillsTheInputAndShowingBringsUpTheKeyboardAboveWhichItSits)
{
    KeyboardOpen(0, 1, false, false, 0, "hello", "your name", 0);
    KeyboardDelegate& keyboard = *KeyboardDelegate::ExistingInstance();
    EXPECT_TRUE(KeyboardIsActive());
    EXPECT_EQ(KeyboardGetStatus(), 0);
    EXPECT_EQ(keyboard.textField().text, u"hello");
    EXPECT_EQ(keyboard.textField().placeholder, u"your name");
    EXPECT_EQ(keyboard.textField().selectedRange.location, 5);
    EXPECT_EQ(keyboard.inputView(), &keyboard.textField());
    EXPECT_EQ(keyboard.editView(), &keyboard.fieldToolbar());

    SetViewSafeAreaInsets(&m_MainView, UIEdgeInsets{0, 10, 0, 20});
    KeyboardShow();
    EXPECT_TRUE(keyboard.textField().isFirstResponder());
    EXPECT_TRUE(GetHostSystemKeyboard().visible);
    EXPECT_EQ(keyboard.fieldToolbar().superview, &m_MainView);
    EXPECT_FALSE(keyboard.fieldToolbar().hidden);
    // The keyboard is 216 high at the bottom of the 480 high view.
    EXPECT_EQ(keyboard.fieldToolbar().frame, (CGRect{0, 264 - 40, 320, 40}));
    EXPECT_EQ(keyboard.textField().frame.width, 320 - 10 - 20 - 174);
    EXPECT_EQ(keyboard.textField().widthConstraint->constant, 320 - 10 - 20 - 174);
    EXPECT_TRUE(keyboard.textField().widthConstraint->installed);
    EXPECT_EQ(keyboard.textField().traits.returnKeyType, 0);
    EXPECT_EQ(keyboard.queryArea(), (CGRect{0, 224, 320, 256}));
    EXPECT_TRUE(KeyboardIsActive());
}

TEST_F(KeyboardTest, TheMultiLineInputIsShorterOnDenseScreens)
{
    SetViewSafeAreaInsets(&m_MainView, UIEdgeInsets{0, 4, 0, 6});
    for (int32_t dpi : {326, 264})
    {
        DestroyKeyboardForTests();
        ResetHostTextInputForTests();
        SetViewSafeAreaInsets(&m_MainView, UIEdgeInsets{0, 4, 0, 6});
        s_KeyboardTestDpi = dpi;
        KeyboardDelegate& keyboard = OpenAndShow("lines", 0, true);
        double height = dpi > 300 ? 75 : 100;
        EXPECT_EQ(keyboard.editView(), &keyboard.textView());
        EXPECT_EQ(keyboard.textView().inputAccessoryView, &keyboard.viewToolbar());
        EXPECT_EQ(keyboard.textView().frame, (CGRect{4, 264 - height, 310, height})) << dpi;
        EXPECT_FALSE(keyboard.textView().hidden);
        EXPECT_EQ(keyboard.queryArea(), (CGRect{0, 264 - height, 320, 216 + height})) << dpi;
    }
}

TEST_F(KeyboardTest, DoneCancelAndLostFocusSetTheirStatusAndHideAfterADelay)
{
    struct Case
    {
        const char* name;
        void (*finish)(KeyboardDelegate&);
        int32_t status;
        const char* text;
    };
    const Case cases[] = {
        {"done item", [](KeyboardDelegate& k) { k.fieldToolbar().Tap(UIToolbar::Item::kDone); }, 1, "abcX"},
        {"return key", [](KeyboardDelegate& k) { k.textField().PressReturn(); }, 1, "abcX"},
        {"cancel item", [](KeyboardDelegate& k) { k.fieldToolbar().Tap(UIToolbar::Item::kCancel); }, 2, "abc"},
        {"lose focus", [](KeyboardDelegate&) { KeyboardLoseFocus(); }, 3, "abcX"},
    };
    for (const Case& c : cases)
    {
        KeyboardDelegate& keyboard = OpenAndShow("abc");
        ASSERT_TRUE(Type(keyboard.textField(), 3, 0, u"X"));
        c.finish(keyboard);
        EXPECT_EQ(KeyboardGetStatus(), c.status) << c.name;
        EXPECT_EQ(KeyboardGetText(), c.text) << c.name;
        EXPECT_EQ(keyboard.textField().text, u"abcX") << c.name;  // canceling keeps the view's text
        EXPECT_TRUE(keyboard.textField().isFirstResponder()) << c.name;
        RunMainRunLoop(0.04);
        EXPECT_TRUE(keyboard.textField().isFirstResponder()) << c.name;
        RunMainRunLoop(0.02);
        EXPECT_FALSE(keyboard.textField().isFirstResponder()) << c.name;
        EXPECT_EQ(keyboard.fieldToolbar().superview, nullptr) << c.name;
        EXPECT_TRUE(keyboard.fieldToolbar().hidden) << c.name;
        EXPECT_FALSE(KeyboardIsActive()) << c.name;
        EXPECT_EQ(keyboard.queryArea(), CGRect()) << c.name;
        // The field's end of editing does not overwrite the status.
        EXPECT_EQ(KeyboardGetStatus(), c.status) << c.name;
    }
}

TEST_F(KeyboardTest, AShowRightAfterAHideKeepsTheInput)
{
    KeyboardDelegate& keyboard = OpenAndShow("abc");
    keyboard.hide();
    EXPECT_EQ(GetPendingPerformCount(&keyboard), 1);
    KeyboardShow();
    EXPECT_EQ(GetPendingPerformCount(&keyboard), 0);
    RunMainRunLoop(1.0);
    EXPECT_TRUE(keyboard.textField().isFirstResponder());
}

TEST_F(KeyboardTest, ReopeningWhileVisibleTearsDownAtOnceOnlyForAnotherKind)
{
    KeyboardDelegate& keyboard = OpenAndShow("abc");
    KeyboardOpen(0, 1, false, false, 0, "same kind", "p", 0);
    EXPECT_TRUE(keyboard.textField().isFirstResponder());
    EXPECT_EQ(GetPendingPerformCount(&keyboard), 1);  // the hide of an active keyboard
    KeyboardShow();
    EXPECT_EQ(GetPendingPerformCount(&keyboard), 0);
    EXPECT_EQ(keyboard.textField().text, u"same kind");

    KeyboardOpen(0, 1, false, true, 0, "secret", "p", 0);  // secure: another kind
    EXPECT_FALSE(keyboard.textField().isFirstResponder());
    EXPECT_EQ(keyboard.fieldToolbar().superview, nullptr);
    EXPECT_TRUE(KeyboardIsActive());
    EXPECT_EQ(KeyboardGetStatus(), 0);
    KeyboardShow();
    EXPECT_TRUE(keyboard.textField().isFirstResponder());
    EXPECT_TRUE(keyboard.cachedKeyboardParam().secure);
}

TEST_F(KeyboardTest, AFrameChangeBelowTheViewIsAHide)
{
    KeyboardDelegate& keyboard = OpenAndShow("abc");
    GetHostSystemKeyboard().MoveTo(CGRect{0, 300, 320, 180});
    EXPECT_EQ(keyboard.queryArea().y, 300 - 40);
    EXPECT_TRUE(KeyboardIsActive());
    GetHostSystemKeyboard().MoveTo(CGRect{0, 480, 320, 216});
    EXPECT_FALSE(KeyboardIsActive());
    EXPECT_TRUE(keyboard.fieldToolbar().hidden);
    EXPECT_EQ(keyboard.queryArea(), CGRect());
}

TEST_F(KeyboardTest, ARotationKeepsTheKeyboardActiveAndItsArea)
{
    KeyboardDelegate& keyboard = OpenAndShow("abc");
    CGRect area = keyboard.queryArea();
    KeyboardDelegate::StartReorientation();
    EXPECT_TRUE(keyboard.rotating());
    GetHostSystemKeyboard().MoveTo(CGRect{0, 480, 320, 216});  // the system hides it meanwhile
    EXPECT_TRUE(KeyboardIsActive());
    EXPECT_EQ(keyboard.queryArea(), area);
    KeyboardDelegate::FinishReorientation();
    EXPECT_FALSE(keyboard.rotating());

    // An inactive keyboard does not start rotating.
    KeyboardLoseFocus();
    RunMainRunLoop(0.05);
    KeyboardDelegate::StartReorientation();
    EXPECT_FALSE(keyboard.rotating());
}

TEST_F(KeyboardTest, TheCharacterLimitKeepsWhatFitsAndRefusesTheProposedEdit)
{
    struct Case
    {
        const char* name;
        const char16_t* initial;
        NSRange range;
        const char16_t* replacement;
        bool accepted;
        const char16_t* result;
    };
    const Case cases[] = {
        {"typing past the limit", u"abc", {3, 0}, u"defg", false, u"abcde"},
        {"pasting over everything", u"abc", {0, 3}, u"0123456789", false, u"01234"},
        {"within the limit", u"abc", {3, 0}, u"de", true, u"abcde"},
        {"already full", u"abcde", {5, 0}, u"f", false, u"abcde"},
        {"a deletion over the limit", u"abcdefgh", {7, 1}, u"", true, u"abcdefg"},
        {"a pair cut in half", u"abcd", {4, 0}, u"\U0001F600x", false, u"abcd"},
        {"a whole pair fits", u"abc", {3, 0}, u"\U0001F600x", false, u"abc\U0001F600"},
        {"outside the text", u"abc", {2, 5}, u"x", false, u"abc"},
    };
    for (const Case& c : cases)
    {
        KeyboardDelegate& keyboard = OpenAndShow("", 5);
        keyboard.textField().setText(c.initial);
        EXPECT_EQ(Type(keyboard.textField(), c.range.location, c.range.length, c.replacement) && c.accepted, c.accepted)
            << c.name;
        EXPECT_EQ(keyboard.textField().text, c.result) << c.name;
    }
}

TEST_F(KeyboardTest, EmojiAndKeycapsAreRefusedOrdinaryTextIsNot)
{
    struct Case
    {
        const char16_t* text;
        bool emoji;
    };
    const Case cases[] = {
        {u"hello", false},          {u"\u00E9t\u00E9", false},    {u"\u00A9", true},        {u"\u2194", true},
        {u"\u2199", true},          {u"\u219A", false},           {u"\u3299", true},        {u"\u3298", false},
        {u"\U0001F600", true},      {u"\U0001D000", true},        {u"\U0001F9FF", true},    {u"\U0001FA00", false},
        {u"\U0001CFFF", false},     {u"1\u20E3", true},           {u"a\u0301", false},      {u"ok \u2764", true},
        {u"\U00020000", false},     {u"\u2B50", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardTextContainsEmoji(c.text), c.emoji) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).size();

    KeyboardDelegate& keyboard = OpenAndShow("", 0, true);
    EXPECT_FALSE(Type(keyboard.textView(), 0, 0, u"\U0001F600"));
    EXPECT_TRUE(Type(keyboard.textView(), 0, 0, u"line\n"));
    EXPECT_EQ(KeyboardGetText(), "line\n");
}

TEST_F(KeyboardTest, SelectionAndTextGoThroughTheCurrentInput)
{
    OpenAndShow("hello world");
    KeyboardSetSelection(6, 5);
    int32_t location = 0, length = 0;
    KeyboardGetSelection(&location, &length);
    EXPECT_EQ(location, 6);
    EXPECT_EQ(length, 5);
    KeyboardSetSelection(20, 3);
    KeyboardGetSelection(&location, &length);
    EXPECT_EQ(location, 11);
    EXPECT_EQ(length, 0);
    KeyboardSetText("gr\u00FC\u00DF");
    EXPECT_EQ(KeyboardGetText(), "gr\u00FC\u00DF");
    KeyboardSetCharacterLimit(3);
    EXPECT_EQ(KeyboardDelegate::ExistingInstance()->characterLimit(), 3);
}

TEST_F(KeyboardTest, ASecondInstanceAndALateInitializeRaise)
{
    KeyboardDelegate::Initialize();
    try
    {
        KeyboardDelegate::Initialize();
        FAIL() << "no assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.what(), "[KeyboardDelegate Initialize] called after creating keyboard");
    }
    try
    {
        KeyboardDelegate second;
        FAIL() << "no assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.what(), "You can have only one instance of KeyboardDelegate");
    }
    EXPECT_NE(KeyboardDelegate::ExistingInstance(), nullptr);
}

TEST_F(KeyboardTest, TheEngineKeyboardObjectDrivesTheKeyboardThroughItsSeam)
{
    InstallKeyboardShell();
    KeyboardOnScreen screenKeyboard;
    TouchScreenKeyboardArguments arguments{8, true, false, false, true, 4};
    TouchScreenKeyboard_InternalConstructorHelper(screenKeyboard, arguments, "start", "hint");
    KeyboardDelegate& keyboard = *KeyboardDelegate::ExistingInstance();
    EXPECT_EQ(keyboard.textField().traits.keyboardType, 0);
    EXPECT_EQ(keyboard.textField().traits.autocorrectionType, 0);
    EXPECT_EQ(keyboard.textField().traits.keyboardAppearance, 1);
    ApplyPendingScreenRequests();
    EXPECT_TRUE(keyboard.textField().isFirstResponder());
    EXPECT_TRUE(TouchScreenKeyboard_GetActive());
    EXPECT_EQ(TouchScreenKeyboard_GetText(), "start");
    EXPECT_EQ(TouchScreenKeyboard_GetStatus(), 0);
    TouchScreenKeyboard_SetActive(false);
    EXPECT_EQ(TouchScreenKeyboard_GetStatus(), 3);
    TouchScreenKeyboard_Internal_Destroy(screenKeyboard);
}
}
