#include "Runtime/Input/InputManager.h"
#include <cmath>
#include <cstring>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Input/GUIEventManager.h"
#include "Runtime/Input/InputManagerTransfer.h"
#include "Runtime/Input/KeyCodes.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
ITouchSource* s_InputTouchSource = nullptr;
InputScreenHeightProvider s_InputScreenHeightProvider = nullptr;

struct InputDefaultAxisRow
{
    const char* name;
    int32_t type;
    const char* positive;
    const char* negative;
    const char* altPositive;
    const char* altNegative;
    float gravity;
    float dead;
    float sensitivity;
    bool snap;
    bool invert;
    int32_t axis;
};

// Empty button names mean none (code 0).
const InputDefaultAxisRow kInputDefaultAxes[] = {
    {"Horizontal", 0, "right", "left", "d", "a", 3.0f, 0.001f, 3.0f, true, false, 0},
    {"Vertical", 0, "up", "down", "w", "s", 3.0f, 0.001f, 3.0f, true, false, 0},
    {"Fire1", 0, "left ctrl", "", "mouse 0", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Fire2", 0, "left alt", "", "mouse 1", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Fire3", 0, "left shift", "", "mouse 2", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Jump", 0, "space", "", "", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Mouse X", 1, "", "", "", "", 0.0f, 0.0f, 0.1f, false, false, 0},
    {"Mouse Y", 1, "", "", "", "", 0.0f, 0.0f, 0.1f, false, false, 1},
    {"Mouse ScrollWheel", 1, "", "", "", "", 0.0f, 0.0f, 0.1f, false, false, 2},
    {"Horizontal", 2, "", "", "", "", 0.0f, 0.19f, 1.0f, false, false, 0},
    {"Vertical", 2, "", "", "", "", 0.0f, 0.19f, 1.0f, false, true, 1},
    {"Fire1", 0, "joystick button 0", "", "", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Fire2", 0, "joystick button 1", "", "", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Fire3", 0, "joystick button 2", "", "", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Jump", 0, "joystick button 3", "", "", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
};

const InputDefaultAxisRow kInputSubmitCancelAxes[] = {
    {"Submit", 0, "return", "", "joystick button 0", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Submit", 0, "enter", "", "space", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
    {"Cancel", 0, "escape", "", "joystick button 1", "", 1000.0f, 0.001f, 1000.0f, false, false, 0},
};

template<size_t N>
void InputAppendAxes(dynamic_array<InputAxis>& axes, const InputDefaultAxisRow (&rows)[N])
{
    for (const InputDefaultAxisRow& row : rows)
    {
        InputAxis a(row.name);
        a.type = row.type;
        a.positiveButton = KeyNameToCode(row.positive);
        a.negativeButton = KeyNameToCode(row.negative);
        a.altPositiveButton = KeyNameToCode(row.altPositive);
        a.altNegativeButton = KeyNameToCode(row.altNegative);
        a.gravity = row.gravity;
        a.dead = row.dead;
        a.sensitivity = row.sensitivity;
        a.snap = row.snap;
        a.invert = row.invert;
        a.axis = row.axis;
        axes.push_back(a);
    }
}

bool InputKeyInRange(int32_t code)
{
    return code >= 0 && code < kKeyCodeCount;
}

uint32_t InputQueryHash(const char* name)
{
    return InputAxisNameHash(name, std::strlen(name));
}

// The loop hooks: each acts on the manager in slot 1, if any.
void InputHookProcessInput()
{
    if (InputManager* input = GetInputManager())
        input->ProcessInput();
}

bool InputHookTextFieldInput()
{
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetTextFieldInput();
}

void InputHookResetInputState()
{
    if (InputManager* input = GetInputManager())
        input->ResetInputState();
}

void InputHookEndFrame()
{
    if (InputManager* input = GetInputManager())
        input->InputEndFrame();
}

void InputHookClearGUIEvents()
{
    GetGUIEventManager().ClearEvents();
}

void InputManagerInitializeClass()
{
    InitializeKeyNames();
}

void InputManagerCleanupClass()
{
    CleanupKeyNames();
}
} // namespace

void SetTouchSource(ITouchSource* source)
{
    s_InputTouchSource = source;
}

ITouchSource* GetTouchSource()
{
    return s_InputTouchSource;
}

void SetInputScreenHeightProvider(InputScreenHeightProvider provider)
{
    s_InputScreenHeightProvider = provider;
}

InputManager::InputManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode), m_Axes(kMemInput)
{
    MakeDefaultAxes(m_Axes);
}

