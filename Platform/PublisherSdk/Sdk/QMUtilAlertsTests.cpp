#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

namespace
{
TEST_F(QMUtilPresentationTest, AlertControllersShowOneButtonPerNonEmptyTitleAndHandThePressedTitle)
{
    UIViewController root;
    std::vector<std::string> pressed;
    auto handler = [&](const std::string& title) { pressed.push_back(title); };
    struct Case
    {
        const char* name;
        std::function<void()> show;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"one", [&] { QMUtil::showAlertController("T", "OK", &root, handler); }, {"OK"}},
        {"empty first", [&] { QMUtil::showAlertController("T", "", "Cancel", &root, handler); }, {"Cancel"}},
        {"two", [&] { QMUtil::showAlertController("T", "OK", "Cancel", &root, handler); }, {"OK", "Cancel"}},
        {"styled", [&] { QMUtil::showAlertController("T", "A", "B", UIAlertControllerStyleActionSheet, &root, handler); }, {"A", "B"}},
        {"three", [&] { QMUtil::showAlertController("T", "A", "", "C", &root, handler); }, {"A", "C"}},
    };
    for (const Case& c : cases)
    {
        c.show();
        auto* alert = dynamic_cast<UIAlertController*>(root.presentedViewController());
        ASSERT_NE(alert, nullptr) << c.name;
        EXPECT_EQ(alert->title(), "T");
        EXPECT_EQ(alert->message(), "");
        EXPECT_EQ(ActionTitles(root), c.buttons) << c.name;
        pressed.clear();
        alert->HostPressAction(c.buttons.size() - 1);
        EXPECT_EQ(pressed, std::vector<std::string>{c.buttons.back()}) << c.name;
        EXPECT_EQ(root.presentedViewController(), nullptr) << c.name << ": dismissed";
    }
    QMUtil::showAlertController("T", "OK", nullptr, handler);
    EXPECT_EQ(HostAlertControllers().size(), 1u) << "nothing without a view controller";
}

TEST_F(QMUtilPresentationTest, ATitleOnlyAlertControllerGoesAfterThreeSecondsOfRunLoopTime)
{
    UIViewController root;
    QMUtil::showAlertController("Saved", &root);
    auto* alert = dynamic_cast<UIAlertController*>(root.presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->actions().empty());
    RunMainRunLoop(2.9);
    EXPECT_EQ(root.presentedViewController(), alert);
    RunMainRunLoop(0.2);
    EXPECT_EQ(root.presentedViewController(), nullptr);
}

TEST_F(QMUtilPresentationTest, AlertViewsCarryTheOkTextOrTheGivenButtonsAndDelegate)
{
    QMUtil::showAlert("message");
    std::vector<UIAlertView*> shown = HostVisibleAlertViews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->title, "");
    EXPECT_EQ(shown[0]->message, "message");
    EXPECT_EQ(shown[0]->buttonTitles(), std::vector<std::string>{"OK"}) << "one cancel button; without res.bundle's TEXT_OK, \"OK\"";
    shown[0]->HostPressButton(0);

    class Delegate : public UIAlertViewDelegate
    {
    public:
        void alertViewClickedButtonAtIndex(UIAlertView* view, int64_t index) override { heard = view->tag * 10 + index; }
        int64_t heard = 0;
    } delegate;
    QMUtil::showAlert("quit?", "No", "Yes", 4, &delegate);
    shown = HostVisibleAlertViews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->buttonTitles(), (std::vector<std::string>{"No", "Yes"}));
    shown[0]->HostPressButton(1);
    EXPECT_EQ(delegate.heard, 41);
}
} // namespace
