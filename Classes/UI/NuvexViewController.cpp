#include "Classes/UI/NuvexViewController.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/UI/OrientationSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include <cstring>
#include <string>

namespace
{
// The bundle's status-bar keys, each read once.
struct NuvexStatusBarKeys
{
    bool hiddenRead = false;
    bool hidden = true;
    bool styleRead = false;
    int64_t style = 0;
};
NuvexStatusBarKeys s_NuvexStatusBarKeys;
} // namespace

bool NuvexViewControllerBase::prefersStatusBarHidden() const
{
    NuvexStatusBarKeys& keys = s_NuvexStatusBarKeys;
    if (!keys.hiddenRead)
    {
        keys.hiddenRead = true;
        keys.hidden = true;
        NSBundleInfoBool("UIStatusBarHidden", keys.hidden);
    }
    return keys.hidden;
}

int64_t NuvexViewControllerBase::preferredStatusBarStyle() const
{
    NuvexStatusBarKeys& keys = s_NuvexStatusBarKeys;
    if (!keys.styleRead)
    {
        keys.styleRead = true;
        std::string style;
        keys.style = NSBundleInfoString("UIStatusBarStyle", style) && style == "UIStatusBarStyleLightContent" ? 1 : 0;
    }
    return keys.style;
}

void ResetNuvexStatusBarKeysForTests()
{
    s_NuvexStatusBarKeys = NuvexStatusBarKeys();
}

uint32_t NuvexViewControllerBase::preferredScreenEdgesDeferringSystemGestures() const
{
    return static_cast<uint32_t>(EngineDeferSystemGesturesMode()) & 15u;
}

bool NuvexViewControllerBase::prefersHomeIndicatorAutoHidden() const
{
    return EngineHideHomeButton();
}

void NuvexViewControllerBase::viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator* coordinator)
{
    const int32_t from = NuvexControllerOrientation(this);
    // No coordinator: a zero transform, whose angle is 0.
    const CGAffineTransform target = coordinator != nullptr ? coordinator->targetTransform : CGAffineTransform{0, 0, 0, 0, 0, 0};
    const int32_t to = OrientationAfterTransform(from, target);
    if ((supportedInterfaceOrientations() & NuvexOrientationMaskBit(to)) != 0)
    {
        UIView::setAnimationsEnabled(EngineUseOSAutorotation());
        KeyboardDelegate::StartReorientation();
        NuvexAppControllerViewHandling* delegate = GetNuvexAppControllerViewHandling();
        if (delegate != nullptr)
            delegate->interfaceWillChangeOrientationTo(to);
        auto finish = [this, from] {
            view()->setNeedsLayout();
            if (NuvexAppControllerViewHandling* current = GetNuvexAppControllerViewHandling())
                current->interfaceDidChangeOrientationFrom(from);
            KeyboardDelegate::FinishReorientation();
            UIView::setAnimationsEnabled(true);
        };
        if (coordinator != nullptr)
            coordinator->animateAlongsideTransition(nullptr, finish);
        else
            finish();
    }
    UIViewController::viewWillTransitionToSize(size, coordinator);
}

void NuvexViewControllerBase::viewWillLayoutSubviews()
{
    UIViewController::viewWillLayoutSubviews();
    NuvexPostViewControllerNotification(kNuvexViewWillLayoutSubviews);
}

void NuvexViewControllerBase::viewDidLayoutSubviews()
{
    UIViewController::viewDidLayoutSubviews();
    NuvexPostViewControllerNotification(kNuvexViewDidLayoutSubviews);
}

void NuvexViewControllerBase::viewWillDisappear(bool animated)
{
    UIViewController::viewWillDisappear(animated);
    NuvexPostViewControllerNotification(kNuvexViewWillDisappear);
}

void NuvexViewControllerBase::viewDidDisappear(bool animated)
{
    UIViewController::viewDidDisappear(animated);
    NuvexPostViewControllerNotification(kNuvexViewDidDisappear);
}

void NuvexViewControllerBase::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    NuvexPostViewControllerNotification(kNuvexViewWillAppear);
}

void NuvexViewControllerBase::viewDidAppear(bool animated)
{
    UIViewController::viewDidAppear(animated);
    NuvexPostViewControllerNotification(kNuvexViewDidAppear);
}

uint32_t NuvexDefaultViewController::supportedInterfaceOrientations() const
{
    if (!EngineIsAutorotating())
        RaiseAssertionFailure("NuvexDefaultViewController should be used only if nuvex is set to autorotate");
    return NuvexAutorotationMask();
}

void NuvexViewControllerUpdateAppOrientation(int32_t orientation)
{
    if (NuvexAppControllerViewHandling* delegate = GetNuvexAppControllerViewHandling())
        delegate->updateAppOrientation(orientation);
}

uint32_t NuvexAutorotationMask()
{
    uint32_t mask = 0;
    for (int32_t orientation = 1; orientation <= 4; ++orientation)
        if (EngineIsOrientationEnabled(orientation))
            mask |= NuvexOrientationMaskBit(NuvexToInterfaceOrientation(orientation));
    return mask;
}

void NuvexPostViewControllerNotification(const char* name)
{
    NuvexAppControllerViewHandling* delegate = GetNuvexAppControllerViewHandling();
    NSNotification notification;
    notification.name = name;
    notification.object = delegate != nullptr ? delegate->rootViewController() : nullptr;
    PostNotification(notification);
}

namespace
{
struct NuvexListenerBinding
{
    const char* selector;
    const char* name;
    void (NuvexViewControllerListener::*method)(const NSNotification&);
};
const NuvexListenerBinding kNuvexListenerBindings[] = {
    {"viewWillLayoutSubviews:", kNuvexViewWillLayoutSubviews, &NuvexViewControllerListener::viewWillLayoutSubviews},
    {"viewDidLayoutSubviews:", kNuvexViewDidLayoutSubviews, &NuvexViewControllerListener::viewDidLayoutSubviews},
    {"viewWillDisappear:", kNuvexViewWillDisappear, &NuvexViewControllerListener::viewWillDisappear},
    {"viewDidDisappear:", kNuvexViewDidDisappear, &NuvexViewControllerListener::viewDidDisappear},
    {"viewWillAppear:", kNuvexViewWillAppear, &NuvexViewControllerListener::viewWillAppear},
    {"viewDidAppear:", kNuvexViewDidAppear, &NuvexViewControllerListener::viewDidAppear},
    {"interfaceWillChangeOrientation:", kNuvexInterfaceWillChangeOrientation, &NuvexViewControllerListener::interfaceWillChangeOrientation},
    {"interfaceDidChangeOrientation:", kNuvexInterfaceDidChangeOrientation, &NuvexViewControllerListener::interfaceDidChangeOrientation},
};
} // namespace

void NuvexRegisterViewControllerListener(NuvexViewControllerListener* listener)
{
    if (listener == nullptr)
        return;
    for (const NuvexListenerBinding& binding : kNuvexListenerBindings)
    {
        if (!listener->respondsToSelector(binding.selector))
            continue;
        auto method = binding.method;
        AddNotificationObserver(listener, binding.name, nullptr,
                                [listener, method](const NSNotification& notification) { (listener->*method)(notification); });
    }
}

void NuvexUnregisterViewControllerListener(NuvexViewControllerListener* listener)
{
    for (const NuvexListenerBinding& binding : kNuvexListenerBindings)
        RemoveNotificationObserver(listener, binding.name, nullptr);
}
