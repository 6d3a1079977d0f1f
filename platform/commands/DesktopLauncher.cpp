#include "platform/commands/DesktopLauncher.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopLauncher::open(HWND, const std::string& url) {
    // Parsed from its encoded form, so percent-escapes of odd name bytes reach the opener as is.
    return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> Launcher& Service<Launcher>::standard() {
    static DesktopLauncher real;
    return real;
}

} // namespace platform
