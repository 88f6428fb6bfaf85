#include "Classes/UI/Keyboard.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Utilities/UTF8.h"

namespace
{
KeyboardDelegate* s_KeyboardInstance = nullptr;
int32_t (*s_KeyboardDpiQuery)() = &NuvexScreenDpi;

constexpr double kKeyboardHideDelay = 0.05;
constexpr double kKeyboardToolbarHeight = 40.0;
constexpr double kKeyboardFieldMargin = 174.0;
constexpr int64_t kKeyboardReturnDefault = 0;
constexpr int64_t kKeyboardReturnDone = 9;
constexpr int64_t kKeyboardAutocapitalizeNone = 0;
constexpr int64_t kKeyboardAutocapitalizeSentences = 2;
// The process-wide hide-input switch; off, so the text input always shows.
constexpr bool kKeyboardHideInput = false;

// Index tables from the engine's keyboard options to the platform's values.
constexpr int64_t kKeyboardTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 9, 10};
constexpr int64_t kKeyboardAutocorrectionTypes[] = {1, 0};
constexpr int64_t kKeyboardAppearances[] = {0, 1};

template<size_t N>
int64_t KeyboardMapIndex(const int64_t (&table)[N], int32_t index)
{
    // An index outside the table gets the platform default.
    return index >= 0 && static_cast<size_t>(index) < N ? table[index] : 0;
}

std::u16string KeyboardUTF16(const char* text)
{
    if (text == nullptr)
        return std::u16string();
    size_t length = std::strlen(text);
    std::u16string units(length, u'\0');
    units.resize(ConvertUTF8toUTF16Replacing(text, length, units.data()));
    return units;
}

std::string KeyboardUTF8(const std::u16string& units)
{
    std::string bytes(units.size() * 3, '\0');
    bytes.resize(ConvertUTF16toUTF8(units.data(), units.size(), bytes.data()));
    return bytes;
}

UIView* KeyboardMainView()
{
    return GetTouchMainView();
}

double KeyboardMainViewHeight()
{
    UIView* view = KeyboardMainView();
    return view != nullptr ? view->boundsHeight : 0.0;
}

bool KeyboardIsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool KeyboardIsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The single code points (and ranges) shown as emoji.
struct KeyboardEmojiRange
{
    char16_t first, last;
};
constexpr KeyboardEmojiRange kKeyboardEmojiTable[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x23CF, 0x23CF}, {0x23E9, 0x23F3},
    {0x23F8, 0x23FA}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x2604},
    {0x260E, 0x260E}, {0x2611, 0x2611}, {0x2614, 0x2615}, {0x2618, 0x2618}, {0x261D, 0x261D}, {0x2620, 0x2620},
    {0x2622, 0x2623}, {0x2626, 0x2626}, {0x262A, 0x262A}, {0x262E, 0x262F}, {0x2638, 0x263A}, {0x2648, 0x2653},
    {0x2660, 0x2660}, {0x2663, 0x2663}, {0x2665, 0x2666}, {0x2668, 0x2668}, {0x267B, 0x267B}, {0x267F, 0x267F},
    {0x2692, 0x2694}, {0x2696, 0x2697}, {0x2699, 0x2699}, {0x269B, 0x269C}, {0x26A0, 0x26A1}, {0x26AA, 0x26AB},
    {0x26B0, 0x26B1}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26C8, 0x26C8}, {0x26CE, 0x26CF}, {0x26D1, 0x26D1},
    {0x26D3, 0x26D4}, {0x26E9, 0x26EA}, {0x26F0, 0x26F5}, {0x26F7, 0x26FA}, {0x26FD, 0x26FD}, {0x2702, 0x2702},
    {0x2705, 0x2705}, {0x2708, 0x270D}, {0x270F, 0x270F}, {0x2712, 0x2712}, {0x2714, 0x2714}, {0x2716, 0x2716},
    {0x271D, 0x271D}, {0x2721, 0x2721}, {0x2728, 0x2728}, {0x2733, 0x2734}, {0x2744, 0x2744}, {0x2747, 0x2747},
    {0x274C, 0x274C}, {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2763, 0x2764}, {0x2795, 0x2797},
    {0x27A1, 0x27A1}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299},
};

