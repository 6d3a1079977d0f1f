/*
 * Picks the catalogues for one locale, installs them into the application and removes them on
 * destruction. The constructor tries the program's own catalogue, then, if none was installed, the
 * English plural forms, and last Qt's own unless the locale is C.
 */
#include "app/window/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace extora {

Translations::Translations(const QLocale& locale, const QStringList& folders) {
    // The C locale has no language; loading by its fallbacks would pick English for it.
    const bool hasLanguage = locale.language() != QLocale::C;
    for (const QString& folder : folders)
        if (hasLanguage &&
            own_.load(locale, QStringLiteral("extora"), QStringLiteral("_"), folder)) {
            ownInstalled_ = QCoreApplication::installTranslator(&own_);
            break;
        }
    // Also reached for the C locale, which skipped every load above.
    if (!ownInstalled_)
        for (const QString& folder : folders)
            if (plurals_.english.load(QStringLiteral("extora_en"), folder)) {
                // The wrapper is installed, not the catalogue inside it, so that each lookup
                // passes the count test in translate().
                pluralsInstalled_ = QCoreApplication::installTranslator(&plurals_);
                break;
            }
    if (!hasLanguage)
        return;
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

QString Translations::EnglishPlurals::translate(const char* context, const char* source,
                                                const char* disambiguation, int n) const {
    // Qt passes -1 for a text without a count; the null string sends it on to the next translator
    // and at last to the source text.
    return n < 0 ? QString() : english.translate(context, source, disambiguation, n);
}

Translations::~Translations() {
    if (pluralsInstalled_)
        QCoreApplication::removeTranslator(&plurals_);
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