InputManager::~InputManager() = default;

void InputManager::Reset()
{
    GlobalGameManager::Reset();
    m_Axes.clear();
    m_CompositionString.clear();
    MakeDefaultAxes(m_Axes);
}

void InputManager::CheckConsistency()
{
    GlobalGameManager::CheckConsistency();
    ResetInputState();
}

void InputManager::MakeDefaultAxes(dynamic_array<InputAxis>& axes)
{
    InputAppendAxes(axes, kInputDefaultAxes);
    AddSubmitCancelAxes(axes);
}

void InputManager::AddSubmitCancelAxes(dynamic_array<InputAxis>& axes)
{
    InputAppendAxes(axes, kInputSubmitCancelAxes);
}

bool InputManager::GetKey(int32_t code) const
{
    return InputKeyInRange(code) && (m_CurrentKeys.test(code) || m_KeysDownThisFrame.test(code));
}

bool InputManager::GetKeyDown(int32_t code) const
{
    return InputKeyInRange(code) && m_KeysDownThisFrame.test(code);
}

bool InputManager::GetKeyUp(int32_t code) const
{
    return InputKeyInRange(code) && m_KeysUpThisFrame.test(code);
}

void InputManager::SetKeyState(int32_t code, bool down)
{
    if (!InputKeyInRange(code))
        return;
    if (down)
    {
        if (!m_CurrentKeys.test(code))
            m_KeysDownThisFrame.set(code);
        m_CurrentKeys.set(code);
    }
    else
    {
        if (m_CurrentKeys.test(code))
            m_KeysUpThisFrame.set(code);
        m_CurrentKeys.reset(code);
    }
}

bool InputManager::GetButtonDown(const char* name) const
{
    if (name == nullptr)
        return false;
    const uint32_t hash = InputQueryHash(name);
    for (const InputAxis& a : m_Axes)
    {
        if (a.type != InputAxis::kKeyOrMouseButton || !a.NameMatches(name, hash))
            continue;
        if (GetKeyDown(a.positiveButton) || GetKeyDown(a.negativeButton) || GetKeyDown(a.altPositiveButton) ||
            GetKeyDown(a.altNegativeButton))
            return true;
    }
    return false;
}

bool InputManager::GetButtonUp(const char* name) const
{
    if (name == nullptr)
        return false;
    const uint32_t hash = InputQueryHash(name);
    for (const InputAxis& a : m_Axes)
    {
        if (a.type != InputAxis::kKeyOrMouseButton || !a.NameMatches(name, hash))
            continue;
        if (GetKeyUp(a.positiveButton) || GetKeyUp(a.negativeButton) || GetKeyUp(a.altPositiveButton) ||
            GetKeyUp(a.altNegativeButton))
            return true;
    }
    return false;
}

float InputManager::LargestAxisValue(const char* name, bool raw) const
{
    if (name == nullptr)
        return 0.0f;
    const uint32_t hash = InputQueryHash(name);
    float result = 0.0f;
    for (const InputAxis& a : m_Axes)
    {
        if (!a.NameMatches(name, hash))
            continue;
        const float v = raw && a.type == InputAxis::kKeyOrMouseButton ? a.rawValue : a.value;
        if (std::fabs(v) > std::fabs(result))
            result = v;
    }
    return result;
}

float InputManager::GetAxisRaw(const char* name) const
{
    return LargestAxisValue(name, true);
}

float InputManager::GetAxis(const char* name) const
{
    return LargestAxisValue(name, false);
}