bool KeyboardInEmojiTable(char16_t unit)
{
    for (const KeyboardEmojiRange& range : kKeyboardEmojiTable)
        if (unit >= range.first && unit <= range.last)
            return true;
    return false;
}

bool KeyboardIsCombiningUnit(char16_t unit)
{
    return (unit >= 0x0300 && unit <= 0x036F) || (unit >= 0x1AB0 && unit <= 0x1AFF) || (unit >= 0x1DC0 && unit <= 0x1DFF) ||
           (unit >= 0x20D0 && unit <= 0x20FF) || (unit >= 0xFE00 && unit <= 0xFE0F) || (unit >= 0xFE20 && unit <= 0xFE2F) ||
           unit == 0x200C || unit == 0x200D;
}

// The end of the composed character sequence starting at `start`: one code
// point (a surrogate pair counts as one), the marks that combine with it,
// and whatever a zero-width joiner joins to it.
size_t KeyboardSequenceEnd(const std::u16string& text, size_t start)
{
    size_t i = start;
    auto codePointEnd = [&text](size_t at) {
        if (KeyboardIsHighSurrogate(text[at]) && at + 1 < text.size() && KeyboardIsLowSurrogate(text[at + 1]))
            return at + 2;
        return at + 1;
    };
    i = codePointEnd(i);
    while (i < text.size())
    {
        char16_t unit = text[i];
        if (unit == 0x200D && i + 1 < text.size())
        {
            i = codePointEnd(i + 1);
            continue;
        }
        if (KeyboardIsCombiningUnit(unit))
        {
            ++i;
            continue;
        }
        // Skin-tone modifiers (U+1F3FB to U+1F3FF) and tag characters
        // (U+E0020 to U+E007F) belong to the sequence before them.
        if (unit == 0xD83C && i + 1 < text.size() && text[i + 1] >= 0xDFFB && text[i + 1] <= 0xDFFF)
        {
            i += 2;
            continue;
        }
        if (unit == 0xDB40 && i + 1 < text.size() && text[i + 1] >= 0xDC20 && text[i + 1] <= 0xDC7F)
        {
            i += 2;
            continue;
        }
        break;
    }
    return i;
}

bool KeyboardSequenceIsEmoji(const char16_t* sequence, size_t length)
{
    char16_t a = sequence[0];
    char16_t b = length > 1 ? sequence[1] : 0;
    if (KeyboardIsHighSurrogate(a))
    {
        if (length < 2 || !KeyboardIsLowSurrogate(b))
            return false;
        uint32_t codePoint = 0x10000 + ((uint32_t(a) - 0xD800) << 10) + (uint32_t(b) - 0xDC00);
        return codePoint >= 0x1D000 && codePoint <= 0x1F9FF;
    }
    if (b == 0x20E3 && length >= 2)
        return true;
    return KeyboardInEmojiTable(a);
}
}

bool KeyboardTextContainsEmoji(const std::u16string& text)
{
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = KeyboardSequenceEnd(text, start);
        if (KeyboardSequenceIsEmoji(text.data() + start, end - start))
            return true;
        start = end;
    }
    return false;
}

