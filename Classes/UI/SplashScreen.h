#pragma once
// The launch screen shown between launch and the first rendered frame: the
// bundle's launch storyboard when it has one, else a SplashScreen view
// showing the launch nib or the launch image chosen by device, screen size,
// scale and orientation; and the loading activity indicator over it. Both
// are made by createUI and removed by showGameUI.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Classes/UI/NuvexViewController.h"
#include "Platform/Host/iOS/HostUIImage.h"

class SplashScreen : public UIImageView
{
public:
    explicit SplashScreen(const CGRect& frame);
    ~SplashScreen() override;
    // The splash view, or null.
    static SplashScreen* Instance();

    // Reports the size to the engine and chooses the content for the
    // orientation: nothing more with a launch storyboard, else the launch nib
    // when it is used, else the first launch image found (none: empty).
    void updateOrientation(int32_t orientation);
    // The nib view, else the image view, fills the splash.
    void layoutSubviews() override;
    void FreeSubviews();

    UIImageView* imageView() const { return m_ImageView.get(); }
    UIView* xibView() const { return m_XibView.get(); }

private:
    std::unique_ptr<UIImageView> m_ImageView;
    std::unique_ptr<UIView> m_XibView;
};

class SplashScreenController : public NuvexViewControllerBase
{
public:
    // The splash controller: the storyboard's initial controller or a
    // SplashScreenController; null once hidden.
    static UIViewController* Instance();
    // Reads the supported orientations, decides whether the splash rotates
    // and which orientation it shows by default, and puts the splash view in
    // the window as this controller's view.
    void create(UIWindow* window);
    bool shouldAutorotate() const override { return true; }
    uint32_t supportedInterfaceOrientations() const override;
    void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator* coordinator) override;
};

class ActivityIndicator : public UIActivityIndicatorView
{
public:
    using UIActivityIndicatorView::UIActivityIndicatorView;
    // Keeps the parent (may be null), joins it and starts animating.
    void show(UIView* parent);
    // Centred in the parent.
    void layoutSubviews() override;

private:
    UIView* m_Parent = nullptr;
};

// What create: decided; the flags keep their values after the splash goes.
struct NuvexSplashState
{
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeRight = false;
    bool landscapeLeft = false;
    bool usesLaunchNib = false;
    bool rotates = false;
    int32_t defaultOrientation = 1;
};
const NuvexSplashState& GetNuvexSplashState();

void NuvexShowSplashScreen(UIWindow* window);
void NuvexHideSplashScreen();
// "-Portrait" or "-Landscape" for an orientation, by the listed ones.
const char* NuvexSplashOrientationName(int32_t orientation);
// The launch image names for an orientation, in the order they are tried.
std::vector<std::string> NuvexSplashImageCandidates(int32_t orientation);
// Only without an indicator and for a style of 0 or more.
void NuvexShowActivityIndicator(UIView* parent, int64_t style);
void NuvexHideActivityIndicator();
ActivityIndicator* NuvexGetActivityIndicator();

// Releases the splash and indicator and clears the flags. Tests only.
void ResetNuvexSplashScreenForTests();
