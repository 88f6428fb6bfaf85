// The SDK log viewer: the log's text, reload, clear, mail and close.
#include "Platform/PublisherSdk/Sdk/LogViewController.h"

#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/Host/iOS/HostTextInput.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

namespace
{
std::u16string LogViewerTestUTF16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}
} // namespace

class LogViewerScreenTest : public QMScreensTest
{
protected:
    void TearDown() override
    {
        ResetHostMailForTests();
        QMScreensTest::TearDown();
    }
    LogViewController* OpenViewer() { return OpenScene<LogViewController>("LogViewer"); }
};

TEST_F(LogViewerScreenTest, ItShowsTheWholeLogBetweenLineBreaksAndScrollsToTheEnd)
{
    QMLog::clearLogs();
    QMLog::pushLog("first");
    QMLog::pushLog("second %d", {2});
    LogViewController* screen = OpenViewer();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    const std::string text = QMLog::sharedManager().logText();
    EXPECT_EQ(screen->textviewLog->text, LogViewerTestUTF16("\n" + text + "\n"));
    EXPECT_EQ(screen->textviewLog->lastRangeScrolledToVisible().location, static_cast<int64_t>(text.size() + 2));

    QMLog::pushLog("third");
    screen->pushReloadLogs();
    EXPECT_EQ(screen->textviewLog->text, LogViewerTestUTF16("\n" + QMLog::sharedManager().logText() + "\n")) << "reload replaces the text";
}

TEST_F(LogViewerScreenTest, AnEmptyLogShowsTwoLineBreaks)
{
    QMLog::clearLogs();
    LogViewController* screen = OpenViewer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textviewLog->text, u"\n\n");
}

TEST_F(LogViewerScreenTest, ClearEmptiesTheViewAndTheSdkLog)
{
    QMLog::pushLog("something");
    LogViewController* screen = OpenViewer();
    ASSERT_NE(screen, nullptr);
    screen->pushClearLogs();
    EXPECT_TRUE(screen->textviewLog->text.empty());
    EXPECT_TRUE(QMLog::sharedManager().logs().empty());
    EXPECT_TRUE(QMLog::sharedManager().logText().empty());
}

TEST_F(LogViewerScreenTest, MailSendsTheLogAsLogTxtThroughTheComposer)
{
    SetHostMailAvailableForTests(true);
    QMLog::pushLog("mailed line");
    LogViewController* screen = OpenViewer();
    ASSERT_NE(screen, nullptr);
    const std::string text = QMLog::sharedManager().logText();
    screen->pushSendToEMail();
    ASSERT_EQ(HostPresentedMails().size(), 1u);
    const HostPresentedMail& mail = HostPresentedMails()[0];
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "log.txt");
    const std::string attached(mail.attachments[0].data.begin(), mail.attachments[0].data.end());
    EXPECT_EQ(attached, text);
    auto* composer = dynamic_cast<MFMailComposeViewController*>(m_RootController->presentedViewController());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->mailComposeDelegate, m_Sdk.get()) << "the facade hears the composer's end";
    composer->HostFinish(0);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
}

TEST_F(LogViewerScreenTest, CloseDismisses)
{
    LogViewController* screen = OpenViewer();
    ASSERT_NE(screen, nullptr);
    const int kept = QMSDKKeptScreenCount();
    screen->pushClose();
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    Turns();
    EXPECT_EQ(QMSDKKeptScreenCount(), kept - 1);
}