KeyboardDelegate::KeyboardDelegate()
{
    if (s_KeyboardInstance != nullptr)
        RaiseAssertionFailure("You can have only one instance of KeyboardDelegate");

    m_TextView.frame = CGRect{0, 480, 480, 30};
    m_TextView.fontSize = 18.0;
    m_TextView.hidden = true;
    m_TextView.shouldBeginEditing = [this](UITextInputView&) { return textViewShouldBeginEditing(); };
    m_TextView.shouldChangeText = [this](UITextInputView&, NSRange range, const std::u16string& replacement) {
        return textViewShouldChangeText(range, replacement);
    };

    m_TextField.frame = CGRect{0, 0, 120, 30};
    m_TextField.borderStyle = 3;
    m_TextField.fontSize = 20.0;
    m_TextField.clearButtonMode = 1;
    m_TextField.shouldChangeText = [this](UITextInputView&, NSRange range, const std::u16string& replacement) {
        return textFieldShouldChangeCharacters(range, replacement);
    };
    m_TextField.shouldReturn = [this](UITextField&) { return textFieldShouldReturn(); };
    m_WidthConstraint.constant = m_TextField.frame.width;
    m_WidthConstraint.installed = true;
    m_TextField.widthConstraint = &m_WidthConstraint;

    auto makeToolbar = [this](UIToolbar& toolbar, UIView* customView) {
        toolbar.frame = CGRect{0, 160, 320, 40};
        SetViewTouchProcessing(&toolbar, 0);
        if (customView != nullptr)
            toolbar.items.push_back(UIToolbar::Item{UIToolbar::Item::kCustomView, customView, nullptr});
        toolbar.items.push_back(UIToolbar::Item{UIToolbar::Item::kDone, nullptr, [this] { textInputDone(); }});
        toolbar.items.push_back(UIToolbar::Item{UIToolbar::Item::kCancel, nullptr, [this] { textInputCancel(); }});
    };
    makeToolbar(m_ViewToolbar, nullptr);
    makeToolbar(m_FieldToolbar, &m_TextField);

    m_Observers[0] = AddNotificationObserver(kUIKeyboardDidShowNotification,
                                             [this](const NSNotification& n) { keyboardDidShow(n); });
    m_Observers[1] = AddNotificationObserver(kUIKeyboardWillHideNotification,
                                             [this](const NSNotification& n) { keyboardWillHide(n); });
    m_Observers[2] = AddNotificationObserver(kUIKeyboardDidChangeFrameNotification,
                                             [this](const NSNotification& n) { keyboardDidChangeFrame(n); });
    m_Observers[3] = AddNotificationObserver(kUITextFieldTextDidEndEditingNotification,
                                             [this](const NSNotification&) { textInputDone(); });
    s_KeyboardInstance = this;
}

KeyboardDelegate::~KeyboardDelegate()
{
    if (s_KeyboardInstance != this)
        return;
    for (int32_t token : m_Observers)
        RemoveNotificationObserver(token);
    CancelPreviousPerformRequests(this);
    SetViewTouchProcessing(&m_ViewToolbar, -1);
    SetViewTouchProcessing(&m_FieldToolbar, -1);
    if (m_TextView.isFirstResponder())
        m_TextView.resignFirstResponder();
    if (m_TextField.isFirstResponder())
        m_TextField.resignFirstResponder();
    s_KeyboardInstance = nullptr;
}

void KeyboardDelegate::Initialize()
{
    if (s_KeyboardInstance != nullptr)
        RaiseAssertionFailure("[KeyboardDelegate Initialize] called after creating keyboard");
    new KeyboardDelegate();
}

KeyboardDelegate* KeyboardDelegate::Instance()
{
    if (s_KeyboardInstance == nullptr)
        new KeyboardDelegate();
    return s_KeyboardInstance;
}

KeyboardDelegate* KeyboardDelegate::ExistingInstance()
{
    return s_KeyboardInstance;
}

void KeyboardDelegate::StartReorientation()
{
    if (s_KeyboardInstance != nullptr && s_KeyboardInstance->m_Active)
        s_KeyboardInstance->m_Rotating = true;
}

void KeyboardDelegate::FinishReorientation()
{
    if (s_KeyboardInstance != nullptr)
        s_KeyboardInstance->m_Rotating = false;
}

bool KeyboardDelegate::EditViewVisible() const
{
    return m_EditView != nullptr && !m_EditView->hidden && m_EditView->superview != nullptr;
}

