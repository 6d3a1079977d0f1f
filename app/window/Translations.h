#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace extora {

// The catalogues of the user's language, installed into the application for this object's life:
// Extora's own (extora_<language>.qm) and Qt's for its dialogs and buttons (qtbase_<language>.qm).
// Construct it after the QApplication and before the first window; it must outlive the windows.
//
// The texts in the code are the catalogues' source texts, so a language without a catalogue, and
// the C locale (LANG=C, C.UTF-8), which loads none, shows every text as the code has it, but for
// the plural forms of counted texts, which it takes from the English catalogue ("1 entry"). Only
// what a person reads in the windows is translated; result lines, the result-list file, the
// parameter file, the journal and the messages on stderr stay as they are.
class Translations {
public:
    // Loads from the first of `folders` that holds a catalogue for `locale`'s languages (in the
    // order of QLocale::uiLanguages), and Qt's own from Qt's translations folder.
    explicit Translations(const QLocale& locale = QLocale(),
                          const QStringList& folders = defaultFolders());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether Extora's own catalogue, or Qt's, was found and installed (the English plural forms
    // that stand in for a missing catalogue do not count).
    bool ownInstalled() const { return ownInstalled_; }
    bool qtInstalled() const { return qtInstalled_; }

    // Where an installed program keeps its catalogues: share/extora/translations beside the
    // executable's bin folder. The build puts them at the same place relative to the built
    // executable.
    static QStringList defaultFolders();

private:
    // Only the counted texts of the English catalogue: every other text stays as the code has it.
    class EnglishPlurals : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return english.isEmpty(); }
        QTranslator english;
    };

    QTranslator own_;
    EnglishPlurals plurals_;
    bool pluralsInstalled_ = false;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
};

} // namespace extora
