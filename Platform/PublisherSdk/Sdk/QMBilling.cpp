#include "Platform/PublisherSdk/Sdk/QMBilling.h"

#include "Platform/PublisherSdk/Sdk/QMLog.h"

QMBilling& QMBilling::sharedInstance()
{
    static QMBilling* shared = new QMBilling();
    return *shared;
}

void QMBilling::clearBillingInfo()
{
    productID.clear();
    productPrice.clear();
    productCurrency.clear();
    purchaseReceipt.clear();
    transactionID.clear();
    paymentKey.clear();
    QMLog::pushLog("[QMBilling] clearBillingInfo");
}
