#pragma once
// The makers of the SDK's screens as the storyboard "Views" builds them:
// each a new controller with its outlets (the caller owns it).
class UIViewController;

UIViewController* MakeBannerViewController();
UIViewController* MakeBannerTestViewController();
UIViewController* MakeAgreementViewController();
UIViewController* MakeCommonWebViewController();
UIViewController* MakeSupportViewController();
UIViewController* MakeLoginViewController();
UIViewController* MakeLogoViewController();
UIViewController* MakeAccountInfoViewController();
UIViewController* MakeAccountLinkViewController();
UIViewController* MakeLogViewController();
