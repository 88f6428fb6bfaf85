#pragma once
// The headless form of the screen list: one main screen of configurable
// pixel size and scale, and further screens that a test (or a script driving
// the player) connects and disconnects. Connecting and disconnecting post the
// screen notifications to the observers, as the platform does on the main
// thread. Windows (HostWindow.h) show on a screen.
#include <cstdint>
#include <functional>
#include <vector>
#include "Platform/Host/iOS/HostWindow.h"

struct UIScreenMode
{
    double width = 0.0;  // pixels
    double height = 0.0;
};

struct UIScreen
{
    double boundsWidth = 0.0;  // points
    double boundsHeight = 0.0;
    double scale = 1.0;
    double nativeScale = 1.0;
    UIScreenMode preferredMode;
    UIScreenMode currentMode;
    int32_t overscanCompensation = 0;  // 0 scale, 1 inset, 2 none
    // The orientation of the interface shown on the screen (1 portrait, 2
    // upside down, 3 landscape right, 4 landscape left). The bounds follow
    // it: a landscape interface has the wider bounds.
    int32_t interfaceOrientation = 1;
};

// The rotation injector's side: turns the screen's interface to
// `orientation` (1-4; other values do nothing), swapping the bounds between
// portrait and landscape as needed.
void HostSetScreenInterfaceOrientation(UIScreen* screen, int32_t orientation);
// `convertPoint:fromCoordinateSpace:` from the screen's coordinate space
// (oriented with the interface) into its fixed coordinate space (the
// portrait one).
CGPoint UIScreenConvertPointToFixedCoordinateSpace(const UIScreen* screen, CGPoint point);


// The main screen (UIScreen mainScreen): 1125 x 2436 pixels at scale 3
// until configured.
UIScreen* HostMainScreen();
// Every screen, the main screen first, then in connection order.
std::vector<UIScreen*> HostScreenList();
// Gives the main screen `pixelWidth` x `pixelHeight` pixels at `scale`.
void HostConfigureMainScreen(double pixelWidth, double pixelHeight, double scale);
// A new screen, announced to the connect observers.
UIScreen* HostConnectScreen(double pixelWidth, double pixelHeight, double scale);
// Announces the disconnection to the observers, then frees the screen.
void HostDisconnectScreen(UIScreen* screen);

// UIScreenDidConnectNotification / UIScreenDidDisconnectNotification.
using HostScreenObserver = std::function<void(UIScreen* screen)>;
int32_t HostAddScreenObservers(HostScreenObserver connected, HostScreenObserver disconnected);
void HostRemoveScreenObservers(int32_t token);

// Frees every connected screen but the main one, forgets the observers and
// restores the main screen. Tests only.
void ResetHostScreensForTests();
