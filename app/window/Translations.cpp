#include "app/window/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace extora {

Translations::Translations(const QLocale& locale, const QStringList& folders) {
    // The C locale has no language; loading by its fallbacks would pick English for it.
    if (locale.language() == QLocale::C)
        return;
    for (const QString& folder : folders)
        if (own_.load(locale, QStringLiteral("extora"), QStringLiteral("_"), folder)) {
            ownInstalled_ = QCoreApplication::installTranslator(&own_);
            break;
        }
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    if (ownInstalled_)
        QCoreApplication::removeTranslator(&own_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

QStringList Translations::defaultFolders() {
    return {QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../share/extora/translations"))};
}

} // namespace extora
