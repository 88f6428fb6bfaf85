#include "Platform/Host/iOS/HostTextInput.h"
#include <algorithm>
#include <map>
#include "Platform/Host/iOS/HostGameController.h"

namespace
{
struct HostTextInputState
{
    UIFramedView* firstResponder = nullptr;
    HostSystemKeyboard keyboard;
};

HostTextInputState& HostTextInput()
{
    static HostTextInputState s_State;
    return s_State;
}

void HostPostKeyboardNotification(const char* name, const CGRect& begin, const CGRect& end)
{
    UIKeyboardNotificationInfo info{begin, end};
    NSNotification notification;
    notification.name = name;
    notification.userInfo = &info;
    PostNotification(notification);
}

CGRect HostKeyboardOnScreenFrame(const HostSystemKeyboard& keyboard)
{
    return CGRect{0.0, keyboard.screenHeight - keyboard.height, keyboard.screenWidth, keyboard.height};
}

CGRect HostKeyboardOffScreenFrame(const HostSystemKeyboard& keyboard)
{
    return CGRect{0.0, keyboard.screenHeight, keyboard.screenWidth, keyboard.height};
}

void HostShowSystemKeyboard()
{
    HostSystemKeyboard& keyboard = HostTextInput().keyboard;
    if (keyboard.visible)
        return;
    keyboard.visible = true;
    keyboard.frame = HostKeyboardOnScreenFrame(keyboard);
    CGRect begin = HostKeyboardOffScreenFrame(keyboard);
    HostPostKeyboardNotification(kUIKeyboardDidChangeFrameNotification, begin, keyboard.frame);
    HostPostKeyboardNotification(kUIKeyboardDidShowNotification, begin, keyboard.frame);
}

void HostHideSystemKeyboard()
{
    HostSystemKeyboard& keyboard = HostTextInput().keyboard;
    if (!keyboard.visible)
        return;
    keyboard.visible = false;
    CGRect begin = keyboard.frame;
    CGRect end = HostKeyboardOffScreenFrame(keyboard);
    keyboard.frame = CGRect();
    HostPostKeyboardNotification(kUIKeyboardWillHideNotification, begin, end);
    HostPostKeyboardNotification(kUIKeyboardDidChangeFrameNotification, begin, end);
    HostPostKeyboardNotification(kUIKeyboardDidHideNotification, begin, end);
}
}

CGRect CGRectUnion(const CGRect& a, const CGRect& b)
{
    double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    double right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return CGRect{left, top, right - left, bottom - top};
}


UIFramedView::~UIFramedView()
{
    if (HostTextInput().firstResponder == this)
        HostTextInput().firstResponder = nullptr;
}

bool UIFramedView::isFirstResponder() const
{
    return HostTextInput().firstResponder == this;
}

bool UIToolbar::Tap(int32_t kind)
{
    for (const Item& item : items)
    {
        if (item.kind == kind)
        {
            if (item.action)
                item.action();
            return true;
        }
    }
    return false;
}

void UITextInputView::setText(std::u16string value)
{
    text = std::move(value);
    selectedRange = NSRange{static_cast<int64_t>(text.size()), 0};
}

bool UITextInputView::becomeFirstResponder()
{
    HostTextInputState& state = HostTextInput();
    if (state.firstResponder == this)
        return true;
    if (shouldBeginEditing && !shouldBeginEditing(*this))
        return false;
    if (auto* previous = dynamic_cast<UITextInputView*>(state.firstResponder))
    {
        // Handing the focus over keeps the keyboard up.
        state.firstResponder = nullptr;
        if (const char* name = previous->didEndEditingNotification())
        {
            NSNotification notification;
            notification.name = name;
            notification.object = previous;
            PostNotification(notification);
        }
    }
    state.firstResponder = this;
    HostShowSystemKeyboard();
    return true;
}

void UITextInputView::resignFirstResponder()
{
    HostTextInputState& state = HostTextInput();
    if (state.firstResponder != this)
        return;
    state.firstResponder = nullptr;
    if (const char* name = didEndEditingNotification())
    {
        NSNotification notification;
        notification.name = name;
        notification.object = this;
        PostNotification(notification);
    }
    HostHideSystemKeyboard();
}

bool UITextInputView::InsertText(NSRange range, const std::u16string& replacement)
{
    if (shouldChangeText && !shouldChangeText(*this, range, replacement))
        return false;
    if (range.location < 0 || range.length < 0 || static_cast<uint64_t>(range.location + range.length) > text.size())
        return false;
    text.replace(static_cast<size_t>(range.location), static_cast<size_t>(range.length), replacement);
    selectedRange = NSRange{range.location + static_cast<int64_t>(replacement.size()), 0};
    return true;
}

const char* UITextField::didEndEditingNotification() const
{
    return kUITextFieldTextDidEndEditingNotification;
}

UIFramedView* GetFirstResponder()
{
    return HostTextInput().firstResponder;
}

HostSystemKeyboard& GetHostSystemKeyboard()
{
    return HostTextInput().keyboard;
}

void HostSystemKeyboard::MoveTo(const CGRect& newFrame)
{
    CGRect begin = frame;
    frame = newFrame;
    HostPostKeyboardNotification(kUIKeyboardDidChangeFrameNotification, begin, newFrame);
}

void ResetHostTextInputForTests()
{
    HostTextInputState& state = HostTextInput();
    state.firstResponder = nullptr;
    state.keyboard = HostSystemKeyboard();
    ResetHostRunLoopForTests();
}
