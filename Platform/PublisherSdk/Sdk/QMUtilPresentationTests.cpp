#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/Host/iOS/HostPhotoAlbum.h"
#include "Platform/Host/iOS/HostWebKit.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

namespace
{
// Alerts, mail and the album reset around each test.
class QMUtilPresentationTest : public QMUtilTest
{
protected:
    void SetUp() override
    {
        QMUtilTest::SetUp();
        ResetHostAlertsForTests();
        ResetHostMailForTests();
        SetHostPhotoAlbumFolder(m_Root + "/Photos");
    }
    void TearDown() override
    {
        ResetHostAlertsForTests();
        ResetHostMailForTests();
        SetHostPhotoAlbumFolder("");
        QMUtilTest::TearDown();
    }
    std::vector<std::string> ActionTitles(UIViewController& root)
    {
        std::vector<std::string> titles;
        if (auto* alert = dynamic_cast<UIAlertController*>(root.presentedViewController()))
            for (const UIAlertAction& action : alert->actions())
                titles.push_back(action.title);
        return titles;
    }
};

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

TEST_F(QMUtilPresentationTest, TheLogMailAttachesTheSavedFileAndIsPresentedOnTheRoot)
{
    UIViewController root;
    UIViewController covering;
    root.presentViewController(&covering, false, nullptr);
    GetQMSDK().setGameRootViewController(&root);
    QMUtil::sendLogFileToEmail("log.txt", "entry one\n", nullptr);
    EXPECT_EQ(ReadFile(m_Shell.documents + "/log.txt"), "entry one\n");
    EXPECT_TRUE(HostPresentedMails().empty()) << "mail is unavailable on this host";

    SetHostMailAvailableForTests(true);
    root.presentViewController(&covering, false, nullptr);
    QMUtil::sendLogFileToEmail("log.txt", "entry two\n", nullptr);
    ASSERT_EQ(HostPresentedMails().size(), 1u);
    const HostPresentedMail& mail = HostPresentedMails()[0];
    EXPECT_EQ(mail.subject, "[QMSDK] Log file");
    EXPECT_EQ(mail.toRecipients, std::vector<std::string>{kQMSettingSupportMailDefault});
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].mimeType, "text/plain");
    EXPECT_EQ(mail.attachments[0].fileName, "log.txt");
    EXPECT_EQ(std::string(mail.attachments[0].data.begin(), mail.attachments[0].data.end()), "entry two\n");
    EXPECT_EQ(mail.body, "Log file is attached.");
    EXPECT_FALSE(mail.bodyIsHTML);
    EXPECT_NE(dynamic_cast<MFMailComposeViewController*>(root.presentedViewController()), nullptr)
        << "what covered the root was dismissed first";
    root.dismissViewController(false, nullptr);

    QMUtil::sendLogFileToEmail("../outside.txt", "x", nullptr);
    EXPECT_EQ(HostPresentedMails().size(), 1u) << "a path is not a file name";
}

TEST_F(QMUtilPresentationTest, AScreenshotIsAPngInDocumentsAndTheAlbum)
{
    EXPECT_EQ(QMUtil::saveScreenshot(nullptr), "");
    UIView view(CGRect{0, 0, 16, 8});
    const std::string path = QMUtil::saveScreenshot(&view);
    EXPECT_EQ(path, m_Shell.documents + "/screenshot.png");
    const std::string png = ReadFile(path);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_TRUE(std::filesystem::exists(m_Root + "/Photos/IMG_1.png"));
}

TEST_F(QMUtilPresentationTest, TheWebViewIsPinnedToItsContainerAndLoadsOnlyHttpAddresses)
{
    EXPECT_EQ(QMUtil::attachWebView(nullptr, CGRect{0, 0, 10, 10}), nullptr);
    UIView container(CGRect{0, 0, 320, 480});
    std::unique_ptr<WKWebView> web(QMUtil::attachWebView(&container, CGRect{0, 0, 320, 480}));
    ASSERT_TRUE(web);
    EXPECT_EQ(web->superview, &container);
    EXPECT_TRUE(web->clearBackground);
    const std::vector<NSLayoutConstraint> pins = UIViewConstraints(&container);
    ASSERT_EQ(pins.size(), 4u);
    for (const NSLayoutConstraint& pin : pins)
    {
        EXPECT_EQ(pin.firstItem, web.get());
        EXPECT_EQ(pin.secondItem, &container);
        EXPECT_EQ(pin.firstAttribute, pin.secondAttribute);
        EXPECT_EQ(pin.relation, NSLayoutRelationEqual);
        EXPECT_EQ(pin.multiplier, 1.0);
        EXPECT_EQ(pin.constant, 0.0);
    }
    QMUtil::loadWebViewURL(web.get(), "ftp://example.com/");
    QMUtil::loadWebViewURL(nullptr, "https://example.com/");
    EXPECT_TRUE(web->requests().empty());
    QMUtil::loadWebViewURL(web.get(), "https://example.com/terms");
    ASSERT_EQ(web->requests().size(), 1u);
    EXPECT_EQ(web->requests()[0].url, "https://example.com/terms");
    EXPECT_EQ(web->requests()[0].timeoutInterval, 10.0);
    EXPECT_EQ(web->requests()[0].cachePolicy, 1) << "ignores locally cached data";
}
} // namespace
