#include "Platform/PublisherSdk/Sdk/LogViewController.h"

#include "Platform/Host/iOS/HostTextInput.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Runtime/Utilities/UTF8.h"

namespace
{
std::u16string LogViewerUTF16(const std::string& text)
{
    std::u16string units(text.size(), u'\0');
    units.resize(ConvertUTF8toUTF16Replacing(text.data(), text.size(), units.data()));
    return units;
}
} // namespace

UIViewController* MakeLogViewController()
{
    auto* screen = new LogViewController();
    screen->textviewLog = screen->addOutlet(std::make_unique<UITextView>());
    return screen;
}

void LogViewController::viewDidLoad()
{
    pushReloadLogs();
}

void LogViewController::setTextLog(const std::string& text)
{
    if (textviewLog == nullptr)
        return;
    textviewLog->text += u"\n" + LogViewerUTF16(text) + u"\n";
    textviewLog->setContentOffset(textviewLog->contentOffset, false);
    textviewLog->scrollRangeToVisible(NSRange{static_cast<int64_t>(textviewLog->text.size()), 0});
}

void LogViewController::pushReloadLogs()
{
    if (textviewLog != nullptr)
        textviewLog->text.clear();
    setTextLog(QMLog::sharedManager().logText());
}

void LogViewController::pushClearLogs()
{
    QMLog::clearLogs();
    if (textviewLog != nullptr)
        textviewLog->text.clear();
}

void LogViewController::pushSendToEMail()
{
    QMUtil::sendLogFileToEmail(kQMLogViewerMailFileName, QMLog::sharedManager().logText(), &GetQMSDK());
}

void LogViewController::pushClose()
{
    dismissViewController(true, nullptr);
}
