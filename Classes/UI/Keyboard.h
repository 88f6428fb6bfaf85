#pragma once
// The on-screen keyboard behind the engine's keyboard object: a shell
// controller (KeyboardDelegate, one per process) owning a single-line text
// field, a multi-line text view, two toolbars with Done and Cancel, and the
// system keyboard that editing brings up. It places the text input just above
// the keyboard, tracks the keyboard's area, keeps the edit status the engine
// polls (0 visible, 1 done, 2 canceled, 3 lost focus), enforces the
// character limit (in UTF-16 units) and refuses emoji.
//
// Main thread only. Hides are delayed by 0.05 s on the main run loop; every
// show, hide and parameter change while the input is visible first cancels
// pending delayed performs, so a quick hide-then-show never tears down the
// new input.
#include <cstdint>
#include <string>
#include "Platform/Host/iOS/HostTextInput.h"

struct NSNotification;

struct KeyboardParams
{
    const char* text = nullptr;
    const char* placeholder = "";
    int64_t keyboardType = 0;
    int64_t autocorrectionType = 0;
    int64_t appearance = 0;
    bool multiline = false;
    bool secure = false;
    int32_t characterLimit = 0;
};

class KeyboardDelegate
{
public:
    // Raises "You can have only one instance of KeyboardDelegate" when an
    // instance exists already.
    KeyboardDelegate();
    ~KeyboardDelegate();
    KeyboardDelegate(const KeyboardDelegate&) = delete;
    KeyboardDelegate& operator=(const KeyboardDelegate&) = delete;

    // Creates the instance at launch; raises when one exists already.
    static void Initialize();
    // The instance, created on first use.
    static KeyboardDelegate* Instance();
    // The instance if there is one.
    static KeyboardDelegate* ExistingInstance();
    // Around an interface rotation: system hides are ignored meanwhile.
    static void StartReorientation();
    static void FinishReorientation();

    void setKeyboardParams(const KeyboardParams& params);
    void show() { showUI(); }
    void showUI();
    void hide() { hideUI(); }
    void hideUI();
    void hideUIDelayed();
    void systemHideKeyboard();

    void positionInput(const CGRect& keyboardRect, double x, double y);
    void updateInputHidden();
    void shouldHideInput(bool hide);

    CGRect queryArea() const;
    NSRange querySelection() const;
    void assignSelection(NSRange selection);
    std::string getText() const;
    void setText(const char* text);
    bool active() const { return m_Active; }
    int32_t status() const { return m_Status; }
    int32_t characterLimit() const { return m_CharacterLimit; }
    void setCharacterLimit(int32_t limit) { m_CharacterLimit = limit; }
    bool rotating() const { return m_Rotating; }

    void textInputDone();
    void textInputCancel();
    void textInputLostFocus();
    bool textFieldShouldReturn();
    bool textViewShouldBeginEditing();
    void keyboardDidShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void keyboardDidChangeFrame(const NSNotification& notification);

    // The edit filters: answer whether the proposed edit may go ahead.
    bool textFieldShouldChangeCharacters(NSRange range, const std::u16string& replacement);
    bool textViewShouldChangeText(NSRange range, const std::u16string& replacement);
    // The character limit: false when it applied a clamped edit itself.
    bool currentTextShouldChange(NSRange range, const std::u16string& replacement);

    // The controls (for the shell's injector and tests).
    UITextField& textField() { return m_TextField; }
    UITextView& textView() { return m_TextView; }
    UIToolbar& fieldToolbar() { return m_FieldToolbar; }
    UIToolbar& viewToolbar() { return m_ViewToolbar; }
    UITextInputView* inputView() const { return m_InputView; }
    UIFramedView* editView() const { return m_EditView; }
    const KeyboardParams& cachedKeyboardParam() const { return m_CachedParams; }

private:
    bool EditViewVisible() const;
    bool FilterEdit(UITextInputView& input, NSRange range, const std::u16string& replacement);

    UITextView m_TextView;
    UIToolbar m_ViewToolbar;
    NSLayoutConstraint m_WidthConstraint;
    UITextField m_TextField;
    UIToolbar m_FieldToolbar;
    UITextInputView* m_InputView = nullptr;
    UIFramedView* m_EditView = nullptr;
    KeyboardParams m_CachedParams;
    CGRect m_Area;
    std::u16string m_InitialText;
    bool m_Multiline = false;
    bool m_InputHidden = false;
    bool m_Active = false;
    int32_t m_Status = 0;
    int32_t m_CharacterLimit = 0;
    bool m_Rotating = false;
    int32_t m_Observers[4] = {};
};

// True when the replacement holds an emoji (by composed character sequence).
bool KeyboardTextContainsEmoji(const std::u16string& text);

// ---- The engine keyboard object's plain functions.
void KeyboardOpen(int32_t keyboardTypeIndex, int32_t autocorrectionIndex, bool multiline, bool secure, int32_t alertIndex,
                  const char* text, const char* placeholder, int32_t characterLimit);
void KeyboardShow();
void KeyboardLoseFocus();
void KeyboardSetText(const char* text);
std::string KeyboardGetText();
bool KeyboardIsActive();
int32_t KeyboardGetStatus();
void KeyboardSetCharacterLimit(int32_t limit);
void KeyboardGetSelection(int32_t* location, int32_t* length);
void KeyboardSetSelection(int32_t location, int32_t length);

// Hands these functions to the engine's keyboard object (its keyboard shell
// seam); RemoveKeyboardShell takes them back.
void InstallKeyboardShell();
void RemoveKeyboardShell();

// The screen density used to size the multi-line input (the device's, until
// a test replaces it; null restores it).
void SetKeyboardScreenDpiQuery(int32_t (*query)());
// Destroys the instance. Tests only.
void DestroyKeyboardForTests();
