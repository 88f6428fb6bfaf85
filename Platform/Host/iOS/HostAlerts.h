#pragma once
// The headless form of UIKit's alerts: the older alert view (UIAlertView,
// shown on its own) and the alert controller (UIAlertController, presented
// by a view controller). Nothing is drawn: the host keeps the alerts that
// are up, and a test (or an automated run) presses their buttons.
//
// Pressing an alert view's button tells its delegate the button's index and
// takes the alert down. Pressing an alert controller's action dismisses the
// controller, as the platform does, then runs the action's handler.
//
// The host owns every alert it made: an alert view until it is down, an
// alert controller until it is no longer presented; either is freed at the
// next alert made after that (or by ResetHostAlertsForTests), never inside
// its own button press. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Host/iOS/HostWindow.h"

class UIAlertView;

class UIAlertViewDelegate
{
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView* /*alertView*/, int64_t /*buttonIndex*/) {}
};

class UIAlertView
{
public:
    // `initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:`:
    // the cancel button (index 0) when its title is non-empty, then the
    // others. The delegate is borrowed.
    static UIAlertView* make(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                             const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles);

    std::string title;
    std::string message;
    UIAlertViewDelegate* delegate = nullptr;
    int64_t tag = 0;
    const std::vector<std::string>& buttonTitles() const { return m_Buttons; }
    // -1 without a cancel button.
    int64_t cancelButtonIndex() const { return m_CancelIndex; }

    void show();
    bool isVisible() const { return m_Visible; }
    // The user's press; nothing for an index without a button or an alert
    // that is not up.
    void HostPressButton(int64_t index);

private:
    friend struct HostAlertsState;
    UIAlertView() = default;
    std::vector<std::string> m_Buttons;
    int64_t m_CancelIndex = -1;
    bool m_Visible = false;
    bool m_Done = false;
};

enum UIAlertControllerStyle : int64_t
{
    UIAlertControllerStyleActionSheet = 0,
    UIAlertControllerStyleAlert = 1
};
enum UIAlertActionStyle : int64_t
{
    UIAlertActionStyleDefault = 0,
    UIAlertActionStyleCancel = 1,
    UIAlertActionStyleDestructive = 2
};

struct UIAlertAction
{
    std::string title;
    int64_t style = UIAlertActionStyleDefault;
    std::function<void(const UIAlertAction& action)> handler;
};

class UIAlertController : public UIViewController
{
public:
    // `alertControllerWithTitle:message:preferredStyle:`.
    static UIAlertController* make(const std::string& title, const std::string& message, int64_t preferredStyle);

    const std::string& title() const { return m_Title; }
    const std::string& message() const { return m_Message; }
    int64_t preferredStyle() const { return m_Style; }
    void addAction(UIAlertAction action) { m_Actions.push_back(std::move(action)); }
    const std::vector<UIAlertAction>& actions() const { return m_Actions; }

    // The user's tap on an action: the controller is dismissed, then the
    // handler runs. Nothing for an index without an action.
    void HostPressAction(size_t index);

private:
    UIAlertController() = default;
    std::string m_Title;
    std::string m_Message;
    int64_t m_Style = UIAlertControllerStyleAlert;
    std::vector<UIAlertAction> m_Actions;
};

// The alert views that are up, oldest first.
std::vector<UIAlertView*> HostVisibleAlertViews();
// The alert controllers the host still holds (presented or not yet freed),
// oldest first.
std::vector<UIAlertController*> HostAlertControllers();
// Frees every alert (tests only).
void ResetHostAlertsForTests();
