#include "Classes/UI/SplashScreen.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Classes/UI/OrientationSupport.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include <algorithm>
#include <cstdio>

namespace
{
struct NuvexSplashObjects
{
    std::unique_ptr<SplashScreen> view;
    std::unique_ptr<UIViewController> controller;
    std::unique_ptr<ActivityIndicator> indicator;
    NuvexSplashState state;
};
NuvexSplashObjects s_NuvexSplash;

bool NuvexSplashHasStoryboard()
{
    return !NSBundlePathForResource("LaunchScreen", "storyboardc").empty();
}

std::string NuvexSplashFormat(const char* format, const char* a, const char* b = "", const char* c = "")
{
    char text[256];
    snprintf(text, sizeof(text), format, a, b, c);
    return text;
}
} // namespace

const NuvexSplashState& GetNuvexSplashState()
{
    return s_NuvexSplash.state;
}

SplashScreen::SplashScreen(const CGRect& frame)
{
    setFrame(frame);
}

SplashScreen::~SplashScreen()
{
    FreeSubviews();
}

SplashScreen* SplashScreen::Instance()
{
    return s_NuvexSplash.view.get();
}

void SplashScreen::updateOrientation(int32_t orientation)
{
    UIScreen* screen = HostMainScreen();
    const float s = NuvexScreenScaleFactor(screen);
    EngineUpdateScreenSize(static_cast<int32_t>(boundsWidth * s), static_cast<int32_t>(boundsHeight * s), orientation);
    if (NuvexSplashHasStoryboard())
        return;

    const int32_t idiom = UIDeviceUserInterfaceIdiom();
    const char* nibName = idiom == 1 ? "LaunchScreen-iPad" : idiom == 0 ? "LaunchScreen-iPhone" : nullptr;
    if (nibName != nullptr && !NSBundlePathForResource(nibName, "nib").empty() && s_NuvexSplash.state.usesLaunchNib)
    {
        if (m_XibView == nullptr)
        {
            m_XibView = UINibLoadFirstTopLevelView(nibName);
            if (m_XibView != nullptr)
                addSubview(m_XibView.get());
        }
        return;
    }

    const std::vector<std::string> names = NuvexSplashImageCandidates(orientation);
    NSStrong<UIImage> found;
    for (const std::string& name : names)
        if ((found = NSStrong<UIImage>::Adopt(UIImage::imageNamed(name.c_str()))))
            break;
    if (!found)
    {
        for (const std::string& name : names)
        {
            found = NSStrong<UIImage>::Adopt(UIImage::imageNamed(name.c_str()));
            if (!found)
                found = NSStrong<UIImage>::Adopt(UIImage::imageWithContentsOfFile(NSBundlePathForResource(name.c_str(), "png")));
            if (found)
                break;
        }
    }
    if (!found)
        return;
    if (m_ImageView == nullptr)
    {
        m_ImageView = std::make_unique<UIImageView>(found);
        addSubview(m_ImageView.get());
    }
    else
        m_ImageView->image = found;
}

void SplashScreen::layoutSubviews()
{
    if (m_XibView != nullptr)
        m_XibView->setFrame(bounds());
    else if (m_ImageView != nullptr)
        m_ImageView->setFrame(bounds());
}

void SplashScreen::FreeSubviews()
{
    m_ImageView.reset();
    m_XibView.reset();
}

UIViewController* SplashScreenController::Instance()
{
    return s_NuvexSplash.controller.get();
}

