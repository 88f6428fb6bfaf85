#include "Platform/Host/iOS/HostScreens.h"
#include <algorithm>
#include <map>

namespace
{
struct HostScreenObservers
{
    HostScreenObserver connected;
    HostScreenObserver disconnected;
};

struct HostScreenRegistry
{
    UIScreen main;
    std::vector<UIScreen*> others;
    std::map<int32_t, HostScreenObservers> observers;
    int32_t nextToken = 1;
};

void HostSetScreenPixels(UIScreen& screen, double pixelWidth, double pixelHeight, double scale)
{
    screen.scale = scale > 0.0 ? scale : 1.0;
    screen.nativeScale = screen.scale;
    screen.boundsWidth = pixelWidth / screen.scale;
    screen.boundsHeight = pixelHeight / screen.scale;
    screen.preferredMode = UIScreenMode{pixelWidth, pixelHeight};
    screen.currentMode = screen.preferredMode;
}

HostScreenRegistry& HostScreens()
{
    static HostScreenRegistry* s_Registry = [] {
        HostScreenRegistry* registry = new HostScreenRegistry;
        HostSetScreenPixels(registry->main, 1125.0, 2436.0, 3.0);
        return registry;
    }();
    return *s_Registry;
}
} // namespace

UIScreen* HostMainScreen()
{
    return &HostScreens().main;
}

std::vector<UIScreen*> HostScreenList()
{
    std::vector<UIScreen*> list{&HostScreens().main};
    list.insert(list.end(), HostScreens().others.begin(), HostScreens().others.end());
    return list;
}

void HostConfigureMainScreen(double pixelWidth, double pixelHeight, double scale)
{
    HostSetScreenPixels(HostScreens().main, pixelWidth, pixelHeight, scale);
}

UIScreen* HostConnectScreen(double pixelWidth, double pixelHeight, double scale)
{
    UIScreen* screen = new UIScreen;
    HostSetScreenPixels(*screen, pixelWidth, pixelHeight, scale);
    HostScreens().others.push_back(screen);
    const std::map<int32_t, HostScreenObservers> observers = HostScreens().observers;
    for (const auto& [token, observer] : observers)
    {
        if (observer.connected)
            observer.connected(screen);
    }
    return screen;
}

void HostDisconnectScreen(UIScreen* screen)
{
    std::vector<UIScreen*>& others = HostScreens().others;
    auto found = std::find(others.begin(), others.end(), screen);
    if (found == others.end())
        return;
    const std::map<int32_t, HostScreenObservers> observers = HostScreens().observers;
    for (const auto& [token, observer] : observers)
    {
        if (observer.disconnected)
            observer.disconnected(screen);
    }
    others.erase(std::find(others.begin(), others.end(), screen));
    delete screen;
}

int32_t HostAddScreenObservers(HostScreenObserver connected, HostScreenObserver disconnected)
{
    const int32_t token = HostScreens().nextToken++;
    HostScreens().observers[token] = HostScreenObservers{std::move(connected), std::move(disconnected)};
    return token;
}

void HostRemoveScreenObservers(int32_t token)
{
    HostScreens().observers.erase(token);
}

void ResetHostScreensForTests()
{
    HostScreenRegistry& registry = HostScreens();
    for (UIScreen* screen : registry.others)
        delete screen;
    registry.others.clear();
    registry.observers.clear();
    registry.main = UIScreen();
    HostSetScreenPixels(registry.main, 1125.0, 2436.0, 3.0);
}

namespace
{
bool HostScreenOrientationIsLandscape(int32_t orientation)
{
    return orientation == 3 || orientation == 4;
}
} // namespace

void HostSetScreenInterfaceOrientation(UIScreen* screen, int32_t orientation)
{
    if (screen == nullptr || orientation < 1 || orientation > 4)
        return;
    if (HostScreenOrientationIsLandscape(orientation) != HostScreenOrientationIsLandscape(screen->interfaceOrientation))
        std::swap(screen->boundsWidth, screen->boundsHeight);
    screen->interfaceOrientation = orientation;
}

CGPoint UIScreenConvertPointToFixedCoordinateSpace(const UIScreen* screen, CGPoint point)
{
    if (screen == nullptr)
        return point;
    // The fixed space is the portrait one; its width is the shorter side
    // when the interface is landscape.
    const bool landscape = HostScreenOrientationIsLandscape(screen->interfaceOrientation);
    const double fixedWidth = landscape ? screen->boundsHeight : screen->boundsWidth;
    const double fixedHeight = landscape ? screen->boundsWidth : screen->boundsHeight;
    switch (screen->interfaceOrientation)
    {
        case 2:
            return CGPoint{fixedWidth - point.x, fixedHeight - point.y};
        case 3:
            // The interface's origin sits at the fixed space's top right.
            return CGPoint{fixedWidth - point.y, point.x};
        case 4:
            // ... and here at its bottom left.
            return CGPoint{point.y, fixedHeight - point.x};
        default:
            return point;
    }
}
