/*
 * Runs platform::translatedText twice for each table row, first with no translator installed and
 * then with a one-class catalogue installed in QCoreApplication. A row holds the source text, its
 * arguments and count, and the result expected from each run. Both runs make the same call, so a
 * difference between the results comes from the catalogue.
 */
#include "platform/text/TranslatedText.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A catalogue of one message, as a loaded .qm file would answer.
class OneMessage : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (QByteArray(context) == "Test" && QByteArray(source) == "Cannot open \"%1\": %2")
            return QString::fromUtf8("„%1“ lässt sich nicht öffnen: %2");
        if (QByteArray(context) == "Test" && QByteArray(source) == "%n items")
            return n == 1 ? QStringLiteral("%n Element") : QStringLiteral("%n Elemente");
        // A null string tells Qt that this translator has no entry, so the source text is used;
        // "Rename" relies on this.
        return {};
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator returns false
    // for an empty one, which would stop the test at the ASSERT_TRUE.
    bool isEmpty() const override { return false; }
};

struct Case {
    const char* name;
    const char* source;
    std::vector<std::string> args;
    int n;
    std::string plain;      // without a catalogue
    std::string translated; // with OneMessage installed
};

class TranslatedText : public testing::TestWithParam<Case> {};

// Arguments pass byte for byte (undecodable bytes, "%" signs of their own), once each.
TEST_P(TranslatedText, ReplacesPlaceholdersWithTheBytesGiven) {
    const Case& c = GetParam();
    const auto call = [&] {
        // A braced argument list has its length fixed at compile time, so each count needs its own
        // call; a row with three arguments would pass just two.
        switch (c.args.size()) {
        case 0:
            return platform::translatedText("Test", c.source, {}, c.n);
        case 1:
            return platform::translatedText("Test", c.source, {c.args[0]}, c.n);
        default:
            return platform::translatedText("Test", c.source, {c.args[0], c.args[1]}, c.n);
        }
    };
    // Must come before the catalogue is installed.
    EXPECT_EQ(call(), c.plain);
    OneMessage catalogue;
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    EXPECT_EQ(call(), c.translated);
    // Without this the next row's plain check could meet a translator; a failed EXPECT_EQ above
    // still reaches it.
    QCoreApplication::removeTranslator(&catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslatedText,
    testing::Values(Case{"UndecodablePath",
                         "Cannot open \"%1\": %2",
                         {"/tmp/caf\xE9", "No such file"},
                         -1,
                         "Cannot open \"/tmp/caf\xE9\": No such file",
                         "„/tmp/caf\xE9“ lässt sich nicht öffnen: No such file"},
                    Case{"PlaceholderInAValue",
                         "Cannot open \"%1\": %2",
                         {"%2 %1", "x"},
                         -1,
                         "Cannot open \"%2 %1\": x",
                         "„%2 %1“ lässt sich nicht öffnen: x"},
                    Case{"MissingArgumentStays",
                         "Cannot open \"%1\": %2",
                         {"a"},
                         -1,
                         "Cannot open \"a\": %2",
                         "„a“ lässt sich nicht öffnen: %2"},
                    Case{"NotInTheCatalogue", "Rename", {}, -1, "Rename", "Rename"},
                    Case{"PluralOne", "%n items", {}, 1, "1 items", "1 Element"},
                    Case{"PluralMany", "%n items", {}, 3, "3 items", "3 Elemente"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
