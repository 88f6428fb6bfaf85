#pragma once
// The shell's view controllers: the base every root controller shares
// (status bar, home indicator, system-gesture edges, rotation, appearance
// notifications), the autorotating default controller and one controller
// per fixed orientation; and the listeners that follow the root controller's
// appearance through the default notification centre.
//
// Main thread only.
#include <cstdint>
#include "Platform/Host/iOS/HostWindow.h"

struct NSNotification;

// The notifications posted after the base's appearance and layout methods
// (object: the delegate's root view controller, no user info), and the two
// orientation names a listener may observe for other posters.
inline constexpr const char kNuvexViewWillLayoutSubviews[] = "kNuvexViewWillLayoutSubviews";
inline constexpr const char kNuvexViewDidLayoutSubviews[] = "kNuvexViewDidLayoutSubviews";
inline constexpr const char kNuvexViewWillDisappear[] = "kNuvexViewWillDisappear";
inline constexpr const char kNuvexViewDidDisappear[] = "kNuvexViewDidDisappear";
inline constexpr const char kNuvexViewWillAppear[] = "kNuvexViewWillAppear";
inline constexpr const char kNuvexViewDidAppear[] = "kNuvexViewDidAppear";
inline constexpr const char kNuvexInterfaceWillChangeOrientation[] = "kNuvexInterfaceWillChangeOrientation";
inline constexpr const char kNuvexInterfaceDidChangeOrientation[] = "kNuvexInterfaceDidChangeOrientation";

class NuvexViewControllerBase : public UIViewController
{
public:
    bool shouldAutorotate() const override { return true; }
    // The information key "UIStatusBarHidden", read once; hidden when the
    // key is missing.
    bool prefersStatusBarHidden() const override;
    // The key "UIStatusBarStyle", read once: 1 (light content) for
    // "UIStatusBarStyleLightContent", else 0.
    int64_t preferredStatusBarStyle() const override;
    // The low four bits of the engine's mode (top 1, left 2, bottom 4,
    // right 8).
    uint32_t preferredScreenEdgesDeferringSystemGestures() const override;
    bool prefersHomeIndicatorAutoHidden() const override;
    // When the controller supports the orientation the transition leads to:
    // animations follow the engine's choice of OS autorotation, the keyboard
    // and the delegate hear of the change, and once the transition ends the
    // view lays out again, the delegate hears it is done and animations are
    // back on.
    void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator* coordinator) override;

    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};

// The root controller while the engine rotates automatically: the
// orientations the engine enables. Used otherwise it fails the assertion.
class NuvexDefaultViewController : public NuvexViewControllerBase
{
public:
    uint32_t supportedInterfaceOrientations() const override;
};

// One orientation each; appearing tells the delegate the orientation.
template<int32_t Orientation>
class NuvexFixedOrientationViewController : public NuvexViewControllerBase
{
public:
    uint32_t supportedInterfaceOrientations() const override { return 1u << Orientation; }
    void viewWillAppear(bool animated) override;
};
using NuvexPortraitOnlyViewController = NuvexFixedOrientationViewController<1>;
using NuvexPortraitUpsideDownOnlyViewController = NuvexFixedOrientationViewController<2>;
using NuvexLandscapeRightOnlyViewController = NuvexFixedOrientationViewController<3>;
using NuvexLandscapeLeftOnlyViewController = NuvexFixedOrientationViewController<4>;
// Sends updateAppOrientation: to the application delegate.
void NuvexViewControllerUpdateAppOrientation(int32_t orientation);
template<int32_t Orientation>
void NuvexFixedOrientationViewController<Orientation>::viewWillAppear(bool animated)
{
    NuvexViewControllerUpdateAppOrientation(Orientation);
    NuvexViewControllerBase::viewWillAppear(animated);
}

// Forgets the status-bar keys read so far. Tests only.
void ResetNuvexStatusBarKeysForTests();

// The OR of the mask bits of the engine orientations 1-4 it enables.
uint32_t NuvexAutorotationMask();
// Posts `name` with the delegate's root view controller as object.
void NuvexPostViewControllerNotification(const char* name);

// The listener protocol: every method optional. A listener answers
// respondsToSelector for the ones it implements ("viewDidAppear:" and so on).
class NuvexViewControllerListener
{
public:
    virtual ~NuvexViewControllerListener() = default;
    virtual bool respondsToSelector(const char* /*selector*/) const { return false; }
    virtual void viewWillLayoutSubviews(const NSNotification& /*notification*/) {}
    virtual void viewDidLayoutSubviews(const NSNotification& /*notification*/) {}
    virtual void viewWillDisappear(const NSNotification& /*notification*/) {}
    virtual void viewDidDisappear(const NSNotification& /*notification*/) {}
    virtual void viewWillAppear(const NSNotification& /*notification*/) {}
    virtual void viewDidAppear(const NSNotification& /*notification*/) {}
    virtual void interfaceWillChangeOrientation(const NSNotification& /*notification*/) {}
    virtual void interfaceDidChangeOrientation(const NSNotification& /*notification*/) {}
};
// Observes, for each method the listener responds to, its notification
// (any sender). The listener must be unregistered before it goes.
void NuvexRegisterViewControllerListener(NuvexViewControllerListener* listener);
// Stops observing all eight names; a listener never registered is left as
// it is.
void NuvexUnregisterViewControllerListener(NuvexViewControllerListener* listener);
