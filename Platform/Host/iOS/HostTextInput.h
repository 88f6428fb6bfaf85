#pragma once
// The headless form of UIKit's text input as the shell's keyboard controller
// uses it: views with a frame, visibility and a superview; a single-line
// text field and a multi-line text view holding UTF-16 text, a selection and
// the keyboard traits; toolbars; the first responder; the system keyboard,
// which comes up when a text input becomes first responder and goes when it
// resigns, at a fixed frame, posting the keyboard notifications (with the
// end frame as user info) on the notification centre; and the main run
// loop's delayed performs, run when the injector advances the run loop.
//
// Nothing here draws or takes real key presses: the injector (a test, or a
// script driving the player) types through UITextInputView::InsertText,
// which asks the delegate first as the platform does.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostUIKit.h"

// The smallest rectangle holding both.
CGRect CGRectUnion(const CGRect& a, const CGRect& b);

// A view the shell builds itself: frame in its superview, hidden flag and
// superview (borrowed).
class UIFramedView : public UIView
{
public:
    virtual ~UIFramedView();
    CGRect frame;

    void addToSuperview(UIView* parent) { parent->addSubview(this); }
    bool isFirstResponder() const;
};

// A layout constraint: `firstItem.firstAttribute` relates to
// `secondItem.secondAttribute` times `multiplier` plus `constant`. A width
// constraint of a view has no second item (equal to `constant`,
// multiplier 1).
struct NSLayoutConstraint
{
    double constant = 0.0;
    bool installed = false;
    const UIView* firstItem = nullptr;
    int32_t firstAttribute = 0;
    int32_t relation = 0;  // NSLayoutRelationEqual
    const UIView* secondItem = nullptr;
    int32_t secondAttribute = 0;
    double multiplier = 1.0;
};

// A toolbar with Done and Cancel items; the items' actions are what the
// injector triggers with Tap.
class UIToolbar : public UIFramedView
{
public:
    struct Item
    {
        enum Kind : int32_t
        {
            kCustomView = 0,
            kDone = 1,
            kCancel = 2
        };
        int32_t kind = kCustomView;
        UIView* customView = nullptr;
        std::function<void()> action;
    };
    std::vector<Item> items;
    // The injector taps the first item of that kind; false when none.
    bool Tap(int32_t kind);
};

// The keyboard traits of a text input.
struct UITextInputTraits
{
    int64_t keyboardType = 0;
    int64_t autocorrectionType = 0;
    int64_t autocapitalizationType = 2;  // sentences
    int64_t keyboardAppearance = 0;
    bool secureTextEntry = false;
    int64_t returnKeyType = 0;  // 0 default, 9 done
};

struct NSRange
{
    int64_t location = 0;
    int64_t length = 0;
};

// What the text field and the text view share. Text is UTF-16; the
// selection is in UTF-16 units.
class UITextInputView : public UIFramedView
{
public:
    std::u16string text;
    NSRange selectedRange;
    UITextInputTraits traits;
    double fontSize = 17.0;
    UIView* inputAccessoryView = nullptr;

    // The delegate's questions (unset: the answer is yes).
    std::function<bool(UITextInputView&)> shouldBeginEditing;
    std::function<bool(UITextInputView&, NSRange, const std::u16string&)> shouldChangeText;

    // Sets the text and puts the caret at its end, as the platform does.
    void setText(std::u16string value);
    // Makes this the first responder (asking shouldBeginEditing) and brings
    // up the system keyboard; false when refused.
    bool becomeFirstResponder();
    // Gives up the first responder; the system keyboard goes.
    virtual void resignFirstResponder();

    // The injector's side: a proposed edit, applied only when the delegate
    // accepts it (the caret then follows the inserted text). Answers whether
    // it was applied.
    bool InsertText(NSRange range, const std::u16string& replacement);

protected:
    virtual const char* didEndEditingNotification() const { return nullptr; }
};

class UITextField : public UITextInputView
{
public:
    std::u16string placeholder;
    int32_t borderStyle = 0;      // 3 rounded rect
    int32_t clearButtonMode = 0;  // 1 while editing
    NSLayoutConstraint* widthConstraint = nullptr;  // borrowed
    // The return key's question (unset: yes).
    std::function<bool(UITextField&)> shouldReturn;
    // The injector presses the return key.
    bool PressReturn() { return shouldReturn ? shouldReturn(*this) : true; }

protected:
    const char* didEndEditingNotification() const override;
};

class UITextView : public UITextInputView
{
public:
    // The scroll position in points (`contentOffset`). Nothing scrolls by
    // itself here: `setContentOffset:animated:` takes the offset at once.
    CGPoint contentOffset;
    void setContentOffset(const CGPoint& offset, bool /*animated*/) { contentOffset = offset; }
    // `scrollRangeToVisible:`: the range last brought into view is recorded
    // for the injector (a test) to read.
    void scrollRangeToVisible(NSRange range) { m_VisibleRange = range; }
    NSRange lastRangeScrolledToVisible() const { return m_VisibleRange; }

private:
    NSRange m_VisibleRange;
};

// The first responder, if any.
UIFramedView* GetFirstResponder();

// Notification names.
inline constexpr const char kUIKeyboardDidShowNotification[] = "UIKeyboardDidShowNotification";
inline constexpr const char kUIKeyboardWillHideNotification[] = "UIKeyboardWillHideNotification";
inline constexpr const char kUIKeyboardDidHideNotification[] = "UIKeyboardDidHideNotification";
inline constexpr const char kUIKeyboardDidChangeFrameNotification[] = "UIKeyboardDidChangeFrameNotification";
inline constexpr const char kUITextFieldTextDidEndEditingNotification[] = "UITextFieldTextDidEndEditingNotification";

// User info of the keyboard notifications: frames in window coordinates
// (the main view fills the window here).
struct UIKeyboardNotificationInfo
{
    CGRect frameBegin;
    CGRect frameEnd;
};

// The system keyboard: shown along the bottom of a screen of the given size
// at a fixed height. The injector may change the screen size or move the
// keyboard (MoveTo posts a frame change).
struct HostSystemKeyboard
{
    double screenWidth = 320.0;
    double screenHeight = 480.0;
    double height = 216.0;
    bool visible = false;
    CGRect frame;  // zero while hidden
    void MoveTo(const CGRect& frame);
};
HostSystemKeyboard& GetHostSystemKeyboard();

// The main run loop's delayed performs (PerformAfterDelay and the others)
// are the run loop's: HostRunLoop.h.

// Forgets the first responder, the keyboard and pending performs.
// Tests only.
void ResetHostTextInputForTests();
