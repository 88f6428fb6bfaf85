#pragma once
// QMSDKDelegate: the one object the publisher SDK reports the outcome of
// its asynchronous operations to. Every part of the SDK raises its
// callbacks through QMSDKTellDelegate, which calls a method only when a
// delegate is installed and answers its selector (respondsToSelector:), so
// a delegate that lacks a method simply misses that outcome. The
// application delegate implements all sixteen and hands them to the game.
//
// `didNotConnectedNetwork` is declared for the receiver's sake, but no
// operation of the SDK raises it.
//
// Main thread only: the SDK raises every callback there.
#include <cstdint>
#include <functional>
#include <string>

class GKGameCenterViewController;

class QMSDKDelegate
{
public:
    virtual ~QMSDKDelegate() = default;

    // `respondsToSelector:` for the callbacks below, by selector text
    // ("didFailedLogin:" with its colon). The default answers every callback
    // of the protocol, as a delegate that implements the whole protocol
    // does; a delegate with only some of them answers only those.
    virtual bool respondsToSelector(const char* selector) const;

    // The protocol, in its declared order.
    virtual void didFinishedLogin() {}
    // -1000 no network, -1002 no reply, else the server's code.
    virtual void didFailedLogin(int32_t /*code*/) {}
    virtual void didFinishedLoginForLink() {}
    virtual void didFinishedShowLogo() {}
    virtual void didAgreedTerms() {}
    virtual void didAgreedTermsAndNightPush() {}
    virtual void didFinishedLogout() {}
    virtual void didFailedLogout() {}
    virtual void didNotConnectedNetwork() {}
    virtual void didReceivePushUrl(const std::string& /*url*/) {}
    // A QMBillingResult.
    virtual void didFinishedBilling(int32_t /*result*/) {}
    virtual void didFinishedGetAccountLinkStatus() {}
    virtual void didReceivedBannerLink(const std::string& /*link*/) {}
    // The banner location's name.
    virtual void didFinishedBanner(const std::string& /*location*/) {}
    virtual void didFinishedAgreedPush() {}
    // The product list.
    virtual void didFinishedGetAllProducts(const std::string& /*products*/) {}

    // The Game Center screen's delegate (the protocol adopts it).
    virtual void gameCenterViewControllerDidFinish(GKGameCenterViewController* /*controller*/) {}
};

// The sixteen selectors in declared order.
inline constexpr int32_t kQMSDKDelegateCallbackCount = 16;
extern const char* const kQMSDKDelegateSelectors[kQMSDKDelegateCallbackCount];

// Calls `call` with `delegate` when the delegate exists and answers
// `selector`; answers whether it was called.
bool QMSDKTellDelegate(QMSDKDelegate* delegate, const char* selector, const std::function<void(QMSDKDelegate&)>& call);
