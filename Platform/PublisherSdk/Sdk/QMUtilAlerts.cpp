#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/Host/iOS/HostRunLoop.h"

namespace
{
// How long a title-only alert controller stays up.
constexpr double kUtilAlertControllerSeconds = 3.0;

void UtilPresentAlertController(const std::string& title, const std::vector<std::string>& buttons, int64_t style,
                                UIViewController* viewController, const QMAlertHandler& handler)
{
    if (viewController == nullptr)
        return;
    UIAlertController* alert = UIAlertController::make(title, "", style);
    for (const std::string& button : buttons)
    {
        if (button.empty())
            continue;
        alert->addAction({button, UIAlertActionStyleDefault, [alert, handler](const UIAlertAction& action) {
                              const std::string pressed = action.title;
                              alert->dismissViewController(true, [handler, pressed] {
                                  if (handler)
                                      handler(pressed);
                              });
                          }});
    }
    viewController->presentViewController(alert, true, nullptr);
}
} // namespace

void QMUtil::showAlert(const std::string& message)
{
    showAlert(std::string(), message);
}

void QMUtil::showAlert(const std::string& title, const std::string& message)
{
    // QMUtil is the delegate on the platform and handles no button: no
    // delegate here. Without the resource text the button still needs a
    // title, or the alert could never be closed.
    std::string ok = getLocalString("TEXT_OK");
    if (ok.empty())
        ok = "OK";
    UIAlertView::make(title, message, nullptr, ok, {})->show();
}

void QMUtil::showAlert(const std::string& message, const std::string& stringOK, const std::string& stringCancel, int64_t tag,
                       UIAlertViewDelegate* delegate)
{
    std::vector<std::string> others;
    if (!stringCancel.empty())
        others.push_back(stringCancel);
    UIAlertView* alert = UIAlertView::make("", message, delegate, stringOK, others);
    alert->tag = tag;
    alert->show();
}

void QMUtil::showAlertController(const std::string& title, UIViewController* viewController)
{
    if (viewController == nullptr)
        return;
    UIAlertController* alert = UIAlertController::make(title, "", UIAlertControllerStyleAlert);
    viewController->presentViewController(alert, true, nullptr);
    // Keyed by the alert: freeing it cancels this.
    PerformAfterDelay(alert, kUtilAlertControllerSeconds, [alert] { alert->dismissViewController(true, nullptr); });
}

void QMUtil::showAlertController(const std::string& title, const std::string& stringOK, UIViewController* viewController,
                                 QMAlertHandler handler)
{
    UtilPresentAlertController(title, {stringOK}, UIAlertControllerStyleAlert, viewController, handler);
}

void QMUtil::showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel,
                                 UIViewController* viewController, QMAlertHandler handler)
{
    UtilPresentAlertController(title, {stringOK, stringCancel}, UIAlertControllerStyleAlert, viewController, handler);
}

void QMUtil::showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel,
                                 int64_t style, UIViewController* viewController, QMAlertHandler handler)
{
    UtilPresentAlertController(title, {stringOK, stringCancel}, style, viewController, handler);
}

void QMUtil::showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel1,
                                 const std::string& stringCancel2, UIViewController* viewController, QMAlertHandler handler)
{
    UtilPresentAlertController(title, {stringOK, stringCancel1, stringCancel2}, UIAlertControllerStyleAlert, viewController, handler);
}
