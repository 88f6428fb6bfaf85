#pragma once
// The classic input model: named virtual axes and buttons from the input
// settings asset, the state of the 670 key codes (KeyCodes.h), joystick axis
// values, the mouse position and deltas. The global manager in slot 1.
//
// Devices write into it (touch tracking through SimulateMouseWithTouches,
// other device code through SetKeyState and SetJoystickPosition); script
// code reads it. Per frame the player loop runs ProcessInput early, the
// scripts query, then InputEndFrame, the GUI event queue is cleared and the
// text-field reset runs (InstallInputManagerLoopHooks).
//
// Main thread only.
#include <bitset>
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Input/InputAxis.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Utilities/DynamicArray.h"

// One touch as touch tracking publishes it for the frame.
struct PublishedTouch
{
    enum Phase : int32_t
    {
        kBegan = 0,
        kMoved = 1,
        kStationary = 2,
        kEnded = 3,
        kCancelled = 4,
    };
    enum Kind : int32_t
    {
        kDirect = 0,
        kIndirect = 1,
        kStylus = 2,
    };
    Vector2f position;  // screen pixels, origin bottom left
    int32_t tapCount;
    int32_t phase;
    int32_t type;
};

// What the mouse simulation reads of touch tracking: the touches published
// for this frame and how many of them are active (neither ended nor
// cancelled, nor indirect). Installed by touch tracking; without a source
// there are no touches.
class ITouchSource
{
public:
    virtual ~ITouchSource() = default;
    virtual int32_t GetPublishedTouchCount() const = 0;
    // Touch `index` (below the published count).
    virtual PublishedTouch GetPublishedTouch(int32_t index) const = 0;
    virtual int32_t GetActiveTouchCount() const = 0;
};
void SetTouchSource(ITouchSource* source);
ITouchSource* GetTouchSource();

// The height of the display in pixels, from the screen manager; GUI events
// measure y from the top. Without a provider the height is 0.
using InputScreenHeightProvider = float (*)();
void SetInputScreenHeightProvider(InputScreenHeightProvider provider);

class InputManager : public GlobalGameManager
{
public:
    static constexpr int32_t kSerializedVersion = 2;
    static constexpr int32_t kJoystickRows = 17;  // row 0 any joystick, rows 1 to 16 the joysticks
    static constexpr int32_t kJoystickAxes = 28;
    static constexpr float kFarAway = 3.4028235e38f;  // the far-away release position

    using KeyBits = std::bitset<670>;

