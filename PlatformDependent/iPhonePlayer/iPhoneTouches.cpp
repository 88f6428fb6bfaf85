#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "PlatformDependent/iPhonePlayer/iPhoneNewInput.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Logging/LogAssert.h"
#include <algorithm>
#include <mutex>
#include <set>

namespace
{
// A slot: the published part and the tracking state behind it.
struct TouchSlot
{
    IPhoneTouch touch;
    UITouch* uiTouch = nullptr;  // none while the slot is free
    uint32_t frameStamp = 0;
    double lastTimestamp = 0.0;
    int32_t pendingPhase = 0;  // 3 or 4: an end that arrived in the touch's first frame
};

struct TouchTables
{
    TouchSlot slots[kMaxTouchSlots];
    int32_t slotHighWater = 0;
    TouchSlot published[kMaxTouchSlots];
    int32_t publishedCount = 0;
    uint32_t touchFrame = 1;
    bool classicTouchesEnabled = false;
    std::set<UIView*> ignoredViews;
    std::set<UIView*> mainViewLocatedViews;
    UIView* mainView = nullptr;
    bool stylusDataEnabled = false;
};
TouchTables s_Touches;

struct TouchCapabilities
{
    bool computed = false;
    bool forceTouchAvailable = false;
    bool stylusSupported = false;
    int stylusOverride = -1;
};
TouchCapabilities s_TouchCapabilities;

struct AccelerationSampleList
{
    std::mutex mutex;
    std::vector<AccelerationSample> samples;
    float last[3] = {0, 0, 0};
    double lastTime = 0.0;
    bool hasLastTime = false;
    uint32_t frame = 0;
};
AccelerationSampleList s_Acceleration;

ClassicControllerHooks s_ClassicControllers;

bool TouchPhaseIsOver(int32_t phase)
{
    return phase == UITouch::kEnded || phase == UITouch::kCancelled;
}

const TouchCapabilities& GetTouchCapabilities()
{
    TouchCapabilities& c = s_TouchCapabilities;
    if (!c.computed)
    {
        // The host counts as a system with touch types and force-touch traits.
        c.forceTouchAvailable = GetMainScreenState().forceTouchCapability == 2;
        c.stylusSupported = c.stylusOverride >= 0 ? c.stylusOverride == 1 : NuvexDeviceSupportsStylus();
        c.computed = true;
    }
    return c;
}

// What the mouse simulation of the input manager reads.
class IPhoneTouchSource : public ITouchSource
{
public:
    int32_t GetPublishedTouchCount() const override { return s_Touches.publishedCount; }
    PublishedTouch GetPublishedTouch(int32_t index) const override
    {
        const IPhoneTouch& t = s_Touches.published[index].touch;
        return PublishedTouch{Vector2f(t.position.x, t.position.y), t.tapCount, t.phase, t.type};
    }
    int32_t GetActiveTouchCount() const override { return ::GetActiveTouchCount(); }
};
IPhoneTouchSource s_IPhoneTouchSource;

IPhoneTouch::Point TouchScreenPointOf(const CGPoint& point, const UIView* view)
{
    if (!view)
        return IPhoneTouch::Point{0.0f, 0.0f};
    TouchScreenPoint p = TouchPointToScreen(point.x, point.y, *view);
    return IPhoneTouch::Point{p.x, p.y};
}

void ResetSlotForNewFrame(TouchSlot& slot, int32_t phase)
{
    slot.touch.deltaTime = 0.0f;
    slot.touch.tapCount = 0;
    slot.touch.deltaPosition = IPhoneTouch::Point{0.0f, 0.0f};
    slot.touch.phase = phase;
    slot.pendingPhase = 0;
    slot.touch.pressure = 1.0f;
    slot.touch.maximumPressure = 1.0f;
    slot.touch.altitudeAngle = 0.0f;
    slot.touch.azimuthAngle = 0.0f;
}

// The slot tracking `touch` in this frame, or a newly taken free one; -1
// when all 128 are held.
int32_t FindTouchSlot(UITouch* touch, uint32_t frame, bool& newlyTaken)
{
    newlyTaken = false;
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
    {
        const TouchSlot& slot = s_Touches.slots[i];
        if (slot.uiTouch == touch && !TouchPhaseIsOver(slot.pendingPhase) &&
            (slot.frameStamp < frame || !TouchPhaseIsOver(slot.touch.phase)))
            return i;
    }
    for (int32_t i = 0; i < kMaxTouchSlots; ++i)
    {
        if (s_Touches.slots[i].uiTouch == nullptr)
        {
            s_Touches.slotHighWater = std::max(s_Touches.slotHighWater, i + 1);
            newlyTaken = true;
            return i;
        }
    }
    return -1;
}

void TrackOneTouch(UITouch* touch, uint32_t frame)
{
    bool newlyTaken = false;
    int32_t index = FindTouchSlot(touch, frame, newlyTaken);
    if (index < 0)
    {
        ErrorString("Out of free touches!");
        return;
    }
    TouchSlot& slot = s_Touches.slots[index];
    int32_t phase = touch->phase;
    if (newlyTaken)
    {
        slot.uiTouch = touch;
        // A touch first seen after its beginning (for example after focus
        // came back) measures its time from now, not from the slot's
        // previous occupant.
        slot.lastTimestamp = touch->timestamp;
        slot.frameStamp = 0;
    }
    if (phase == UITouch::kBegan)
        slot.lastTimestamp = touch->timestamp;
    if (phase == UITouch::kBegan || slot.frameStamp < frame)
    {
        ResetSlotForNewFrame(slot, phase);
    }
    else if (TouchPhaseIsOver(phase))
    {
        // A second callback within one frame: an end right after the
        // beginning waits so that the beginning is published first.
        if (slot.touch.phase == UITouch::kBegan)
            slot.pendingPhase = phase;
        else
            slot.touch.phase = phase;
    }
    else if (phase == UITouch::kMoved && slot.touch.phase == UITouch::kStationary)
    {
        slot.touch.phase = UITouch::kMoved;
    }

    UIView* locationView = s_Touches.mainViewLocatedViews.count(touch->view) ? s_Touches.mainView : touch->view;
    slot.touch.type = touch->type;

    const TouchCapabilities& caps = GetTouchCapabilities();
    bool isStylus = touch->type == UITouch::kStylus;
    CGPoint location = touch->location, previous = touch->previousLocation;
    if (s_Touches.stylusDataEnabled && caps.stylusSupported && isStylus)
    {
        location = touch->preciseLocation;
        previous = touch->precisePreviousLocation;
        slot.touch.azimuthAngle = float(touch->azimuthAngle);
        slot.touch.altitudeAngle = float(touch->altitudeAngle);
    }
    IPhoneTouch::Point position = TouchScreenPointOf(location, locationView);
    IPhoneTouch::Point previousPosition = TouchScreenPointOf(previous, locationView);
    slot.touch.position = position;
    slot.touch.rawPosition = IPhoneTouch::Point{float(location.x), float(location.y)};
    slot.touch.deltaPosition.x += position.x - previousPosition.x;
    slot.touch.deltaPosition.y += position.y - previousPosition.y;

    slot.touch.radius = float(touch->majorRadius);
    slot.touch.radiusTolerance = float(touch->majorRadiusTolerance);
    slot.touch.tapCount = touch->tapCount;

    slot.touch.deltaTime += float(std::max(0.0, touch->timestamp - slot.lastTimestamp));
    slot.lastTimestamp = touch->timestamp;
    slot.frameStamp = frame;

    if (isStylus || caps.forceTouchAvailable)
    {
        slot.touch.pressure = float(touch->force);
        slot.touch.maximumPressure = float(touch->maximumPossibleForce);
    }
    if (slot.touch.deltaTime < 0.0f)
        slot.touch.deltaTime = 0.0f;
    if (slot.lastTimestamp < 0.0)
        slot.lastTimestamp = 0.0;
}
}

