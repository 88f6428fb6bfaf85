#pragma once
// The requests the publisher-replies fuzz target answers: an input's first
// byte picks one (by its remainder), the rest is the reply.
#include <cstdint>

enum PublisherFuzzRequest : uint8_t
{
    kPublisherFuzzConfigDocument = 0,
    kPublisherFuzzLogin,
    kPublisherFuzzLoginForLink,
    kPublisherFuzzLoginCheckLinked,
    kPublisherFuzzLogout,
    kPublisherFuzzLinkAccount,
    kPublisherFuzzCheckLinked,
    kPublisherFuzzLinkStatus,
    kPublisherFuzzCheckLinkFacebook,
    kPublisherFuzzCheckLinkGoogle,
    kPublisherFuzzCheckAccessToken,
    kPublisherFuzzRefresh,
    kPublisherFuzzCheckValid,
    kPublisherFuzzAgreeTerms,
    kPublisherFuzzAgreePush,
    kPublisherFuzzCheckAgreements,
    kPublisherFuzzTermsUrls,
    kPublisherFuzzOpenPush,
    kPublisherFuzzRequestBanner,
    kPublisherFuzzBannerAction,
    kPublisherFuzzInitPurchase,
    kPublisherFuzzVerifyItem,
    kPublisherFuzzLogPurchaseFailure,
    kPublisherFuzzProductList,
    kPublisherFuzzProfile,
    kPublisherFuzzRequestCount
};