void KeyboardDelegate::setKeyboardParams(const KeyboardParams& params)
{
    if (EditViewVisible())
    {
        CancelPreviousPerformRequests(this);
        const KeyboardParams& cached = m_CachedParams;
        if (cached.multiline != params.multiline || cached.secure != params.secure || cached.keyboardType != params.keyboardType ||
            cached.autocorrectionType != params.autocorrectionType || cached.appearance != params.appearance)
            hideUIDelayed();
    }
    // Only the kind of input is read back, so the texts are not kept.
    m_CachedParams = params;
    m_CachedParams.text = nullptr;
    m_CachedParams.placeholder = "";

    if (m_Active)
        hide();

    m_InitialText = KeyboardUTF16(params.text);
    m_CharacterLimit = params.characterLimit;
    m_Multiline = params.multiline;

    UITextInputTraits traits;
    traits.keyboardType = params.keyboardType;
    traits.autocorrectionType = params.autocorrectionType;
    traits.secureTextEntry = params.secure;
    traits.keyboardAppearance = params.appearance;
    bool noCapitals = params.keyboardType == 3 || params.keyboardType == 7 || params.keyboardType == 10;
    traits.autocapitalizationType = noCapitals ? kKeyboardAutocapitalizeNone : kKeyboardAutocapitalizeSentences;

    if (m_Multiline)
    {
        m_TextView.setText(m_InitialText);
        traits.returnKeyType = m_TextView.traits.returnKeyType;
        m_TextView.traits = traits;
        m_InputView = &m_TextView;
        m_EditView = &m_TextView;
    }
    else
    {
        m_TextField.setText(m_InitialText);
        traits.returnKeyType = m_TextField.traits.returnKeyType;
        m_TextField.traits = traits;
        m_TextField.placeholder = KeyboardUTF16(params.placeholder);
        m_InputView = &m_TextField;
        m_EditView = &m_FieldToolbar;
    }
    shouldHideInput(kKeyboardHideInput);
    m_Status = 0;
    m_Active = true;
}

void KeyboardDelegate::showUI()
{
    CancelPreviousPerformRequests(this);
    if (m_InputView == nullptr || m_InputView->isFirstResponder())
        return;
    m_EditView->hidden = true;
    m_EditView->addToSuperview(KeyboardMainView());
    m_InputView->becomeFirstResponder();
}

void KeyboardDelegate::hideUI()
{
    CancelPreviousPerformRequests(this);
    PerformAfterDelay(this, kKeyboardHideDelay, [this] { hideUIDelayed(); });
}

void KeyboardDelegate::hideUIDelayed()
{
    if (m_InputView != nullptr)
        m_InputView->resignFirstResponder();
    if (m_EditView != nullptr)
    {
        m_EditView->removeFromSuperview();
        m_EditView->hidden = true;
    }
}

void KeyboardDelegate::systemHideKeyboard()
{
    if (m_Rotating)
        return;
    m_Active = m_EditView != nullptr && m_EditView->isFirstResponder();
    if (m_EditView != nullptr)
        m_EditView->hidden = true;
    m_Area = CGRect();
}

void KeyboardDelegate::positionInput(const CGRect& keyboardRect, double x, double y)
{
    UIEdgeInsets insets = GetViewSafeAreaInsets(KeyboardMainView());
    if (m_Multiline)
    {
        double height = s_KeyboardDpiQuery() > 300 ? 75.0 : 100.0;
        if (m_EditView != nullptr)
            m_EditView->frame = CGRect{insets.left, y - height, keyboardRect.width - insets.left - insets.right, height};
    }
    else
    {
        m_FieldToolbar.frame = CGRect{0.0, y - kKeyboardToolbarHeight, keyboardRect.width, kKeyboardToolbarHeight};
        m_WidthConstraint.installed = false;
        m_TextField.frame.width = keyboardRect.width - insets.left - insets.right - kKeyboardFieldMargin;
        m_WidthConstraint.constant = m_TextField.frame.width;
        m_WidthConstraint.installed = true;
    }
    m_Area = CGRect{x, y, keyboardRect.width, keyboardRect.height};
    updateInputHidden();
}

void KeyboardDelegate::updateInputHidden()
{
    m_TextField.traits.returnKeyType = m_InputHidden ? kKeyboardReturnDone : kKeyboardReturnDefault;
    if (m_EditView != nullptr)
        m_EditView->hidden = m_InputHidden;
    if (m_InputView != nullptr)
        m_InputView->hidden = m_InputHidden;
}

void KeyboardDelegate::shouldHideInput(bool hide)
{
    m_InputHidden = hide;
}

CGRect KeyboardDelegate::queryArea() const
{
    if (m_EditView == nullptr || m_EditView->hidden)
        return m_Area;
    return CGRectUnion(m_Area, m_EditView->frame);
}

NSRange KeyboardDelegate::querySelection() const
{
    return m_InputView != nullptr ? m_InputView->selectedRange : NSRange();
}

