#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"

#include <cstring>

const char* const kQMSDKDelegateSelectors[kQMSDKDelegateCallbackCount] = {
    "didFinishedLogin",
    "didFailedLogin:",
    "didFinishedLoginForLink",
    "didFinishedShowLogo",
    "didAgreedTerms",
    "didAgreedTermsAndNightPush",
    "didFinishedLogout",
    "didFailedLogout",
    "didNotConnectedNetwork",
    "didReceivePushUrl:",
    "didFinishedBilling:",
    "didFinishedGetAccountLinkStatus",
    "didReceivedBannerLink:",
    "didFinishedBanner:",
    "didFinishedAgreedPush",
    "didFinishedGetAllProducts:",
};

bool QMSDKDelegate::respondsToSelector(const char* selector) const
{
    if (selector == nullptr)
        return false;
    for (const char* declared : kQMSDKDelegateSelectors)
    {
        if (std::strcmp(declared, selector) == 0)
            return true;
    }
    return std::strcmp(selector, "gameCenterViewControllerDidFinish:") == 0;
}

bool QMSDKTellDelegate(QMSDKDelegate* delegate, const char* selector, const std::function<void(QMSDKDelegate&)>& call)
{
    if (delegate == nullptr || !call || !delegate->respondsToSelector(selector))
        return false;
    call(*delegate);
    return true;
}
