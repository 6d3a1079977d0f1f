#include "app/window/Translations.h"

#include "ChooserFixture.h"
#include "app/core/MessageBoxes.h"
#include "app/core/MessageTexts.h"
#include "app/window/QtMessageBoxes.h"
#include "app/window/SaveFileDialog.h"
#include "app/window/TForm1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

struct NoMessages : extora::MessageBoxes {
    void show(extora::MessageKind, const std::string&) override {}
};

struct NoSaveDialog : extora::SaveFileDialog {
    void setInitialDir(const std::string&) override {}
    std::optional<std::string> execute() override { return std::nullopt; }
};

const QStringList builtCatalogues{QStringLiteral(EXTORA_TRANSLATIONS_DIR)};

struct LanguageCase {
    const char* name;
    const char* locale;
    bool catalogue;           // whether Extora has one for it
    const char* chooserTitle; // the chooser's caption
    const char* upButton;     // its "上へ"
    const char* cancelButton; // the main window's "Cancel"
    const char* preview;      // the preview's closing message for 1 entry, 0 failing
    const char* menuOpen;     // the context menu's "Open(&O)" as shown
    const char* qtCancel;     // Qt's own "Cancel" button (message boxes, dialogs)
};

class Language : public ChooserTest, public testing::WithParamInterface<LanguageCase> {};

// Each window's captions in the language of the locale the catalogues are loaded for; the
// source texts, byte for byte, where there is no catalogue.
TEST_P(Language, WindowsMenusAndMessagesSpeakIt) {
    const LanguageCase& c = GetParam();
    const extora::Translations translations(QLocale(QString::fromUtf8(c.locale)), builtCatalogues);
    EXPECT_EQ(translations.ownInstalled(), c.catalogue);

    NoMessages messages;
    NoSaveDialog saveDialog;
    extora::Form1Services services;
    services.messages = &messages;
    services.saveDialog = &saveDialog;
    services.executablePath = path("extora");
    const extora::TForm1 form1(std::move(services));
    EXPECT_EQ(form1.ButtonCancel->text(), QString::fromUtf8(c.cancelButton));
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Extora"));

    TFolderOpenForm& form = makeDialog();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.chooserTitle));
    EXPECT_EQ(form.BitBtn1->text(), QString::fromUtf8(c.upButton));

    EXPECT_EQ(
        extora::QtMessageBoxes::translate(QString::fromStdString(extora::previewEndText(1, 0))),
        QString::fromUtf8(c.preview));
    EXPECT_EQ(QCoreApplication::translate("ShellMenu", "Open(&O)"), QString::fromUtf8(c.menuOpen));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8(c.qtCancel));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Language,
    testing::Values(LanguageCase{"C", "C", false, "フォルダーの選択", "上へ", "Cancel",
                                 "Preview: 1 entries, 0 would fail", "Open(&O)", "Cancel"},
                    LanguageCase{"English", "en_US", true, "Select Folder", "Up", "Cancel",
                                 "Preview: 1 entry, 0 would fail", "&Open", "Cancel"},
                    LanguageCase{"German", "de_DE", true, "Ordner auswählen", "Hoch", "Abbrechen",
                                 "Vorschau: 1 Eintrag, 0 würden scheitern", "Ö&ffnen", "Abbrechen"},
                    LanguageCase{"Japanese", "ja_JP", true, "フォルダーの選択", "上へ", "取消",
                                 "プレビュー: 1 件、0 件が失敗します", "開く(&O)", "キャンセル"},
                    LanguageCase{"NoCatalogue", "pt_BR", false, "フォルダーの選択", "上へ",
                                 "Cancel", "Preview: 1 entries, 0 would fail", "Open(&O)",
                                 "Cancelar"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

struct MessageCase {
    const char* name;
    std::string text;   // as the core makes it
    const char* german; // as the German message box shows it
};

class CoreMessages : public testing::TestWithParam<MessageCase> {};

// Every form of the core's texts is recognised, values kept; without a catalogue the text stays.
TEST_P(CoreMessages, AreTranslatedWhereShownAndKeptWithoutACatalogue) {
    const MessageCase& c = GetParam();
    const QString text = QString::fromStdString(c.text);
    EXPECT_EQ(extora::QtMessageBoxes::translate(text), text);
    const extora::Translations translations(QLocale(QStringLiteral("de_DE")), builtCatalogues);
    EXPECT_EQ(extora::QtMessageBoxes::translate(text), QString::fromUtf8(c.german));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CoreMessages,
    testing::Values(
        MessageCase{"FolderMissing", extora::folderMissingText("/tmp/x"),
                    "/tmp/xOrdner existiert nicht!"},
        MessageCase{"FolderUnreadable", extora::folderUnreadableText("/a b/"),
                    "/a b/Ordner kann nicht gelesen werden!"},
        MessageCase{"ListFile", extora::listFileFailedText("l.txt"),
                    "l.txtDatei kann nicht angelegt werden!"},
        MessageCase{"ParameterFile", extora::parameterFileFailedText("/p/Extora.par"),
                    "/p/Extora.parParameterdatei lässt sich nicht öffnen!"},
        MessageCase{"PreviewPlural", extora::previewEndText(3, 1),
                    "Vorschau: 3 Einträge, 1 würde scheitern"},
        MessageCase{"UndoQuestion", extora::undoQuestionText("/d/x? 2 y", 1),
                    "Den letzten Lauf in /d/x? 2 y rückgängig machen? 1 Eintrag erhält seinen "
                    "alten Namen zurück."},
        MessageCase{"Nothing", extora::nothingToUndoText(), "Nichts rückgängig zu machen"},
        MessageCase{"NormalEnd", extora::normalEndText(), "Normal beendet"},
        MessageCase{"Errors", extora::errorCountText(2), "2 Fehler aufgetreten"},
        MessageCase{"Unknown", "Something else", "Something else"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
