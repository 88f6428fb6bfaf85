#include "Platform/Host/iOS/HostAlerts.h"

#include <gtest/gtest.h>

namespace
{
class HostAlertsRecorder : public UIAlertViewDelegate
{
public:
    void alertViewClickedButtonAtIndex(UIAlertView* view, int64_t index) override
    {
        pressed.push_back(index);
        tag = view->tag;
    }
    std::vector<int64_t> pressed;
    int64_t tag = 0;
};

TEST(HostAlerts, AnAlertViewTellsItsDelegateThePressedButtonAndGoesDown)
{
    ResetHostAlertsForTests();
    HostAlertsRecorder delegate;
    UIAlertView* alert = UIAlertView::make("", "message", &delegate, "Cancel", {"OK"});
    alert->tag = 7;
    EXPECT_TRUE(HostVisibleAlertViews().empty()) << "not up before show";
    alert->show();
    ASSERT_EQ(HostVisibleAlertViews(), std::vector<UIAlertView*>{alert});
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    alert->HostPressButton(5);
    EXPECT_TRUE(delegate.pressed.empty()) << "no such button";
    alert->HostPressButton(1);
    EXPECT_EQ(delegate.pressed, std::vector<int64_t>{1});
    EXPECT_EQ(delegate.tag, 7);
    EXPECT_TRUE(HostVisibleAlertViews().empty());

    UIAlertView* plain = UIAlertView::make("t", "m", nullptr, "", {});
    EXPECT_EQ(plain->cancelButtonIndex(), -1);
    plain->show();
    plain->HostPressButton(0);
    EXPECT_EQ(HostVisibleAlertViews().size(), 1u) << "a press without a button does nothing";
    ResetHostAlertsForTests();
}

TEST(HostAlerts, PressingAnActionDismissesTheControllerThenRunsItsHandler)
{
    ResetHostAlertsForTests();
    UIViewController root;
    UIAlertController* alert = UIAlertController::make("Title", "", UIAlertControllerStyleAlert);
    std::vector<std::string> order;
    alert->addAction({"OK", UIAlertActionStyleDefault, [&](const UIAlertAction& action) {
                          order.push_back(action.title + (root.presentedViewController() == nullptr ? " after dismissal" : " while up"));
                      }});
    root.presentViewController(alert, true, nullptr);
    EXPECT_EQ(root.presentedViewController(), alert);
    alert->HostPressAction(3);
    EXPECT_TRUE(order.empty());
    alert->HostPressAction(0);
    EXPECT_EQ(order, std::vector<std::string>{"OK after dismissal"});
    EXPECT_EQ(HostAlertControllers().size(), 1u) << "kept until the next alert";
    UIAlertController::make("next", "", UIAlertControllerStyleActionSheet);
    EXPECT_EQ(HostAlertControllers().size(), 1u) << "the dismissed one was freed";
    ResetHostAlertsForTests();
}
} // namespace
