/*
 * Builds each fixed page address from its macro in LinkAddresses.h and opens it through the
 * Browser held by reference, which must outlive the Links object.
 */
#include "core/links/Links.h"

#include "core/links/LinkAddresses.h"
#include "platform/Browser.h"

namespace augurix {

QUrl Links::HelpAddress()
{
    // A QUrl built from a string is parsed in tolerant mode, so a malformed address gives an
    // invalid or adjusted URL rather than an error.
    return QUrl(QStringLiteral(AUGURIX_URL_HELP));
}

QUrl Links::DownloadAddress()
{
    return QUrl(QStringLiteral(AUGURIX_URL_DOWNLOAD));
}

QUrl Links::DonationAddress()
{
    return QUrl(QStringLiteral(AUGURIX_URL_DONATE));
}

QUrl Links::CoBrandingAddress()
{
    return QUrl(QStringLiteral(AUGURIX_URL_COBRANDING));
}

QUrl Links::HomeAddress()
{
    return QUrl(QStringLiteral(AUGURIX_URL_HOME));
}

// The browser never waits and drops its own failures, so there is nothing to report.
void Links::OpenHelpPage()
{
    m_browser.open(HelpAddress());
}

void Links::OpenDownloadPage()
{
    m_browser.open(DownloadAddress());
}

void Links::OpenDonationPage()
{
    m_browser.open(DonationAddress());
}

void Links::OpenCoBrandingPage()
{
    m_browser.open(CoBrandingAddress());
}

void Links::OpenHomePage()
{
    m_browser.open(HomeAddress());
}

} // namespace augurix
