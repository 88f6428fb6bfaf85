#pragma once
// Test support for the input manager (included by tests only): the player
// test fixture with the input manager registered and one in slot 1, a time
// manager whose delta the frames set, and a touch source a test fills.
#include <vector>
#include "Runtime/Input/GUIEventManager.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/KeyCodes.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopForTests.h"

namespace inputtests
{
class FakeTouchSource : public ITouchSource
{
public:
    int32_t GetPublishedTouchCount() const override { return static_cast<int32_t>(touches.size()); }
    PublishedTouch GetPublishedTouch(int32_t index) const override { return touches[index]; }
    int32_t GetActiveTouchCount() const override
    {
        int32_t count = 0;
        for (const PublishedTouch& t : touches)
        {
            if (t.phase != PublishedTouch::kEnded && t.phase != PublishedTouch::kCancelled &&
                t.type != PublishedTouch::kIndirect)
                ++count;
        }
        return count;
    }

    std::vector<PublishedTouch> touches;
};

inline PublishedTouch Touch(float x, float y, int32_t phase = PublishedTouch::kMoved, int32_t taps = 1,
                            int32_t type = PublishedTouch::kDirect)
{
    return PublishedTouch{Vector2f(x, y), taps, phase, type};
}

class InputTest : public playerlooptests::PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        m_Input = Make<InputManager>();
        m_Input->Reset();
        SetManagerBySlot(kInputManagerSlot, m_Input);
        SetTouchSource(&m_Touches);
        SetInputScreenHeightProvider([] { return 480.0f; });
        GetGUIEventManager().ClearEvents();
    }

    void TearDown() override
    {
        SetTouchSource(nullptr);
        SetInputScreenHeightProvider(nullptr);
        DestroyGUIEventManager();
        PlayerLoopTest::TearDown();
    }

    void RegisterTypes() override
    {
        PlayerLoopTest::RegisterTypes();
        RegisterInputManagerClass();
    }

    // The axis at `index` of the manager's array.
    InputAxis& Axis(size_t index) { return m_Input->GetAxes()[index]; }

    // One frame of `dt` seconds of axis updates, then the frame's end.
    void Frame(float dt)
    {
        for (InputAxis& a : m_Input->GetAxes())
            a.Update(dt, *m_Input);
        m_Input->InputEndFrame();
    }

    InputManager* m_Input = nullptr;
    FakeTouchSource m_Touches;
};
} // namespace inputtests
