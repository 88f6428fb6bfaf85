#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

namespace
{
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
} // namespace