void KeyboardDelegate::assignSelection(NSRange selection)
{
    if (m_InputView == nullptr)
        return;
    // Positions past the text do not exist; the selection stays inside it.
    int64_t size = static_cast<int64_t>(m_InputView->text.size());
    int64_t start = std::min(std::max<int64_t>(selection.location, 0), size);
    int64_t length = std::min(std::max<int64_t>(selection.length, 0), size - start);
    m_InputView->selectedRange = NSRange{start, length};
}

std::string KeyboardDelegate::getText() const
{
    if (m_Status == 2)
        return KeyboardUTF8(m_InitialText);
    return m_InputView != nullptr ? KeyboardUTF8(m_InputView->text) : std::string();
}

void KeyboardDelegate::setText(const char* text)
{
    if (m_InputView != nullptr)
        m_InputView->setText(KeyboardUTF16(text));
}

void KeyboardDelegate::textInputDone()
{
    if (m_Status == 0)
        m_Status = 1;
    hide();
}

void KeyboardDelegate::textInputCancel()
{
    m_Status = 2;
    hide();
}

void KeyboardDelegate::textInputLostFocus()
{
    if (m_Status == 0)
        m_Status = 3;
    hide();
}

bool KeyboardDelegate::textFieldShouldReturn()
{
    textInputDone();
    return true;
}

bool KeyboardDelegate::textViewShouldBeginEditing()
{
    m_TextView.inputAccessoryView = &m_ViewToolbar;
    return true;
}

void KeyboardDelegate::keyboardDidShow(const NSNotification& notification)
{
    if (notification.userInfo == nullptr || m_InputView == nullptr)
        return;
    const CGRect& frame = static_cast<const UIKeyboardNotificationInfo*>(notification.userInfo)->frameEnd;
    positionInput(frame, frame.x, KeyboardMainViewHeight() - frame.height);
    m_Active = true;
}

void KeyboardDelegate::keyboardWillHide(const NSNotification&)
{
    systemHideKeyboard();
}

void KeyboardDelegate::keyboardDidChangeFrame(const NSNotification& notification)
{
    m_Active = true;
    if (notification.userInfo == nullptr)
        return;
    const CGRect& frame = static_cast<const UIKeyboardNotificationInfo*>(notification.userInfo)->frameEnd;
    if (frame.y >= KeyboardMainViewHeight())
        systemHideKeyboard();
    else if (m_InputView != nullptr)
        positionInput(frame, frame.x, KeyboardMainViewHeight() - frame.height);
}

bool KeyboardDelegate::textFieldShouldChangeCharacters(NSRange range, const std::u16string& replacement)
{
    return FilterEdit(m_TextField, range, replacement);
}

bool KeyboardDelegate::textViewShouldChangeText(NSRange range, const std::u16string& replacement)
{
    return FilterEdit(m_TextView, range, replacement);
}

bool KeyboardDelegate::FilterEdit(UITextInputView& input, NSRange range, const std::u16string& replacement)
{
    if (range.location < 0 || range.length < 0 || static_cast<int64_t>(input.text.size()) < range.location + range.length)
        return false;
    // The limit works on the current input; the edit is for this one.
    UITextInputView* previous = m_InputView;
    m_InputView = &input;
    bool fits = currentTextShouldChange(range, replacement);
    m_InputView = previous;
    if (!fits)
        return false;
    return !KeyboardTextContainsEmoji(replacement);
}

bool KeyboardDelegate::currentTextShouldChange(NSRange range, const std::u16string& replacement)
{
    if (m_InputView == nullptr)
        return true;
    std::u16string& current = m_InputView->text;
    int64_t currentLength = static_cast<int64_t>(current.size());
    int64_t newLength = currentLength + static_cast<int64_t>(replacement.size()) - range.length;
    if (m_CharacterLimit == 0 || newLength <= m_CharacterLimit || newLength < currentLength)
        return true;
    if (range.location < 0 || range.length < 0 || currentLength < range.location + range.length)
        return false;

    size_t keep = 0;
    if (currentLength - range.length < m_CharacterLimit)
        keep = static_cast<size_t>(m_CharacterLimit + range.length - currentLength);
    keep = std::min(keep, replacement.size());
    // Never keep half of a surrogate pair.
    if (keep > 0 && keep < replacement.size() && KeyboardIsHighSurrogate(replacement[keep - 1]) &&
        KeyboardIsLowSurrogate(replacement[keep]))
        --keep;
    std::u16string clamped = current;
    clamped.replace(static_cast<size_t>(range.location), static_cast<size_t>(range.length), replacement.substr(0, keep));
    m_InputView->setText(std::move(clamped));
    return false;
}

