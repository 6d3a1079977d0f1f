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

// The core's texts for a count of 1, as English only: they are recognised and translated by the
// plural source beside them (whose catalogue entries hold the singular of every language), never
// looked up themselves.
struct SingularForm {
    const char* singular;
    const char* source;
};
const SingularForm singulars[] = {
    {"Nothing to undo: the %n entry of the run has its old name already",
     "Nothing to undo: the %n entries of the run have their old names already"},
    {"The journal could not cover %n entry of the run: it was not put back",
     "The journal could not cover %n entries of the run: they were not put back"},
    {"The journal ends after %n entry, before the run's end: entries the run renamed after it "
     "were not put back",
     "The journal ends after %n entries, before the run's end: entries the run renamed after those "
     "were not put back"},
    {"Stopped after %1 of %n entry; what was renamed can be undone",
     "Stopped after %1 of %n entries; what was renamed can be undone"},
};

// A source as a pattern of the whole text: each value any text (names may hold line breaks),
// the count digits. `source` is looked up; `pattern` is made from `matched`, the source itself
// or its English singular.
struct Form {
    const char* source;
    QRegularExpression pattern;
    int countGroup = 0;          // the capture of "%n", 0 for none
    int valueGroups[2] = {0, 0}; // the captures of "%1" and "%2"
};

Form formOf(const char* source, const char* matched) {
    Form form{source, {}};
    const QString text = QString::fromUtf8(matched);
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
            made.push_back(formOf(source, source));
        // After the plural forms: both begin with fixed phrases, so neither can take the other's.
        for (const SingularForm& singular : singulars)
            made.push_back(formOf(singular.source, singular.singular));
        return made;
    }();
    return all;
}

QString translated(const char* source, int n = -1) {
    return QCoreApplication::translate(context, source, nullptr, n);
}

// What a lookup gives where no catalogue holds the source: the source with its count put in.
// The core's own text is right for every count there, the source's plural English only for
// counts other than 1.
QString untranslated(const char* source, int n = -1) {
    QString text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

// The forms whose counts each have their own plural; none where the text is of neither.
std::optional<QString> translatedCompound(const QString& text) {
    static const QRegularExpression preview(
        QStringLiteral("^Preview: (\\d+) entr(?:y|ies), (\\d+) would fail$"));
    static const QRegularExpression undo(
        QStringLiteral(
            "^Undo the last run in (.*)\\? (\\d+) (?:entry gets its old name|entries get "
            "their old names) back\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    bool ok1 = false;
    bool ok2 = false;
    if (const QRegularExpressionMatch m = preview.match(text); m.hasMatch()) {
        const int entries = m.captured(1).toInt(&ok1);
        const int failing = m.captured(2).toInt(&ok2);
        if (!ok1 || !ok2)
            return text;
        const char* const entriesSource = QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n entries");
        const char* const failingSource =
            QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n would fail");
        const char* const wholeSource =
            QT_TRANSLATE_NOOP("extora::MessageTexts", "Preview: %1, %2");
        const QString result =
            translated(wholeSource)
                .arg(translated(entriesSource, entries), translated(failingSource, failing));
        if (result ==
            untranslated(wholeSource)
                .arg(untranslated(entriesSource, entries), untranslated(failingSource, failing)))
            return text;
        return result;
    }
    if (const QRegularExpressionMatch m = undo.match(text); m.hasMatch()) {
        const int entries = m.captured(2).toInt(&ok1);
        if (!ok1)
            return text;
        const char* const countSource =
            QT_TRANSLATE_N_NOOP("extora::MessageTexts", "%n entries get their old names back.");
        const char* const wholeSource =
            QT_TRANSLATE_NOOP("extora::MessageTexts", "Undo the last run in %1? %2");
        const QString result =
            translated(wholeSource).arg(m.captured(1), translated(countSource, entries));
        if (result ==
            untranslated(wholeSource).arg(m.captured(1), untranslated(countSource, entries)))
            return text;
        return result;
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
        if (count >= 0 && pattern == untranslated(form.source, count))
            return text;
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
