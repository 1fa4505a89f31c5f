#pragma once

#include <QUrl>

namespace augurix {

class Browser;

// The fixed web pages of the product's and the maker's sites.
class Links {
public:
    explicit Links(Browser &browser) : m_browser(browser) {}

    static QUrl HelpAddress();
    static QUrl DownloadAddress();
    static QUrl DonationAddress();
    static QUrl CoBrandingAddress();
    static QUrl HomeAddress();

    void OpenHelpPage();
    void OpenDownloadPage();
    void OpenDonationPage();
    void OpenCoBrandingPage();
    void OpenHomePage();

private:
    Browser &m_browser;
};

} // namespace augurix
