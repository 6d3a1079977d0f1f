/*
 * Checks what a reader sees in each language: window captions, menu items, the core's messages and
 * counts of entries. A test builds an extora::Translations for a locale from the built catalogues
 * and looks texts up while that object lives, so its scope decides which language is in force. The
 * core makes its messages in English, and CoreTexts::translate turns the finished text into the
 * window's language, keeping the paths and numbers in it. Tests that also expect the untranslated
 * text therefore ask for it before they construct the Translations object.
 */
#include "app/window/Translations.h"

#include "ChooserFixture.h"
#include "app/core/MessageBoxes.h"
#include "app/core/MessageTexts.h"
#include "app/window/CoreTexts.h"
#include "app/window/ResultListModel.h"
#include "app/window/SaveFileDialog.h"
#include "app/window/TForm1.h"
#include "platform/commands/CommandOffsets.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <cerrno>
#include <optional>

namespace {

// Swallows messages, so that no box can open and wait for an answer during a test.
struct NoMessages : extora::MessageBoxes {
    void show(extora::MessageKind, const std::string&) override {}
};

// Answers as a save dialog does when no file is chosen: execute() returns nullopt at once and
// opens no window.
struct NoSaveDialog : extora::SaveFileDialog {
    void setInitialDir(const std::string&) override {}
    std::optional<std::string> execute() override { return std::nullopt; }
};

// The build passes the folder as a macro, which has to expand to a string literal for
// QStringLiteral. The list has one entry, and the access key test relies on that when it takes
// first() as the folder to search.
const QStringList builtCatalogues{QStringLiteral(EXTORA_TRANSLATIONS_DIR)};

// One row of expectations for a locale. The strings are UTF-8 and go through QString::fromUtf8
// before they are compared. A new caption to check needs a field here and a value in every row, in
// the same order, since the rows are filled by position.
struct LanguageCase {
    const char* name;
    const char* locale;
    // False also for a locale whose language has a catalogue for another region: zh_TW does not
    // get the zh_CN one.
    bool catalogue;           // whether Extora has one for it
    const char* chooserTitle; // the chooser's caption
    const char* upButton;     // its "上へ"
    const char* cancelButton; // the main window's "Cancel"
    // Holds two counts, each with a plural of its own. German has "1 Eintrag, 0 würden scheitern":
    // singular for the entry, plural for the failures.
    const char* preview;      // the preview's closing message for 1 entry, 0 failing
    const char* holder;       // the message of a run that would rename the journals' folder
    // The name holds the single byte E9, which is not valid UTF-8. The tooltip shows it as the
    // four characters \xE9, in every language alike.
    const char* exists;       // a failed line's tooltip: its new name "caf\xE9.hgl" is taken
    const char* menuOpen;     // the context menu's "Open(&O)" as shown
    // Comes from Qt's catalogue and not from Extora's, so it can be translated where the other
    // fields are not, as in the zh_TW row.
    const char* qtCancel;     // Qt's own "Cancel" button (message boxes, dialogs)
};

// Built on ChooserTest because the test opens the folder chooser beside the main window, and needs
// makeDialog() and path() for that.
class Language : public ChooserTest, public testing::WithParamInterface<LanguageCase> {};

// Each window's captions in the language of the locale the catalogues are loaded for; the
// source texts, byte for byte, where there is no catalogue.
TEST_P(Language, WindowsMenusAndMessagesSpeakIt) {
    const LanguageCase& c = GetParam();
    // Has to stand before both windows are made, since their captions are read straight after
    // construction. It lives to the end of the test, so the later lookups of messages and menu
    // texts use the same catalogues.
    const extora::Translations translations(QLocale(QString::fromUtf8(c.locale)), builtCatalogues);
    EXPECT_EQ(translations.ownInstalled(), c.catalogue);

    NoMessages messages;
    NoSaveDialog saveDialog;
    extora::Form1Services services;
    // The services hold plain pointers to these two locals. Both are declared before form1 and so
    // are destroyed after it; declared later, they would leave the window with dangling pointers
    // while it is torn down.
    services.messages = &messages;
    services.saveDialog = &saveDialog;
    services.executablePath = path("extora");
    // The services are moved into the window, so the local must not be read after this line.
    const extora::TForm1 form1(std::move(services));
    EXPECT_EQ(form1.ButtonCancel->text(), QString::fromUtf8(c.cancelButton));
    // The title is the program's name and is the same in every locale, so it has no field in
    // LanguageCase.
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Extora"));

    TFolderOpenForm& form = makeDialog();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.chooserTitle));
    EXPECT_EQ(form.BitBtn1->text(), QString::fromUtf8(c.upButton));

    // The text is made in English first and translated whole, as a window would do it. For the
    // French row "Preview: 1 entry, 0 would fail" goes in and "Aperçu : 1 entrée, 0 échouerait"
    // comes out.
    EXPECT_EQ(extora::CoreTexts::translate(QString::fromStdString(extora::previewEndText(1, 0))),
              QString::fromUtf8(c.preview));
    EXPECT_EQ(extora::CoreTexts::translate(
                  QString::fromStdString(extora::journalHolderText("st", "/h/st/extora"))),
              QString::fromUtf8(c.holder));
    extora::ResultListModel results;
    // The order matters: stageReason() names no row, so it belongs to the line staged just before
    // it, and the row is read through index(0) only after commit(). The escape \xe9 ends at the
    // dot, which is not a hexadecimal digit; a name going on with a letter from a to f would need
    // a split literal.
    results.stage("* 1 caf\xe9.001");
    results.stageReason(extora::targetExistsText("caf\xe9.hgl"));
    results.commit();
    EXPECT_EQ(results.index(0).data(Qt::ToolTipRole).toString(), QString::fromUtf8(c.exists));
    EXPECT_EQ(QCoreApplication::translate("ShellMenu", "Open(&O)"), QString::fromUtf8(c.menuOpen));
    // "QPlatformTheme" is the context under which Qt itself files the standard button texts. A
    // wrong context would not fail loudly: translate() returns the source text when it finds
    // nothing.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8(c.qtCancel));
}

