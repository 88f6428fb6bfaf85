#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/Host/iOS/HostPhotoAlbum.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Utilities/PlatformShell.h"

#include <fstream>
#include <sstream>

namespace
{
// The same rule as saveStreamToFile: a plain name in Documents.
bool MailIsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}
} // namespace

std::string QMUtil::saveScreenshot(UIView* view)
{
    if (view == nullptr)
        return std::string();
    std::vector<uint8_t> png;
    if (!UIGraphicsRenderViewToPNG(view, 2.0, false, png))
        return std::string();
    if (!saveStreamToFile("screenshot.png", std::string(png.begin(), png.end())))
        return std::string();
    UIImageWriteToSavedPhotosAlbum(png);
    return std::string(GetUserDocumentsDirectory()) + "/screenshot.png";
}

void QMUtil::sendLogFileToEmail(const std::string& fileName, const std::string& text, MFMailComposeViewControllerDelegate* delegate)
{
    if (saveStreamToFile(fileName, text))
        sendToEMailForLogFile(fileName, delegate);
}

void QMUtil::sendToEMailForLogFile(const std::string& fileName, MFMailComposeViewControllerDelegate* delegate)
{
    MFMailComposeViewController* composer = MFMailComposeViewController::make();
    if (composer != nullptr && MailIsPlainFileName(fileName))
    {
        std::string mailbox;
        if (!NSBundleInfoString(kQMSettingSupportMailKey, mailbox) || mailbox.empty())
            mailbox = kQMSettingSupportMailDefault;
        composer->mailComposeDelegate = delegate;
        composer->setSubject("[QMSDK] Log file");
        composer->setToRecipients({mailbox});
        const char* documents = GetUserDocumentsDirectory();
        std::ifstream in(std::string(documents != nullptr ? documents : "") + "/" + fileName, std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        const std::string bytes = contents.str();
        composer->addAttachmentData(std::vector<uint8_t>(bytes.begin(), bytes.end()), "text/plain", fileName);
        composer->setMessageBody("Log file is attached.", false);
    }
    else if (composer == nullptr)
    {
        QMLog::pushLog("[sendToEMailForLogFile] mail is not available.");
    }
    UIViewController* root = GetQMSDK().getGameRootViewController();
    if (root == nullptr)
        return;
    root->dismissViewController(true, nullptr);
    if (composer != nullptr && MailIsPlainFileName(fileName))
        root->presentViewController(composer, true, nullptr);
}
