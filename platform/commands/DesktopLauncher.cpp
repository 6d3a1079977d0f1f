#include "platform/commands/DesktopLauncher.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopLauncher::open(HWND, const std::string& url) {
    // Parsed from its encoded form, so percent-escapes of odd name bytes reach the opener as is.
    return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

} // namespace platform