void InitializeInputBackends()
{
    IPhonePlatformSettings settings = GetIPhonePlatformSettings();
    if (settings.enableNativePlatformBackendsForNewInputSystem)
        iphone::NewInput::InitializeNewInputDevices();
    if (settings.disableOldInputManagerSupport)
    {
        s_Touches.classicTouchesEnabled = false;
    }
    else
    {
        s_Touches.classicTouchesEnabled = true;
        s_Touches.touchFrame = 1;
        ResetTouches();
        ClearAccelerationSamples();
    }
    SetTouchSource(&s_IPhoneTouchSource);
}

void ShutdownInputBackends()
{
    if (iphone::NewInput::IsNewInputInitialized())
        iphone::NewInput::ShutdownNewInputDevices();
    if (s_Touches.classicTouchesEnabled)
    {
        ResetTouches();
        ClearAccelerationSamples();
        GetMainScreenState().generatingOrientationNotifications = false;
    }
    if (GetTouchSource() == &s_IPhoneTouchSource)
        SetTouchSource(nullptr);
}

bool IsClassicTouchTrackingEnabled()
{
    return s_Touches.classicTouchesEnabled;
}

void TrackTouches(UITouch* const* changed, size_t changedCount, UITouch* const* all, size_t allCount)
{
    if (iphone::NewInput::IsNewInputInitialized())
        iphone::NewInput::HandleTouches(changed, changedCount);
    if (!s_Touches.classicTouchesEnabled)
        return;
    uint32_t frame = s_Touches.touchFrame;
    for (size_t i = 0; i < changedCount; ++i)
    {
        UITouch* touch = changed[i];
        if (!touch || s_Touches.ignoredViews.count(touch->view))
            continue;
        TrackOneTouch(touch, frame);
    }
    // Touches the system dropped without an end are cancelled.
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
    {
        TouchSlot& slot = s_Touches.slots[i];
        if (!slot.uiTouch || TouchPhaseIsOver(slot.touch.phase) || TouchPhaseIsOver(slot.pendingPhase))
            continue;
        if (std::find(all, all + allCount, slot.uiTouch) == all + allCount)
            slot.touch.phase = UITouch::kCancelled;
    }
}

