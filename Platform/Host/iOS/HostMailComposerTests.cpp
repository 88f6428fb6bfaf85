#include "Platform/Host/iOS/HostMailComposer.h"

#include <gtest/gtest.h>

namespace
{
class HostMailRecorder : public MFMailComposeViewControllerDelegate
{
public:
    void mailComposeControllerDidFinish(MFMailComposeViewController*, int64_t value) override { result = value; }
    int64_t result = -1;
};

TEST(HostMailComposer, NoMailUnlessEnabledAndAPresentedMailIsRecorded)
{
    ResetHostMailForTests();
    EXPECT_FALSE(MFMailComposeViewController::canSendMail()) << "this host sends no mail";
    EXPECT_EQ(MFMailComposeViewController::make(), nullptr);

    SetHostMailAvailableForTests(true);
    MFMailComposeViewController* composer = MFMailComposeViewController::make();
    ASSERT_NE(composer, nullptr);
    HostMailRecorder delegate;
    composer->mailComposeDelegate = &delegate;
    composer->setSubject("subject");
    composer->setToRecipients({"a@example.com"});
    composer->addAttachmentData({'x'}, "text/plain", "log.txt");
    composer->setMessageBody("body", false);
    EXPECT_TRUE(HostPresentedMails().empty()) << "recorded only when presented";
    UIViewController root;
    root.presentViewController(composer, true, nullptr);
    ASSERT_EQ(HostPresentedMails().size(), 1u);
    const HostPresentedMail& mail = HostPresentedMails()[0];
    EXPECT_EQ(mail.subject, "subject");
    EXPECT_EQ(mail.toRecipients, std::vector<std::string>{"a@example.com"});
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "log.txt");
    EXPECT_EQ(mail.body, "body");
    composer->HostFinish(2);
    EXPECT_EQ(delegate.result, 2);
    ResetHostMailForTests();
    EXPECT_FALSE(MFMailComposeViewController::canSendMail());
}
} // namespace