void InputManager::SetJoystickPosition(int32_t joystick, int32_t axis, float value)
{
    if (joystick < 0 || joystick >= kJoystickRows || axis < 0 || axis >= kJoystickAxes)
        return;
    m_JoystickAxes[joystick][axis] = value;
}

float InputManager::GetJoystickPosition(int32_t joystick, int32_t axis) const
{
    if (joystick < 0 || joystick >= kJoystickRows || axis < 0 || axis >= kJoystickAxes)
        return 0.0f;
    return m_JoystickAxes[joystick][axis];
}

void InputManager::QuitApplication()
{
    m_StopRequested = true;
    m_QuitRequested = true;
}

void InputManager::CancelQuitApplication()
{
    m_StopRequested = false;
    m_QuitRequested = false;
}

void InputManager::ProcessInput()
{
    // Row 0 answers "any joystick": per axis the value of largest magnitude,
    // the first joystick winning a tie.
    for (int32_t axis = 0; axis < kJoystickAxes; ++axis)
        m_JoystickAxes[0][axis] = 0.0f;
    for (int32_t row = 1; row < kJoystickRows; ++row)
    {
        for (int32_t axis = 0; axis < kJoystickAxes; ++axis)
        {
            if (std::fabs(m_JoystickAxes[row][axis]) > std::fabs(m_JoystickAxes[0][axis]))
                m_JoystickAxes[0][axis] = m_JoystickAxes[row][axis];
        }
    }

    const TimeManager* time = GetTimeManager();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    for (InputAxis& a : m_Axes)
        a.Update(dt, *this);
}

void InputManager::InputEndFrame()
{
    m_KeysDownThisFrame.reset();
    m_KeysUpThisFrame.reset();
    m_MouseDelta = Vector2f(0.0f, 0.0f);
    m_ScrollDelta = Vector2f(0.0f, 0.0f);
}

void InputManager::ResetInputState()
{
    for (InputAxis& a : m_Axes)
    {
        a.value = 0.0f;
        a.rawValue = 0.0f;
    }
    m_CurrentKeys.reset();
    m_KeysDownThisFrame.reset();
    m_KeysUpThisFrame.reset();
    for (auto& row : m_JoystickAxes)
    {
        for (float& v : row)
            v = 0.0f;
    }
    m_MouseDelta = Vector2f(0.0f, 0.0f);
    m_ScrollDelta = Vector2f(0.0f, 0.0f);
}

