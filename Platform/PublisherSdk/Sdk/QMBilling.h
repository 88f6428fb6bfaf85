#pragma once
// QMBilling: the record of the purchase under way: the store product, its
// price and currency, the receipt, the transaction and the payment key the
// platform issued for it. One shared instance for the run; every field is
// emptied at the start of each purchase.
//
// Main thread only.
#include <string>

class QMBilling
{
public:
    // `sharedInstance`, made on first use.
    static QMBilling& sharedInstance();
    // Empties all six fields.
    void clearBillingInfo();

    std::string productID;
    std::string productPrice;
    std::string productCurrency;
    std::string purchaseReceipt;
    std::string transactionID;
    std::string paymentKey;
};