void UpdateTouches()
{
    if (!s_Touches.classicTouchesEnabled)
        return;
    uint32_t frame = s_Touches.touchFrame;
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
    {
        TouchSlot& slot = s_Touches.slots[i];
        if (slot.frameStamp < frame && slot.uiTouch && !TouchPhaseIsOver(slot.touch.phase) && slot.pendingPhase)
        {
            slot.touch.phase = slot.pendingPhase;
            slot.pendingPhase = 0;
            slot.touch.deltaPosition = IPhoneTouch::Point{0.0f, 0.0f};
            slot.frameStamp = frame;
        }
    }
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
    {
        TouchSlot& slot = s_Touches.slots[i];
        if (slot.frameStamp < frame && slot.uiTouch && !TouchPhaseIsOver(slot.touch.phase))
        {
            slot.touch.phase = UITouch::kStationary;
            slot.touch.deltaPosition = IPhoneTouch::Point{0.0f, 0.0f};
            slot.frameStamp = frame;
        }
    }
    int32_t count = 0;
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
        if (s_Touches.slots[i].uiTouch)
            s_Touches.published[count++] = s_Touches.slots[i];
    s_Touches.publishedCount = count;
    ++s_Touches.touchFrame;
    int32_t highWater = 0;
    for (int32_t i = 0; i < s_Touches.slotHighWater; ++i)
    {
        TouchSlot& slot = s_Touches.slots[i];
        if (slot.uiTouch && slot.frameStamp <= frame && TouchPhaseIsOver(slot.touch.phase))
            slot.uiTouch = nullptr;  // the id stays with the slot
        if (slot.uiTouch)
            highWater = i + 1;
    }
    s_Touches.slotHighWater = highWater;

    if (InputManager* input = GetInputManager())
        input->SimulateMouseWithTouches(0);
    if (s_ClassicControllers.update)
        s_ClassicControllers.update();
}

void ResetTouches()
{
    for (int32_t i = 0; i < kMaxTouchSlots; ++i)
    {
        TouchSlot& slot = s_Touches.slots[i];
        slot = TouchSlot();
        slot.touch = IPhoneTouch{};
        slot.touch.id = i;
        slot.touch.phase = UITouch::kCancelled;
        s_Touches.published[i] = TouchSlot();
    }
    s_Touches.slotHighWater = 0;
    s_Touches.publishedCount = 0;
}

void ResetTouchInput()
{
    s_Touches.touchFrame = 1;
    ResetTouches();
    ClearAccelerationSamples();
}

int32_t GetTouchCount()
{
    return s_Touches.publishedCount;
}

