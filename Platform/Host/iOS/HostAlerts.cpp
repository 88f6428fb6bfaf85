#include "Platform/Host/iOS/HostAlerts.h"

#include "Platform/Host/iOS/HostRunLoop.h"

#include <memory>

struct HostAlertsState
{
    std::vector<std::unique_ptr<UIAlertView>> views;
    std::vector<std::unique_ptr<UIAlertController>> controllers;
    int32_t pressing = 0;  // inside a press: free nothing

    // Frees the alerts that are down. Work scheduled for a freed alert (a
    // delayed dismissal) goes with it.
    void Collect()
    {
        if (pressing > 0)
            return;
        std::erase_if(views, [](const std::unique_ptr<UIAlertView>& view) {
            if (!view->m_Done)
                return false;
            CancelPreviousPerformRequests(view.get());
            return true;
        });
        std::erase_if(controllers, [](const std::unique_ptr<UIAlertController>& controller) {
            if (controller->presentingViewController() != nullptr)
                return false;
            CancelPreviousPerformRequests(controller.get());
            return true;
        });
    }
};

namespace
{
HostAlertsState& AlertsShared()
{
    static HostAlertsState state;
    return state;
}
} // namespace

UIAlertView* UIAlertView::make(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                               const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
{
    HostAlertsState& state = AlertsShared();
    state.Collect();
    std::unique_ptr<UIAlertView> view(new UIAlertView());
    view->title = title;
    view->message = message;
    view->delegate = delegate;
    if (!cancelButtonTitle.empty())
    {
        view->m_CancelIndex = 0;
        view->m_Buttons.push_back(cancelButtonTitle);
    }
    for (const std::string& other : otherButtonTitles)
        view->m_Buttons.push_back(other);
    state.views.push_back(std::move(view));
    return state.views.back().get();
}

void UIAlertView::show()
{
    if (!m_Done)
        m_Visible = true;
}

void UIAlertView::HostPressButton(int64_t index)
{
    if (!m_Visible || index < 0 || index >= static_cast<int64_t>(m_Buttons.size()))
        return;
    HostAlertsState& state = AlertsShared();
    ++state.pressing;
    if (delegate != nullptr)
        delegate->alertViewClickedButtonAtIndex(this, index);
    m_Visible = false;
    m_Done = true;
    --state.pressing;
}

UIAlertController* UIAlertController::make(const std::string& title, const std::string& message, int64_t preferredStyle)
{
    HostAlertsState& state = AlertsShared();
    state.Collect();
    std::unique_ptr<UIAlertController> controller(new UIAlertController());
    controller->m_Title = title;
    controller->m_Message = message;
    controller->m_Style = preferredStyle;
    state.controllers.push_back(std::move(controller));
    return state.controllers.back().get();
}

void UIAlertController::HostPressAction(size_t index)
{
    if (index >= m_Actions.size())
        return;
    HostAlertsState& state = AlertsShared();
    ++state.pressing;
    UIAlertAction action = m_Actions[index];
    dismissViewController(true, nullptr);
    if (action.handler)
        action.handler(action);
    --state.pressing;
}

std::vector<UIAlertView*> HostVisibleAlertViews()
{
    std::vector<UIAlertView*> visible;
    for (const auto& view : AlertsShared().views)
        if (view->isVisible())
            visible.push_back(view.get());
    return visible;
}

std::vector<UIAlertController*> HostAlertControllers()
{
    std::vector<UIAlertController*> held;
    for (const auto& controller : AlertsShared().controllers)
        held.push_back(controller.get());
    return held;
}

void ResetHostAlertsForTests()
{
    HostAlertsState& state = AlertsShared();
    for (const auto& view : state.views)
        CancelPreviousPerformRequests(view.get());
    for (const auto& controller : state.controllers)
    {
        CancelPreviousPerformRequests(controller.get());
        controller->dismissViewController(false, nullptr);
    }
    state.views.clear();
    state.controllers.clear();
    state.pressing = 0;
}
