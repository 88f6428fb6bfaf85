#pragma once
// The headless form of MessageUI's mail composer. This host sends no mail:
// `canSendMail` is NO (and `make` gives no composer) unless a test, or the
// main bundle's information key "HostMailComposerAvailable", enables it.
// A composer that is presented is recorded with everything it was given,
// so tests and automated runs can read the mail a user would have sent.
//
// The host owns each composer; it is freed at the next one made once it is
// no longer presented. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Host/iOS/HostWindow.h"

class MFMailComposeViewController;

class MFMailComposeViewControllerDelegate
{
public:
    virtual ~MFMailComposeViewControllerDelegate() = default;
    // result: 0 cancelled, 1 saved, 2 sent, 3 failed.
    virtual void mailComposeControllerDidFinish(MFMailComposeViewController* /*controller*/, int64_t /*result*/) {}
};

struct HostMailAttachment
{
    std::vector<uint8_t> data;
    std::string mimeType;
    std::string fileName;
};

// What a presented composer held.
struct HostPresentedMail
{
    std::string subject;
    std::vector<std::string> toRecipients;
    std::vector<HostMailAttachment> attachments;
    std::string body;
    bool bodyIsHTML = false;
};

class MFMailComposeViewController : public UIViewController
{
public:
    static bool canSendMail();
    // A new composer, or null when mail cannot be sent.
    static MFMailComposeViewController* make();

    MFMailComposeViewControllerDelegate* mailComposeDelegate = nullptr;  // borrowed
    void setSubject(const std::string& subject) { m_Mail.subject = subject; }
    void setToRecipients(const std::vector<std::string>& recipients) { m_Mail.toRecipients = recipients; }
    void addAttachmentData(const std::vector<uint8_t>& data, const std::string& mimeType, const std::string& fileName)
    {
        m_Mail.attachments.push_back({data, mimeType, fileName});
    }
    void setMessageBody(const std::string& body, bool isHTML)
    {
        m_Mail.body = body;
        m_Mail.bodyIsHTML = isHTML;
    }
    const HostPresentedMail& mail() const { return m_Mail; }

    // The user ends the composer: the delegate hears the result.
    void HostFinish(int64_t result);

protected:
    void viewDidAppear(bool animated) override;

private:
    MFMailComposeViewController() = default;
    HostPresentedMail m_Mail;
};

// Tests: mail can (or cannot) be sent, whatever the bundle says.
void SetHostMailAvailableForTests(bool available);
// The mails of presented composers, oldest first.
const std::vector<HostPresentedMail>& HostPresentedMails();
// Forgets the mails, frees the composers and the test's availability.
void ResetHostMailForTests();
