#pragma once
// The publisher's logo, shown at start. It follows the device between the
// upright and the sideways logo (the SDK's screen orientation setting wins
// when it is set; `fixedRotation` ignores the device), and 3.5 seconds
// after it loads it raises `didFinishedShowLogo` and closes without
// animation.
//
// Main thread only.
#include <cstdint>

#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

class UIImageView;

// How long the logo shows, in run-loop seconds.
inline constexpr double kQMLogoShowDuration = 3.5;

class LogoViewController : public QMSDKScreen
{
public:
    ~LogoViewController() override;

    bool fixedRotation = false;
    UIImageView* imageLogoV = nullptr;
    UIImageView* imageLogoH = nullptr;

    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }

    // The setting's orientation when non-zero, else `orientation`: 3 and 4
    // show the sideways logo, anything else the upright one.
    void setLogoImageFromOrientation(int32_t orientation);
    void deviceOrientationDidChange();
    void finishedShowLogo();

private:
    int32_t m_Timer = 0;
};
