#pragma once
// The SDK log viewer: the whole text of the SDK log (QMLog), reloaded,
// cleared (the log with it) or mailed as "log.txt" on request.
//
// Main thread only.
#include <string>

#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

class UITextView;

// The attachment's file name of the mailed log.
inline constexpr const char kQMLogViewerMailFileName[] = "log.txt";

class LogViewController : public QMSDKScreen
{
public:
    UITextView* textviewLog = nullptr;

    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }

    // Appends a line break, the text and a line break, then scrolls to the
    // end of the text.
    void setTextLog(const std::string& text);
    // Actions.
    void pushReloadLogs();
    void pushClearLogs();
    void pushSendToEMail();
    void pushClose();
};
