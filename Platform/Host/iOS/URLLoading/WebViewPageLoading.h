#pragma once
// Web views' pages over the URL connection: installs the web view page
// loader that fetches each request (its cache policy and time-out kept)
// with the connection's main-queue sender, server trust evaluated as for
// every other request. A transport failure fails the page; any answer of
// the server (whatever its status) is a page that finished loading, as a
// browser shows an error page.
//
// Main thread only.

// Installs the loader; answers whether another loader was replaced.
bool InstallURLLoadingWebViewPageLoader();