void InputManager::SimulateMouseWithTouches(int32_t display)
{
    const ITouchSource* touches = s_InputTouchSource;
    const int32_t active = touches != nullptr ? touches->GetActiveTouchCount() : 0;
    const int32_t published = touches != nullptr ? touches->GetPublishedTouchCount() : 0;

    // 1. The first three touches hold mouse buttons 0 to 2.
    bool pressed[3];
    for (int32_t i = 0; i < 3; ++i)
    {
        pressed[i] = i < active;
        if (!m_SimulateMouseWithTouches)
            continue;
        if (i < active)
            SetKeyState(kKeyCodeMouse0 + i, true);
        else if (i < m_SimulatedTouchCount)
            SetKeyState(kKeyCodeMouse0 + i, false);
    }
    m_SimulatedTouchCount = active;

    // 2. The pointer sits at the centre of the touches; a cancelled touch
    // throws it far away, out of every control.
    // The throw is no movement: the delta stays zero in that frame, and the
    // next touch starts from its own position rather than from far away.
    if (published > 0)
    {
        Vector2f sum(0.0f, 0.0f);
        bool cancelled = false;
        for (int32_t i = 0; i < published; ++i)
        {
            const PublishedTouch touch = touches->GetPublishedTouch(i);
            if (touch.phase == PublishedTouch::kCancelled)
            {
                sum = Vector2f(kFarAway, kFarAway);
                cancelled = true;
                break;
            }
            if (touch.type == PublishedTouch::kIndirect)
                continue;
            sum.x += touch.position.x;
            sum.y += touch.position.y;
        }
        const Vector2f p(sum.x / published, sum.y / published);
        m_MousePosition = p;
        if (cancelled || m_SimulatedPositionThrown)
            m_MouseDelta = Vector2f(0.0f, 0.0f);
        else
            m_MouseDelta = Vector2f(p.x - m_SimulatedPosition.x, p.y - m_SimulatedPosition.y);
        m_ScrollDelta = Vector2f(0.0f, 0.0f);
        m_SimulatedPosition = p;
        m_SimulatedPositionThrown = cancelled;
    }

    // 3. GUI events.
    int32_t clickCount = 1;
    for (int32_t i = 0; i < active && i < published; ++i)
    {
        const int32_t taps = touches->GetPublishedTouch(i).tapCount;
        if (taps > clickCount)
            clickCount = taps;
    }
    const float screenHeight = s_InputScreenHeightProvider != nullptr ? s_InputScreenHeightProvider() : 0.0f;
    InputEvent event(display);
    event.mousePosition = Vector2f(m_MousePosition.x, screenHeight - m_MousePosition.y);
    event.delta = m_MouseDelta;
    event.pressure = 1.0f;
    event.clickCount = clickCount;

    GUIEventManager& queue = GetGUIEventManager();
    const float moved = m_MouseDelta.x * m_MouseDelta.x + m_MouseDelta.y * m_MouseDelta.y +
                        m_ScrollDelta.x * m_ScrollDelta.x + m_ScrollDelta.y * m_ScrollDelta.y;
    if (moved > 0.000001f)
    {
        // Plain moves are not queued: only a drag of a held button is.
        event.rawType = InputEvent::kMouseMove;
        event.button = 0;
        if (pressed[0] && m_SimulatedButtons[0])
            event.rawType = InputEvent::kMouseDrag;
        if (pressed[1] && m_SimulatedButtons[1])
        {
            event.rawType = InputEvent::kMouseDrag;
            event.button = 1;
        }
        if (event.rawType == InputEvent::kMouseDrag)
            queue.QueueEvent(event);
    }
    for (int32_t button = 0; button < 2; ++button)
    {
        if (pressed[button] == m_SimulatedButtons[button])
            continue;
        event.rawType = pressed[button] ? InputEvent::kMouseDown : InputEvent::kMouseUp;
        event.button = button;
        queue.QueueEvent(event);
        if (!pressed[button])
        {
            InputEvent away(display);
            away.rawType = InputEvent::kMouseUp;
            away.mousePosition = Vector2f(kFarAway, kFarAway);
            queue.QueueEvent(away);
        }
        m_SimulatedButtons[button] = pressed[button];
    }
}

int32_t InputManager::GetJoystickIndex(const char* name) const
{
    return ::GetJoystickIndex(name);
}

void InputManager::SetJoystickState(const char* name, int32_t state)
{
    ::SetJoystickState(name, state);
}

NUVEX_DEFINE_TRANSFER_ENTRIES(InputManager)

InputManager* GetInputManager()
{
    Object* manager = GetManagerBySlot(kInputManagerSlot);
    return manager != nullptr && manager->Is<InputManager>() ? static_cast<InputManager*>(manager) : nullptr;
}

void RegisterInputManagerClass()
{
    NativeClassInfo info{"InputManager", "", "Core", 13};
    info.initializeClass = &InputManagerInitializeClass;
    info.cleanupClass = &InputManagerCleanupClass;
    RegisterNativeClass<InputManager, GlobalGameManager>(info);
}

void InstallInputManagerLoopHooks()
{
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    hooks.processInput = &InputHookProcessInput;
    hooks.getTextFieldInput = &InputHookTextFieldInput;
    hooks.resetInputState = &InputHookResetInputState;
    hooks.inputEndFrame = &InputHookEndFrame;
    hooks.clearGUIEvents = &InputHookClearGUIEvents;
}

void RemoveInputManagerLoopHooks()
{
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    hooks.processInput = nullptr;
    hooks.getTextFieldInput = nullptr;
    hooks.resetInputState = nullptr;
    hooks.inputEndFrame = nullptr;
    hooks.clearGUIEvents = nullptr;
}