void SplashScreenController::create(UIWindow* window)
{
    NuvexSplashState& state = s_NuvexSplash.state;
    std::vector<std::string> listed;
    NSBundleInfoArray("UISupportedInterfaceOrientations", listed);
    auto isListed = [&listed](const char* name) { return std::find(listed.begin(), listed.end(), name) != listed.end(); };
    state.portrait = isListed("UIInterfaceOrientationPortrait");
    state.portraitUpsideDown = isListed("UIInterfaceOrientationPortraitUpsideDown");
    state.landscapeRight = isListed("UIInterfaceOrientationLandscapeRight");
    state.landscapeLeft = isListed("UIInterfaceOrientationLandscapeLeft");
    const int32_t idiom = UIDeviceUserInterfaceIdiom();

    UIScreen* screen = HostMainScreen();
    state.rotates = screen->boundsWidth == 736.0 || screen->boundsHeight == 736.0 || idiom != 0 ||
                    NuvexSystemVersionAtLeast(kNuvexSystemVersion11_0);

    // The launch screen name is the information key the engine also reads
    // (EngineGetLaunchScreenName); read here from the bundle itself.
    std::string launchName;
    NSBundleInfoString("UILaunchStoryboardName", launchName);
    state.usesLaunchNib = launchName == (idiom != 0 ? "LaunchScreen-iPad" : "LaunchScreen-iPhone");
    state.defaultOrientation = !state.usesLaunchNib || state.portrait || state.portraitUpsideDown ? 1 : 3;

    s_NuvexSplash.view = std::make_unique<SplashScreen>(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight});
    SplashScreen* splash = s_NuvexSplash.view.get();
    splash->contentScaleFactor = screen->scale;

    if (state.rotates)
    {
        splash->autoresizingMask = kUIViewAutoresizingFlexibleWidth | kUIViewAutoresizingFlexibleHeight;
        splash->autoresizesSubviews = true;
    }
    else
    {
        if (state.portrait || state.portraitUpsideDown)
            state.landscapeLeft = state.landscapeRight = false;
        if (state.landscapeLeft && state.usesLaunchNib)
        {
            if (state.landscapeRight)
                state.landscapeLeft = false;
            else
                state.defaultOrientation = 4;
        }
    }

    window->setRootViewController(this);
    setView(splash);
    window->addSubview(splash);
    window->bringSubviewToFront(splash);

    const int32_t orientation = NuvexControllerOrientation(this);
    splash->updateOrientation(orientation);
    NuvexRotateViewToOrientation(this, splash, state.rotates ? orientation : state.defaultOrientation);
}

uint32_t SplashScreenController::supportedInterfaceOrientations() const
{
    const NuvexSplashState& state = s_NuvexSplash.state;
    uint32_t mask = 0;
    if (state.portrait)
        mask |= kNuvexOrientationMaskPortrait;
    if (state.portraitUpsideDown)
        mask |= kNuvexOrientationMaskPortraitUpsideDown;
    if (state.landscapeRight)
        mask |= kNuvexOrientationMaskLandscapeRight;
    if (state.landscapeLeft)
        mask |= kNuvexOrientationMaskLandscapeLeft;
    return mask;
}

void SplashScreenController::viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator* coordinator)
{
    const CGAffineTransform target = coordinator != nullptr ? coordinator->targetTransform : CGAffineTransform{0, 0, 0, 0, 0, 0};
    const int32_t orientation = OrientationAfterTransform(NuvexControllerOrientation(this), target);
    const NuvexSplashState& state = s_NuvexSplash.state;
    if (state.rotates && SplashScreen::Instance() != nullptr)
        SplashScreen::Instance()->updateOrientation(orientation);
    if (coordinator != nullptr)
    {
        coordinator->animateAlongsideTransition(nullptr, [this] {
            if (!s_NuvexSplash.state.rotates && SplashScreen::Instance() != nullptr)
                NuvexRotateViewToOrientation(this, SplashScreen::Instance(), s_NuvexSplash.state.defaultOrientation);
        });
    }
    NuvexViewControllerBase::viewWillTransitionToSize(size, coordinator);
}

void ActivityIndicator::show(UIView* parent)
{
    m_Parent = parent;
    if (parent != nullptr)
        parent->addSubview(this);
    startAnimating();
}

void ActivityIndicator::layoutSubviews()
{
    if (m_Parent != nullptr)
        center = CGPoint{m_Parent->boundsWidth * 0.5, m_Parent->boundsHeight * 0.5};
}