    // Default axes, empty key sets and joystick table, mouse simulation on.
    InputManager(MemLabelId label, ObjectCreationMode mode);
    ~InputManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<InputManager>(); }
    bool HasNoObjectReferences() const override { return true; }

    // Empties the axes and the composition text, then the default axes.
    void Reset() override;
    // ResetInputState.
    void CheckConsistency() override;

    // The 18 default axes (MakeDefaultAxes) and the three Submit and Cancel
    // axes appended to an axis array of settings made before they existed.
    static void MakeDefaultAxes(dynamic_array<InputAxis>& axes);
    static void AddSubmitCancelAxes(dynamic_array<InputAxis>& axes);

    // Key state. Codes outside 0 to 669 read as up and are not written.
    bool GetKey(int32_t code) const;      // held now, or pressed during this frame
    bool GetKeyDown(int32_t code) const;  // pressed during this frame
    bool GetKeyUp(int32_t code) const;    // released during this frame
    void SetKeyState(int32_t code, bool down);
    // Mouse button i (0 to 6) is key 323 + i.
    bool GetMouseButton(int32_t button) const { return GetKey(323 + button); }
    bool GetMouseButtonDown(int32_t button) const { return GetKeyDown(323 + button); }
    bool GetMouseButtonUp(int32_t button) const { return GetKeyUp(323 + button); }

    // Axes by name: true when a button axis of that name had a button go
    // down (up) this frame; the value of largest magnitude over the axes of
    // that name (raw values of button axes), 0 when none matches.
    bool GetButtonDown(const char* name) const;
    bool GetButtonUp(const char* name) const;
    float GetAxisRaw(const char* name) const;
    // The axis value (smoothed by sensitivity and gravity for button axes)
    // of largest magnitude over the axes of that name, 0 when none matches.
    float GetAxis(const char* name) const;

    // Joystick table; out-of-range positions are ignored on write and read as 0.
    void SetJoystickPosition(int32_t joystick, int32_t axis, float value);
    float GetJoystickPosition(int32_t joystick, int32_t axis) const;

    Vector2f GetMousePosition() const { return m_MousePosition; }
    void SetMousePosition(const Vector2f& position) { m_MousePosition = position; }
    Vector2f GetMouseDelta() const { return m_MouseDelta; }
    void SetMouseDelta(const Vector2f& delta) { m_MouseDelta = delta; }
    Vector2f GetMouseScrollDelta() const { return m_ScrollDelta; }
    void SetMouseScrollDelta(const Vector2f& delta) { m_ScrollDelta = delta; }
    bool IsTouchSupported() const { return true; }

    const core::string& GetCompositionString() const { return m_CompositionString; }
    void SetCompositionString(const core::string& text) { m_CompositionString = text; }
    Vector2f GetCompositionCursorPos() const { return m_CompositionCursorPos; }
    void SetCompositionCursorPos(const Vector2f& position) { m_CompositionCursorPos = position; }
    int32_t GetIMECompositionMode() const { return m_IMECompositionMode; }
    void SetIMECompositionMode(int32_t mode) { m_IMECompositionMode = mode; }
    bool GetTextFieldInput() const { return m_TextFieldInput; }
    void SetTextFieldInput(bool input) { m_TextFieldInput = input; }
    bool GetSimulateMouseWithTouches() const { return m_SimulateMouseWithTouches; }
    void SetSimulateMouseWithTouches(bool simulate) { m_SimulateMouseWithTouches = simulate; }

    // Quit handling: both flags set, respectively cleared, together.
    void QuitApplication();
    void CancelQuitApplication();
    bool IsStopRequested() const { return m_StopRequested; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    // Per frame: row 0 of the joystick table takes, per axis, the value of
    // largest magnitude over the joysticks; then every axis updates with the
    // time manager's delta time (0 without one).
    void ProcessInput();
    // Clears the keys pressed and released this frame and both mouse deltas.
    void InputEndFrame();
    // Zeroes every axis, all key sets, the joystick table and both deltas.
    void ResetInputState();
    // Mouse buttons 0 to 2, the mouse position and delta, and GUI events for
    // display `display` from the touches touch tracking published.
    void SimulateMouseWithTouches(int32_t display);

    // The process-wide joystick name registry (ModuleInterfaces.h).
    int32_t GetJoystickIndex(const char* name) const;
    void SetJoystickState(const char* name, int32_t state);

    dynamic_array<InputAxis>& GetAxes() { return m_Axes; }
    const dynamic_array<InputAxis>& GetAxes() const { return m_Axes; }
    const KeyBits& GetCurrentKeys() const { return m_CurrentKeys; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    // GetAxisRaw (raw values of button axes) and GetAxis (values only).
    float LargestAxisValue(const char* name, bool raw) const;

    dynamic_array<InputAxis> m_Axes;
    KeyBits m_CurrentKeys;
    KeyBits m_KeysDownThisFrame;
    KeyBits m_KeysUpThisFrame;
    Vector2f m_MouseDelta{0.0f, 0.0f};
    Vector2f m_ScrollDelta{0.0f, 0.0f};
    Vector2f m_MousePosition{0.0f, 0.0f};
    float m_JoystickAxes[kJoystickRows][kJoystickAxes] = {};
    core::string m_CompositionString;
    Vector2f m_CompositionCursorPos{0.0f, 0.0f};
    int32_t m_IMECompositionMode = 0;
    bool m_TextFieldInput = false;
    bool m_StopRequested = false;
    bool m_QuitRequested = false;
    bool m_SimulateMouseWithTouches = true;

    // The mouse simulation's memory between calls.
    int32_t m_SimulatedTouchCount = 0;
    bool m_SimulatedButtons[2] = {false, false};
    Vector2f m_SimulatedPosition{0.0f, 0.0f};
    // The last position was a cancelled touch's far-away throw.
    bool m_SimulatedPositionThrown = false;
};

// The manager in slot 1, or null.
InputManager* GetInputManager();
// Registers "InputManager" (persistent type ID 13, module "Core") under
// GlobalGameManager; its class initialisation builds the key-name map.
void RegisterInputManagerClass();
// Stores the input manager's work in the player loop's core hooks
// (ProcessInput, the text-field flag, ResetInputState, InputEndFrame and the
// GUI event queue's ClearEvents); each acts on the manager in slot 1 when
// there is one. RemoveInputManagerLoopHooks clears them.
void InstallInputManagerLoopHooks();
void RemoveInputManagerLoopHooks();
