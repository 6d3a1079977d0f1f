#include "app/window/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <vector>

namespace extora {
namespace {

constexpr const char* context = "extora::MessageTexts";

// The forms of app/core/MessageTexts.h as catalogue entries: "%1" and "%2" stand for values of
// any bytes (names, paths, the system's error texts), "%n" for a count. Each source is the core's
// text with its values taken out, so that the English source and the core's text agree byte for
// byte. The first form that matches is taken: those that begin with a fixed phrase come before
// those that begin with a value, whose value could hold another form's phrase.
const char* const sources[] = {
    QT_TRANSLATE_NOOP("extora::MessageTexts", "Nothing to undo"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "Normal end"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "the result list is written to it"),
    QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                        "Nothing to undo: the %n entries of the run have their old names already"),
    QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                        "The journal could not cover %n entries of the run: they were not put "
                        "back"),
    QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                        "The journal ends after %n entries, before the run's end: entries the run "
                        "renamed after those were not put back"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "The journal %1 could not be marked undone (%2)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "The journal %1 cannot be read (%2): nothing was undone"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "Run %1 is still going"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "not renamed: the journal cannot be written (%1)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "The run would rename %1, which holds the journals of the undo (%2): "
                      "nothing was renamed"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "The link %1 on the way to %2 was not followed: it is another account's or "
                      "lies in a folder others can change. Nothing was renamed"),
    QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n error generation"),
    QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                        "Stopped after %1 of %n entries; what was renamed can be undone"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1Folder does not exist!"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1Folder cannot be read!"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1Folder cannot be read! (%2)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1File cannot be made!"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1Do not open parameter file!"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1Do not open parameter file! (group or others can write it)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1Do not open parameter file! (it is another account's)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1Do not open parameter file! (it has more than one name)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1Do not open parameter file! (it is not a regular file)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1Do not open parameter file! (%2)"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1 holds the journals of the undo: nothing was renamed"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1 already exists"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1 is not a valid file name"),
    QT_TRANSLATE_NOOP("extora::MessageTexts", "%1 is no longer the entry the run renamed"),
    QT_TRANSLATE_NOOP("extora::MessageTexts",
                      "%1 is no longer the folder the preview listed: nothing was renamed. "
                      "Preview it again before Execute"),
};

// A source as a pattern of the whole text: each value any text (names may hold line breaks),
// the count digits.
struct Form {
    const char* source;
    QRegularExpression pattern;
    int countGroup = 0;          // the capture of "%n", 0 for none
    int valueGroups[2] = {0, 0}; // the captures of "%1" and "%2"
};

Form formOf(const char* source) {
    Form form{source, {}};
    const QString text = QString::fromUtf8(source);
    QString pattern = QStringLiteral("^");
    QString literal;
    int group = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] == u'%' && (next == u'n' || next == u'1' || next == u'2')) {
            pattern += QRegularExpression::escape(literal) +
                       (next == u'n' ? QStringLiteral("(\\d+)") : QStringLiteral("(.*)"));
            literal.clear();
            ++group;
            if (next == u'n')
                form.countGroup = group;
            else
                form.valueGroups[next.unicode() - u'1'] = group;
            ++i;
        } else {
            literal += text[i];
        }
    }
    form.pattern.setPattern(pattern + QRegularExpression::escape(literal) + QStringLiteral("$"));
    form.pattern.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    return form;
}

const std::vector<Form>& forms() {
    static const std::vector<Form> all = [] {
        std::vector<Form> made;
        for (const char* source : sources)
            made.push_back(formOf(source));
        return made;
    }();
    return all;
}

QString translated(const char* source, int n = -1) {
    return QCoreApplication::translate(context, source, nullptr, n);
}

// The forms whose counts each have their own plural; none where the text is of neither.
std::optional<QString> translatedCompound(const QString& text) {
    static const QRegularExpression preview(
        QStringLiteral("^Preview: (\\d+) entries, (\\d+) would fail$"));
    static const QRegularExpression undo(
        QStringLiteral("^Undo the last run in (.*)\\? (\\d+) entries get their old names back\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    bool ok1 = false;
    bool ok2 = false;
    if (const QRegularExpressionMatch m = preview.match(text); m.hasMatch()) {
        const int entries = m.captured(1).toInt(&ok1);
        const int failing = m.captured(2).toInt(&ok2);
        if (!ok1 || !ok2)
            return text;
        return QCoreApplication::translate("extora::MessageTexts", "Preview: %1, %2")
            .arg(translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n entries"), entries),
                 translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n would fail"), failing));
    }
    if (const QRegularExpressionMatch m = undo.match(text); m.hasMatch()) {
        const int entries = m.captured(2).toInt(&ok1);
        if (!ok1)
            return text;
        return QCoreApplication::translate("extora::MessageTexts", "Undo the last run in %1? %2")
            .arg(m.captured(1),
                 translated(QT_TRANSLATE_N_NOOP("extora::MessageTexts",
                                                "%n entries get their old names back."),
                            entries));
    }
    return std::nullopt;
}

} // namespace

// Counts beyond int are shown as they came.
QString CoreTexts::translate(const QString& text) {
    if (std::optional<QString> compound = translatedCompound(text))
        return *compound;
    for (const Form& form : forms()) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch())
            continue;
        int count = -1;
        if (form.countGroup != 0) {
            bool ok = false;
            count = m.captured(form.countGroup).toInt(&ok);
            if (!ok)
                return text;
        }
        const QString pattern = translated(form.source, count);
        // One pass for both values, so that a "%2" inside the first stays as it is.
        if (form.valueGroups[1] != 0)
            return pattern.arg(m.captured(form.valueGroups[0]), m.captured(form.valueGroups[1]));
        if (form.valueGroups[0] != 0)
            return pattern.arg(m.captured(form.valueGroups[0]));
        return pattern;
    }
    return text;
}

} // namespace extora