bool GetTouch(int32_t index, IPhoneTouch& out)
{
    if (index < 0 || index >= s_Touches.publishedCount)
        return false;
    out = s_Touches.published[index].touch;
    return true;
}

int32_t GetActiveTouchCount()
{
    int32_t count = 0;
    for (int32_t i = 0; i < s_Touches.publishedCount; ++i)
    {
        const TouchSlot& slot = s_Touches.published[i];
        if (slot.uiTouch && !TouchPhaseIsOver(slot.touch.phase) && slot.touch.type != UITouch::kIndirect)
            ++count;
    }
    return count;
}

void SetViewTouchProcessing(UIView* view, int32_t mode)
{
    s_Touches.ignoredViews.erase(view);
    s_Touches.mainViewLocatedViews.erase(view);
    if (mode == 0)
        s_Touches.ignoredViews.insert(view);
    else if (mode == 1)
        s_Touches.mainViewLocatedViews.insert(view);
}

void SetTouchMainView(UIView* view)
{
    s_Touches.mainView = view;
}

UIView* GetTouchMainView()
{
    return s_Touches.mainView;
}

void SetShellStylusDataEnabled(bool enabled)
{
    s_Touches.stylusDataEnabled = enabled;
}

int32_t GetDeviceOrientation()
{
    UIScreenState& screen = GetMainScreenState();
    screen.generatingOrientationNotifications = true;
    return screen.deviceOrientation;
}

bool IsMultiTouchEnabled()
{
    return s_Touches.mainView && s_Touches.mainView->multipleTouchEnabled;
}

bool IsMousePresent()
{
    return false;
}

bool IsTouchPressureSupported()
{
    const TouchCapabilities& caps = GetTouchCapabilities();
    return caps.forceTouchAvailable || caps.stylusSupported;
}

bool IsStylusTouchSupported()
{
    return GetTouchCapabilities().stylusSupported;
}

void ResetTouchCapabilitiesForTests(int stylusOverride)
{
    s_TouchCapabilities = TouchCapabilities();
    s_TouchCapabilities.stylusOverride = stylusOverride;
}

void SetClassicControllerHooks(const ClassicControllerHooks& hooks)
{
    s_ClassicControllers = hooks;
}

const ClassicControllerHooks& GetClassicControllerHooks()
{
    return s_ClassicControllers;
}

void GetPlatformJoystickNames(std::vector<core::string>& names)
{
    names.clear();
    if (!s_ClassicControllers.getCount || !s_ClassicControllers.getName)
        return;
    int32_t count = s_ClassicControllers.getCount();
    for (int32_t i = 0; i < count; ++i)
    {
        char name[128] = {};
        s_ClassicControllers.getName(i, name, sizeof(name));
        name[sizeof(name) - 1] = '\0';
        names.push_back(core::string(name));
    }
}

void AddAccelerationSample(float x, float y, float z, double timestamp)
{
    std::lock_guard<std::mutex> lock(s_Acceleration.mutex);
    uint32_t frame = s_Touches.touchFrame;
    if (s_Acceleration.frame < frame)
    {
        s_Acceleration.samples.clear();
        s_Acceleration.last[0] = s_Acceleration.last[1] = s_Acceleration.last[2] = 0.0f;
    }
    if (s_Acceleration.samples.size() < kMaxAccelerationSamples)
    {
        float delta = s_Acceleration.hasLastTime ? float(timestamp - s_Acceleration.lastTime) : 0.0f;
        s_Acceleration.samples.push_back(AccelerationSample{x, y, z, delta});
    }
    s_Acceleration.last[0] = x;
    s_Acceleration.last[1] = y;
    s_Acceleration.last[2] = z;
    s_Acceleration.lastTime = timestamp;
    s_Acceleration.hasLastTime = true;
    s_Acceleration.frame = frame;
}

std::vector<AccelerationSample> GetAccelerationSamples()
{
    std::lock_guard<std::mutex> lock(s_Acceleration.mutex);
    return s_Acceleration.samples;
}

void ClearAccelerationSamples()
{
    std::lock_guard<std::mutex> lock(s_Acceleration.mutex);
    s_Acceleration.samples.clear();
    s_Acceleration.last[0] = s_Acceleration.last[1] = s_Acceleration.last[2] = 0.0f;
    s_Acceleration.hasLastTime = false;
    s_Acceleration.frame = 0;
}