// ---- Plain functions.

void KeyboardOpen(int32_t keyboardTypeIndex, int32_t autocorrectionIndex, bool multiline, bool secure, int32_t alertIndex,
                  const char* text, const char* placeholder, int32_t characterLimit)
{
    KeyboardParams params;
    params.text = text;
    params.placeholder = placeholder != nullptr ? placeholder : "";
    params.keyboardType = KeyboardMapIndex(kKeyboardTypes, keyboardTypeIndex);
    params.autocorrectionType = KeyboardMapIndex(kKeyboardAutocorrectionTypes, autocorrectionIndex);
    params.appearance = KeyboardMapIndex(kKeyboardAppearances, alertIndex);
    params.multiline = multiline;
    params.secure = secure;
    params.characterLimit = characterLimit;
    KeyboardDelegate::Instance()->setKeyboardParams(params);
}

void KeyboardShow()
{
    if (KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance())
        keyboard->show();
}

void KeyboardLoseFocus()
{
    if (KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance())
        keyboard->textInputLostFocus();
}

void KeyboardSetText(const char* text)
{
    KeyboardDelegate::Instance()->setText(text);
}

std::string KeyboardGetText()
{
    return KeyboardDelegate::Instance()->getText();
}

bool KeyboardIsActive()
{
    KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance();
    return keyboard != nullptr && keyboard->active();
}

int32_t KeyboardGetStatus()
{
    KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance();
    return keyboard != nullptr ? keyboard->status() : 2;
}

void KeyboardSetCharacterLimit(int32_t limit)
{
    KeyboardDelegate::Instance()->setCharacterLimit(limit);
}

void KeyboardGetSelection(int32_t* location, int32_t* length)
{
    NSRange selection;
    if (KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance())
        selection = keyboard->querySelection();
    if (location != nullptr)
        *location = static_cast<int32_t>(selection.location);
    if (length != nullptr)
        *length = static_cast<int32_t>(selection.length);
}

void KeyboardSetSelection(int32_t location, int32_t length)
{
    if (KeyboardDelegate* keyboard = KeyboardDelegate::ExistingInstance())
        keyboard->assignSelection(NSRange{location, length});
}

namespace
{
// The engine keyboard object's view of the functions above.
class KeyboardShellFunctions : public IKeyboardShell
{
public:
    void KeyboardOpen(int32_t type, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                      const char* placeholder, int32_t characterLimit) override
    {
        ::KeyboardOpen(type, autocorrection ? 1 : 0, multiline, secure, alert ? 1 : 0, text, placeholder, characterLimit);
    }
    void KeyboardShow() override { ::KeyboardShow(); }
    void KeyboardLoseFocus() override { ::KeyboardLoseFocus(); }
    core::string KeyboardGetText() override { return core::string(::KeyboardGetText().c_str()); }
    void KeyboardSetText(const char* text) override { ::KeyboardSetText(text); }
    int32_t KeyboardIsActive() override { return ::KeyboardIsActive() ? 1 : 0; }
    int32_t KeyboardGetStatus() override { return ::KeyboardGetStatus(); }
    void KeyboardSetCharacterLimit(int32_t limit) override { ::KeyboardSetCharacterLimit(limit); }
    void KeyboardGetSelection(int32_t& start, int32_t& length) override { ::KeyboardGetSelection(&start, &length); }
    void KeyboardSetSelection(int32_t start, int32_t length) override { ::KeyboardSetSelection(start, length); }
};
KeyboardShellFunctions s_KeyboardShellFunctions;
}

void InstallKeyboardShell()
{
    SetKeyboardShell(&s_KeyboardShellFunctions);
}

void RemoveKeyboardShell()
{
    SetKeyboardShell(nullptr);
}

void SetKeyboardScreenDpiQuery(int32_t (*query)())
{
    s_KeyboardDpiQuery = query != nullptr ? query : &NuvexScreenDpi;
}

void DestroyKeyboardForTests()
{
    delete s_KeyboardInstance;
}