void NuvexShowSplashScreen(UIWindow* window)
{
    if (window == nullptr)
        return;
    if (NuvexSplashHasStoryboard())
    {
        s_NuvexSplash.controller = UIStoryboardInstantiateInitialViewController("LaunchScreen");
        window->setRootViewController(s_NuvexSplash.controller.get());
    }
    else
    {
        auto controller = std::make_unique<SplashScreenController>();
        SplashScreenController* splash = controller.get();
        s_NuvexSplash.controller = std::move(controller);
        splash->create(window);
    }
    window->makeKeyAndVisible();
}

void NuvexHideSplashScreen()
{
    if (SplashScreen* splash = s_NuvexSplash.view.get())
    {
        splash->removeFromSuperview();
        splash->FreeSubviews();
    }
    s_NuvexSplash.view.reset();
    s_NuvexSplash.controller.reset();
}

const char* NuvexSplashOrientationName(int32_t orientation)
{
    const NuvexSplashState& state = s_NuvexSplash.state;
    const bool portraitListed = state.portrait || state.portraitUpsideDown;
    const bool landscapeListed = state.landscapeRight || state.landscapeLeft;
    if ((orientation == 1 || orientation == 2) && portraitListed)
        return "-Portrait";
    if ((orientation == 3 || orientation == 4) && landscapeListed)
        return "-Landscape";
    return portraitListed ? "-Portrait" : "-Landscape";
}

std::vector<std::string> NuvexSplashImageCandidates(int32_t orientation)
{
    UIScreen* screen = HostMainScreen();
    const double h = screen->boundsHeight;
    const double w = screen->boundsWidth;
    const double sc = screen->scale;
    const char* name = NuvexSplashOrientationName(orientation);
    std::vector<std::string> names;
    if (UIDeviceUserInterfaceIdiom() == 1)
    {
        const char* suffix = std::min(sc, 2.0) <= 1.0 ? "" : "@2x";
        names.push_back(NuvexSplashFormat("LaunchImage%s%s%s~ipad", "-700", name, suffix));
    }
    else
    {
        if (h == 568 || w == 568)
        {
            names.push_back(NuvexSplashFormat("LaunchImage%s-568h@2x", "-700"));
            names.push_back("LaunchImage~568h");
        }
        else if (h == 667 || w == 667)
        {
            if (sc < 2.0)
                names.push_back("LaunchImage-800-667h");
            names.push_back("LaunchImage-800-667h@2x");
            names.push_back("LaunchImage~667h");
        }
        else if (h == 736 || w == 736)
        {
            if (sc < 3.0)
                names.push_back(NuvexSplashFormat("LaunchImage-800%s-736h", name));
            names.push_back(NuvexSplashFormat("LaunchImage-800%s-736h@3x", name));
            names.push_back("LaunchImage~736h");
        }
        else if (h == 812 || w == 812)
        {
            if (sc < 3.0)
                names.push_back(NuvexSplashFormat("LaunchImage-1100%s-2436h", name));
            names.push_back(NuvexSplashFormat("LaunchImage-1100%s-2436h@3x", name));
        }
        if (sc > 1.0)
            names.push_back("LaunchImage@2x");
    }
    names.push_back("LaunchImage");
    return names;
}

void NuvexShowActivityIndicator(UIView* parent, int64_t style)
{
    if (s_NuvexSplash.indicator != nullptr || style < 0)
        return;
    s_NuvexSplash.indicator = std::make_unique<ActivityIndicator>(style);
    s_NuvexSplash.indicator->contentScaleFactor = HostMainScreen()->scale;
    s_NuvexSplash.indicator->show(parent);
}

void NuvexHideActivityIndicator()
{
    if (ActivityIndicator* indicator = s_NuvexSplash.indicator.get())
    {
        indicator->stopAnimating();
        indicator->removeFromSuperview();
    }
    s_NuvexSplash.indicator.reset();
}

ActivityIndicator* NuvexGetActivityIndicator()
{
    return s_NuvexSplash.indicator.get();
}

void ResetNuvexSplashScreenForTests()
{
    NuvexHideActivityIndicator();
    NuvexHideSplashScreen();
    s_NuvexSplash.state = NuvexSplashState();
}
