#include "Platform/Host/iOS/HostStoryboard.h"

#include <map>
#include <utility>
#include "Platform/Host/iOS/HostRunLoop.h"

namespace
{
std::map<std::pair<std::string, std::string>, UIStoryboardSceneMaker>& HostStoryboardScenes()
{
    static std::map<std::pair<std::string, std::string>, UIStoryboardSceneMaker> scenes;
    return scenes;
}
}  // namespace

void UIStoryboardRegisterScene(const std::string& name, const std::string& identifier, UIStoryboardSceneMaker maker)
{
    HostStoryboardScenes()[{name, identifier}] = std::move(maker);
}

UIViewController* UIStoryboardInstantiate(const std::string& name, const std::string& identifier)
{
    auto it = HostStoryboardScenes().find({name, identifier});
    return it != HostStoryboardScenes().end() && it->second ? it->second() : nullptr;
}

bool UIStoryboardHasScene(const std::string& name, const std::string& identifier)
{
    return HostStoryboardScenes().count({name, identifier}) != 0;
}

void UIViewAnimate(const void* owner, double duration, const std::function<void()>& animations, std::function<void(bool)> completion)
{
    if (animations)
        animations();
    if (!completion)
        return;
    // Performs of one target run in the order they fall due, so a
    // completion never overtakes an earlier one of the same length.
    PerformAfterDelay(owner, duration > 0.0 ? duration : 0.0, [completion = std::move(completion)] { completion(true); });
}

void CancelViewAnimations(const void* owner)
{
    CancelPreviousPerformRequests(owner);
}

void ResetHostStoryboardsForTests()
{
    HostStoryboardScenes().clear();
}