// The C and zh_TW rows have no catalogue and expect the source texts, which are Japanese for the
// chooser and English for the main window and the messages. The en_US row has a catalogue although
// most texts are English already: it turns the chooser's "上へ" into "Up" and the menu's "Open(&O)"
// into "&Open". In the zh_TW row only Qt's button is translated, which shows that Qt's catalogue
// is loaded even where Extora has none. A new language needs a row here with every field filled.
INSTANTIATE_TEST_SUITE_P(
    Locales, Language,
    testing::Values(
        LanguageCase{"C", "C", false, "フォルダーの選択", "上へ", "Cancel",
                     "Preview: 1 entry, 0 would fail",
                     "The run would rename st, which holds the journals of the undo "
                     "(/h/st/extora): nothing was renamed",
                     "caf\\xE9.hgl already exists", "Open(&O)", "Cancel"},
        LanguageCase{"English", "en_US", true, "Select Folder", "Up", "Cancel",
                     "Preview: 1 entry, 0 would fail",
                     "The run would rename st, which holds the journals of the undo "
                     "(/h/st/extora): nothing was renamed",
                     "caf\\xE9.hgl already exists", "&Open", "Cancel"},
        LanguageCase{"German", "de_DE", true, "Ordner auswählen", "Hoch", "Abbrechen",
                     "Vorschau: 1 Eintrag, 0 würden scheitern",
                     "Der Lauf würde st umbenennen, das die Journale zum Rückgängigmachen enthält "
                     "(/h/st/extora): nichts wurde umbenannt",
                     "caf\\xE9.hgl existiert bereits", "Ö&ffnen", "Abbrechen"},
        LanguageCase{"Japanese", "ja_JP", true, "フォルダーの選択", "上へ", "取消",
                     "プレビュー: 1 件、0 件が失敗します",
                     "この実行では、元に戻すためのジャーナルを含む st の名前が変わってしまいます "
                     "(/h/st/extora): 何も名前を変更していません",
                     "caf\\xE9.hgl は既に存在します", "開く(&O)", "キャンセル"},
        LanguageCase{"French", "fr_FR", true, "Choisir un dossier", "Haut", "Annuler",
                     "Aperçu : 1 entrée, 0 échouerait",
                     "L’exécution renommerait st, qui contient les journaux d’annulation "
                     "(/h/st/extora) : rien n’a été renommé",
                     "caf\\xE9.hgl existe déjà", "&Ouvrir", "Annuler"},
        LanguageCase{"Spanish", "es_ES", true, "Seleccionar carpeta", "Subir", "Cancelar",
                     "Vista previa: 1 entrada, 0 fallarían",
                     "La ejecución cambiaría el nombre de st, que contiene los diarios para "
                     "deshacer (/h/st/extora): no se cambió ningún nombre",
                     "caf\\xE9.hgl ya existe", "&Abrir", "Cancelar"},
        LanguageCase{"Italian", "it_IT", true, "Seleziona cartella", "Su", "Annulla",
                     "Anteprima: 1 voce, 0 non riuscirebbero",
                     "L’esecuzione rinominerebbe st, che contiene i registri per l’annullamento "
                     "(/h/st/extora): non è stato rinominato nulla",
                     "caf\\xE9.hgl esiste già", "&Apri", "Annulla"},
        LanguageCase{"BrazilianPortuguese", "pt_BR", true, "Selecionar pasta", "Subir", "Cancelar",
                     "Prévia: 1 entrada, 0 falharia",
                     "A execução renomearia st, que contém os registros para desfazer "
                     "(/h/st/extora): nada foi renomeado",
                     "caf\\xE9.hgl já existe", "&Abrir", "Cancelar"},
        LanguageCase{"Russian", "ru_RU", true, "Выбор папки", "Выше", "Отмена",
                     "Предпросмотр: 1 объект, с ошибкой: 0",
                     "Запуск переименовал бы st, где хранятся журналы отмены (/h/st/extora): "
                     "ничего не переименовано",
                     "caf\\xE9.hgl уже существует", "&Открыть", "Отмена"},
        LanguageCase{"SimplifiedChinese", "zh_CN", true, "选择文件夹", "向上", "取消",
                     "预览：1 个条目，0 个将失败",
                     "本次运行将重命名存放撤销日志的 st (/h/st/extora)：未重命名任何内容",
                     "caf\\xE9.hgl 已存在", "打开(&O)", "取消"},
        LanguageCase{"Korean", "ko_KR", true, "폴더 선택", "위로", "취소",
                     "미리 보기: 항목 1개, 0개 실패 예정",
                     "이 실행은 되돌리기 저널이 있는 st의 이름을 바꾸게 됩니다(/h/st/extora): "
                     "아무것도 이름을 바꾸지 않았습니다",
                     "caf\\xE9.hgl이(가) 이미 있습니다", "열기(&O)", "취소"},
        LanguageCase{"NoCatalogue", "zh_TW", false, "フォルダーの選択", "上へ", "Cancel",
                     "Preview: 1 entry, 0 would fail",
                     "The run would rename st, which holds the journals of the undo "
                     "(/h/st/extora): nothing was renamed",
                     "caf\\xE9.hgl already exists", "Open(&O)", "取消"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Counts take the plural form of each language's rules: French and Brazilian Portuguese put 0 in
// the singular, Spanish and Italian do not, Russian has three forms, Chinese and Korean one.
TEST(PluralForms, FollowEachLanguagesRules) {
    // The Russian numbers are picked for the rule, which goes by the last digits: 1 and 21 take
    // "объект", 3 and 22 take "объекта", 5 takes "объектов". 11 and 112 end in 1 and 2 but take
    // "объектов" too, as 11 to 14 are exceptions.
    const struct {
        const char* locale;
        int n;
        const char* entries; // "%n entries" for n
    } cases[] = {
        {"fr_FR", 0, "0 entrée"},       {"fr_FR", 1, "1 entrée"},   {"fr_FR", 2, "2 entrées"},
        {"pt_BR", 0, "0 entrada"},      {"pt_BR", 2, "2 entradas"}, {"es_ES", 0, "0 entradas"},
        {"es_ES", 1, "1 entrada"},      {"it_IT", 0, "0 voci"},     {"it_IT", 1, "1 voce"},
        {"ru_RU", 1, "1 объект"},       {"ru_RU", 3, "3 объекта"},  {"ru_RU", 5, "5 объектов"},
        {"ru_RU", 11, "11 объектов"},   {"ru_RU", 21, "21 объект"}, {"ru_RU", 22, "22 объекта"},
        {"ru_RU", 112, "112 объектов"}, {"zh_CN", 1, "1 个条目"},   {"zh_CN", 7, "7 个条目"},
        {"ko_KR", 1, "항목 1개"},       {"ko_KR", 7, "항목 7개"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.n));
        // Made anew in each turn and destroyed at its end, so two languages are never in force
        // together.
        const extora::Translations translations(QLocale(QString::fromUtf8(c.locale)),
                                                builtCatalogues);
        // Stops the test here, because without a catalogue the lookup would only give back the
        // English source and report a confusing mismatch.
        ASSERT_TRUE(translations.ownInstalled());
        // The null pointer means no disambiguation text. The last argument does two things: it
        // picks the plural form and replaces %n, so 0 gives "0 entrée" in French but "0 voci" in
        // Italian.
        EXPECT_EQ(QCoreApplication::translate("extora::MessageTexts", "%n entries", nullptr, c.n)
                      .toStdString(),
                  c.entries);
    }
}

// In every catalogue, each item of the context menu has an access key of its own.
TEST(AccessKeys, AreUniqueInTheContextMenuOfEveryLanguage) {
    namespace command = platform::command;
    // The source captions as the menu has them, used as lookup keys. An item added to the menu
    // must be added here as well, or a clash with its key goes unnoticed.
    const char* const captions[] = {
        command::openCaption,   command::sendToCaption, command::cutCaption,
        command::copyCaption,   command::pasteCaption,  command::createLinkCaption,
        command::removeCaption, command::renameCaption, command::propertiesCaption,
    };
    const QStringList files =
        QDir(builtCatalogues.first()).entryList({QStringLiteral("extora_*.qm")}, QDir::Files);
    // Guards against an empty or wrong folder, with which the loop would not run and the test
    // would pass without checking anything. Ten is the number of rows with a catalogue in the
    // Language suite.
    ASSERT_GE(files.size(), 10);
    for (const QString& file : files) {
        // Cuts the 7 characters of "extora_" from the front and the 3 of ".qm" from the end, which
        // together make the 10. A file extora_de.qm has 12 characters, so mid(7, 2) gives "de".
        const QString language = file.mid(7, file.size() - 10);
        SCOPED_TRACE(language.toStdString());
        const extora::Translations translations(QLocale(language), builtCatalogues);
        ASSERT_TRUE(translations.ownInstalled());
        // Starts empty for each language, since keys need to differ only within one menu. It keeps
        // the whole caption beside its key, so that a failure can name both items.
        QMap<QChar, QString> taken;
        for (const char* source : captions) {
            const QString shown = QCoreApplication::translate("ShellMenu", source);
            // Finds an ampersand followed by some other character, and that character is the
            // access key. "Ö&ffnen" matches at 1 and gives f; "開く(&O)" matches at 3 and gives o.
            const qsizetype at = shown.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            // Must be an ASSERT: with -1 the next line would take the caption's first character
            // for its key.
            ASSERT_GE(at, 0) << shown.toStdString() << " has no access key";
            // Lower case, because an access key ignores case: "&O" in one caption and "&o" in
            // another would clash.
            const QChar key = shown.at(at + 1).toLower();
            EXPECT_FALSE(taken.contains(key))
                << shown.toStdString() << " and " << taken.value(key).toStdString() << " share "
                << QString(key).toStdString();
            taken.insert(key, shown);
        }
    }
}

// Holds std::string, not const char*, because the texts are built at run time by the core's
// functions, and a pointer into such a temporary would dangle once the table is made.
struct MessageCase {
    const char* name;
    std::string text;   // as the core makes it
    std::string german; // as the German window shows it
};

// Needs no dialog and no temporary folder, so it takes TestWithParam directly instead of
// ChooserTest.
class CoreMessages : public testing::TestWithParam<MessageCase> {};

// Every form of the core's texts, messages and failed entries' reasons, is recognised, values
// kept; without a catalogue the text stays. The system's error texts stay as the C library gives
// them.
TEST_P(CoreMessages, AreTranslatedWhereShownAndKeptWithoutACatalogue) {
    const MessageCase& c = GetParam();
    const QString text = QString::fromStdString(c.text);
    // Has to run before the Translations object exists; after it, the text would come out in
    // German.
    EXPECT_EQ(extora::CoreTexts::translate(text), text);
    const extora::Translations translations(QLocale(QStringLiteral("de_DE")), builtCatalogues);
    EXPECT_EQ(extora::CoreTexts::translate(text), QString::fromStdString(c.german));
}

// Each row makes its text with the core's own function, so a changed wording that CoreTexts no
// longer recognises fails here. System error texts are built by the same call on both sides, which
// keeps the rows free of the C library's wording. The count 3000000000 is above 2147483647, the
// largest 32-bit int, and Qt's plural lookup takes an int; that text is expected to stay English.
// "/d/x? 2 y" puts a question mark and a number inside the folder's name, and both must stay part
// of it.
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
        MessageCase{"ParameterFileOthersCanWrite",
                    extora::parameterFileFailedText(
                        "/p/Extora.par", extora::ParameterFileProblem::OthersCanWrite, 0),
                    "/p/Extora.parParameterdatei lässt sich nicht öffnen! (Gruppe oder andere "
                    "können sie schreiben)"},
        MessageCase{"ParameterFileReadError",
                    extora::parameterFileFailedText("/p/Extora.par",
                                                    extora::ParameterFileProblem::Unreadable, EIO),
                    "/p/Extora.parParameterdatei lässt sich nicht öffnen! (" +
                        extora::systemErrorText(EIO) + ")"},
        MessageCase{"PreviewPlural", extora::previewEndText(3, 1),
                    "Vorschau: 3 Einträge, 1 würde scheitern"},
        MessageCase{"UndoQuestion", extora::undoQuestionText("/d/x? 2 y", 1),
                    "Den letzten Lauf in /d/x? 2 y rückgängig machen? 1 Eintrag erhält seinen "
                    "alten Namen zurück."},
        MessageCase{"Nothing", extora::nothingToUndoText(), "Nichts rückgängig zu machen"},
        MessageCase{"NormalEnd", extora::normalEndText(), "Normal beendet"},
        MessageCase{"Errors", extora::errorCountText(2), "2 Fehler aufgetreten"},
        MessageCase{"FolderUnreadableWithReason", extora::folderUnreadableText("/a b/", EACCES),
                    "/a b/Ordner kann nicht gelesen werden! (" + extora::systemErrorText(EACCES) +
                        ")"},
        MessageCase{"UntrustedLink", extora::untrustedLinkText("team/in", "team/in/x"),
                    "Der Verweis team/in auf dem Weg zu team/in/x wurde nicht verfolgt: Er gehört "
                    "einem anderen Konto oder liegt in einem Ordner, den andere ändern können. "
                    "Nichts wurde umbenannt"},
        MessageCase{"FolderNotPreviewed", extora::folderNotPreviewedText("/t/in"),
                    "/t/in ist nicht mehr der Ordner, den die Vorschau gezeigt hat: Nichts wurde "
                    "umbenannt. Bitte vor dem Ausführen erneut eine Vorschau erstellen"},
        MessageCase{"JournalHolder", extora::journalHolderText("st", "/h/st/extora"),
                    "Der Lauf würde st umbenennen, das die Journale zum Rückgängigmachen "
                    "enthält (/h/st/extora): nichts wurde umbenannt"},
        MessageCase{"JournalFolderRun", extora::journalFolderRunText("/h/st"),
                    "/h/st enthält die Journale zum Rückgängigmachen: nichts wurde umbenannt"},
        MessageCase{"AlreadyUndone", extora::alreadyUndoneText(1),
                    "Nichts rückgängig zu machen: 1 Eintrag des Laufs hat seinen alten Namen "
                    "bereits"},
        MessageCase{"JournalMissesEntries", extora::journalIncompleteText(2, 5),
                    "Das Journal deckt 2 Einträge des Laufs nicht ab: sie wurden nicht "
                    "zurückbenannt"},
        MessageCase{"JournalEndsEarly", extora::journalIncompleteText(0, 3),
                    "Das Journal endet nach 3 Einträgen, vor dem Ende des Laufs: Einträge, die "
                    "der Lauf danach umbenannt hat, wurden nicht zurückbenannt"},
        MessageCase{"JournalNotMarked", extora::journalNotMarkedText("/s/j 1.journal", EROFS),
                    "Das Journal /s/j 1.journal konnte nicht als rückgängig gemacht markiert "
                    "werden (" +
                        extora::systemErrorText(EROFS) + ")"},
        // A path that holds another form's phrase is still a value of its own form.
        MessageCase{"JournalNotMarkedOddPath",
                    extora::journalNotMarkedText("/a/Folder cannot be read! (x)", EROFS),
                    "Das Journal /a/Folder cannot be read! (x) konnte nicht als rückgängig "
                    "gemacht markiert werden (" +
                        extora::systemErrorText(EROFS) + ")"},
        MessageCase{"CountBeyondInt", extora::alreadyUndoneText(3000000000u),
                    extora::alreadyUndoneText(3000000000u)},
        MessageCase{"TargetExists", extora::targetExistsText("img0500.hgl"),
                    "img0500.hgl existiert bereits"},
        MessageCase{"InvalidName", extora::invalidNameText("img0500.hgl"),
                    "img0500.hgl ist kein gültiger Dateiname"},
        MessageCase{"NotRunsEntry", extora::notRunsEntryText("img0500.001"),
                    "img0500.001 ist nicht mehr der Eintrag, den der Lauf umbenannt hat"},
        MessageCase{"ResultListEntry", extora::resultListEntryText(),
                    "die Ergebnisliste wird in diese Datei geschrieben"},
        MessageCase{"SystemError", extora::systemErrorText(EACCES),
                    extora::systemErrorText(EACCES)},
        MessageCase{"Unknown", "Something else", "Something else"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// Unlike MessageCase it also spells out the English text, because here the core's own choice
// between singular and plural is under test.
struct CountCase {
    const char* name;
    std::string text;    // as the core makes it
    std::string english; // what it reads in the C locale and without a catalogue
    std::string german;  // as the German window shows it
};

class EntryCounts : public testing::TestWithParam<CountCase> {};

// The core's texts with a count of entries read right for one entry and for more; the window
// takes either English form to the same catalogue entry, whose plural gives the language's form.
TEST_P(EntryCounts, ReadRightForOneAndMoreInEveryLanguage) {
    const CountCase& c = GetParam();
    // Checks the core alone, with no translation involved. If this fails together with the German
    // check, the wording of the core's text is the place to look first.
    EXPECT_EQ(c.text, c.english);
    const QString text = QString::fromStdString(c.text);
    // No catalogue is in force yet, so a recognised text must come back with its singular or
    // plural wording unchanged, not rebuilt from the other form.
    EXPECT_EQ(extora::CoreTexts::translate(text), text);
    const extora::Translations translations(QLocale(QStringLiteral("de_DE")), builtCatalogues);
    EXPECT_EQ(extora::CoreTexts::translate(text), QString::fromStdString(c.german));
}

// The rows come in pairs, one entry and three, since English changes more than the noun: "1 entry
// gets its old name back" against "3 entries get their old names back". In stoppedText(0, 1) the
// total picks the form, so it reads "0 of 1 entry". A first argument of 0 to journalIncompleteText
// picks the message about a journal that ends early, and the second number is then the one shown.
// In the odd folder row the count is the 1 at the end, while the 3 belongs to the folder's name.
INSTANTIATE_TEST_SUITE_P(
    Texts, EntryCounts,
    testing::Values(
        CountCase{"PreviewOne", extora::previewEndText(1, 0), "Preview: 1 entry, 0 would fail",
                  "Vorschau: 1 Eintrag, 0 würden scheitern"},
        CountCase{"PreviewThree", extora::previewEndText(3, 1), "Preview: 3 entries, 1 would fail",
                  "Vorschau: 3 Einträge, 1 würde scheitern"},
        CountCase{"UndoQuestionOne", extora::undoQuestionText("/d/x", 1),
                  "Undo the last run in /d/x? 1 entry gets its old name back.",
                  "Den letzten Lauf in /d/x rückgängig machen? 1 Eintrag erhält seinen alten "
                  "Namen zurück."},
        CountCase{"UndoQuestionThree", extora::undoQuestionText("/d/x", 3),
                  "Undo the last run in /d/x? 3 entries get their old names back.",
                  "Den letzten Lauf in /d/x rückgängig machen? 3 Einträge erhalten ihre alten "
                  "Namen zurück."},
        // A folder whose name holds the other count's phrase stays a value.
        CountCase{"UndoQuestionOddFolder",
                  extora::undoQuestionText("/d/x? 3 entries get their old names back.", 1),
                  "Undo the last run in /d/x? 3 entries get their old names back.? 1 entry gets "
                  "its old name back.",
                  "Den letzten Lauf in /d/x? 3 entries get their old names back. rückgängig "
                  "machen? 1 Eintrag erhält seinen alten Namen zurück."},
        CountCase{"AlreadyUndoneOne", extora::alreadyUndoneText(1),
                  "Nothing to undo: the 1 entry of the run has its old name already",
                  "Nichts rückgängig zu machen: 1 Eintrag des Laufs hat seinen alten Namen "
                  "bereits"},
        CountCase{"AlreadyUndoneThree", extora::alreadyUndoneText(3),
                  "Nothing to undo: the 3 entries of the run have their old names already",
                  "Nichts rückgängig zu machen: die 3 Einträge des Laufs haben ihre alten Namen "
                  "bereits"},
        CountCase{"JournalMissesOne", extora::journalIncompleteText(1, 5),
                  "The journal could not cover 1 entry of the run: it was not put back",
                  "Das Journal deckt 1 Eintrag des Laufs nicht ab: er wurde nicht zurückbenannt"},
        CountCase{"JournalMissesThree", extora::journalIncompleteText(3, 5),
                  "The journal could not cover 3 entries of the run: they were not put back",
                  "Das Journal deckt 3 Einträge des Laufs nicht ab: sie wurden nicht "
                  "zurückbenannt"},
        CountCase{"JournalEndsAfterOne", extora::journalIncompleteText(0, 1),
                  "The journal ends after 1 entry, before the run's end: entries the run renamed "
                  "after it were not put back",
                  "Das Journal endet nach 1 Eintrag, vor dem Ende des Laufs: Einträge, die der "
                  "Lauf danach umbenannt hat, wurden nicht zurückbenannt"},
        CountCase{"JournalEndsAfterThree", extora::journalIncompleteText(0, 3),
                  "The journal ends after 3 entries, before the run's end: entries the run "
                  "renamed after those were not put back",
                  "Das Journal endet nach 3 Einträgen, vor dem Ende des Laufs: Einträge, die der "
                  "Lauf danach umbenannt hat, wurden nicht zurückbenannt"},
        CountCase{"StoppedOfOne", extora::stoppedText(0, 1),
                  "Stopped after 0 of 1 entry; what was renamed can be undone",
                  "Angehalten nach 0 von 1 Eintrag; Umbenanntes kann rückgängig gemacht werden"},
        CountCase{"StoppedOfThree", extora::stoppedText(2, 3),
                  "Stopped after 2 of 3 entries; what was renamed can be undone",
                  "Angehalten nach 2 von 3 Einträgen; Umbenanntes kann rückgängig gemacht "
                  "werden"}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

} // namespace
