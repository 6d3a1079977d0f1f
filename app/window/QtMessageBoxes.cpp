#include "app/window/QtMessageBoxes.h"

#include "app/window/NarrowText.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace extora {
namespace {

constexpr const char* context = "extora::MessageTexts";

QString translated(const char* source, int n = -1) {
    return QCoreApplication::translate(context, source, nullptr, n);
}

} // namespace

// The core makes its texts (app/core/MessageTexts.h) in English and without Qt, so that the run
// without a display and its stderr stay English; each text is recognised by its form here, where
// a person reads it, and made again from the catalogue's phrases. A text of no known form is shown
// as it came. The source phrases put together give the core's text byte for byte.
QString QtMessageBoxes::translate(const QString& text) {
    // A value directly followed by a fixed phrase.
    static const char* const suffixes[] = {
        QT_TRANSLATE_NOOP("extora::MessageTexts", "Folder does not exist!"),
        QT_TRANSLATE_NOOP("extora::MessageTexts", "Folder cannot be read!"),
        QT_TRANSLATE_NOOP("extora::MessageTexts", "File cannot be made!"),
        QT_TRANSLATE_NOOP("extora::MessageTexts", "Do not open parameter file!"),
    };
    for (const char* suffix : suffixes) {
        const QString phrase = QString::fromUtf8(suffix);
        if (text.endsWith(phrase))
            return text.chopped(phrase.size()) + translated(suffix);
    }
    static const char* const whole[] = {
        QT_TRANSLATE_NOOP("extora::MessageTexts", "Nothing to undo"),
        QT_TRANSLATE_NOOP("extora::MessageTexts", "Normal end"),
    };
    for (const char* source : whole)
        if (text == QString::fromUtf8(source))
            return translated(source);

    static const QRegularExpression preview(
        QStringLiteral("^Preview: (\\d+) entries, (\\d+) would fail$"));
    static const QRegularExpression undo(
        QStringLiteral("^Undo the last run in (.*)\\? (\\d+) entries get their old names back\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression errors(QStringLiteral("^(\\d+) error generation$"));
    // Counts beyond int are shown as they came.
    bool ok1 = false;
    bool ok2 = false;
    if (const QRegularExpressionMatch m = preview.match(text); m.hasMatch()) {
        const int entries = m.captured(1).toInt(&ok1);
        const int failing = m.captured(2).toInt(&ok2);
        if (ok1 && ok2)
            return QCoreApplication::translate("extora::MessageTexts", "Preview: %1, %2")
                .arg(translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n entries"), entries),
                     translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n would fail"),
                                failing));
    } else if (const QRegularExpressionMatch m = undo.match(text); m.hasMatch()) {
        const int entries = m.captured(2).toInt(&ok1);
        if (ok1)
            return QCoreApplication::translate("extora::MessageTexts",
                                               "Undo the last run in %1? %2")
                .arg(m.captured(1),
                     translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                                                    "%n entries get their old names back."),
                                entries));
    } else if (const QRegularExpressionMatch m = errors.match(text); m.hasMatch()) {
        const int count = m.captured(1).toInt(&ok1);
        if (ok1)
            return translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n error generation"),
                              count);
    }
    return text;
}

void QtMessageBoxes::show(MessageKind kind, const std::string& text) {
    QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    QApplication::applicationDisplayName(),
                    translate(NarrowText::toDisplayText(text)), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessageBoxes::ask(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    translate(NarrowText::toDisplayText(text)),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace extora
