/*
 * Drives the shell's message boxes without a user and checks the text and format they display.
 * Each case registers a handler for the next modal box, then makes the call that opens it; the
 * handler copies what the box shows and clicks a button. The handler has to be registered first,
 * because the results are read as soon as the call returns.
 */
#include "platform/shell/widgets/WidgetShellMessages.h"

#include "NextModal.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <string>

namespace {

struct MessageCase {
    // Becomes the end of the test's name, so it must be unique and hold only characters googletest
    // accepts there.
    const char* name;
    std::string text;  // as the shell gives it, names as raw bytes
    const char* shown; // the box's text
};

class WidgetShellMessagesTest : public testing::TestWithParam<MessageCase> {};

// The shell's messages show names as every control does (an odd byte as "\xHH") and as plain
// text; a confirmation answers with the button pressed.
TEST_P(WidgetShellMessagesTest, ShowNamesAsEveryControlDoesAndAsPlainText) {
    const MessageCase& c = GetParam();
    platform::WidgetShellMessages messages;
    QString text;
    // Starts as a value the test does not expect, so a box that was never read fails the check.
    Qt::TextFormat format = Qt::AutoText;
    const auto read = [&](QMessageBox& box) {
        text = box.text();
        format = box.textFormat();
    };
    answerNextModal<QMessageBox>([&](QMessageBox& box) {
        read(box);
        box.button(QMessageBox::Ok)->click();
    });
    messages.showError(nullptr, "Error", c.text);
    EXPECT_EQ(text, QString::fromUtf8(c.shown));
    EXPECT_EQ(format, Qt::PlainText);

    for (const QMessageBox::StandardButton pressed : {QMessageBox::Yes, QMessageBox::No}) {
        // Cleared so that the text of an earlier box cannot satisfy the check for this one.
        text.clear();
        answerNextModal<QMessageBox>([&](QMessageBox& box) {
            read(box);
            box.button(pressed)->click();
        });
        EXPECT_EQ(messages.confirm(nullptr, "Confirm", c.text), pressed == QMessageBox::Yes);
        EXPECT_EQ(text, QString::fromUtf8(c.shown));
        EXPECT_EQ(format, Qt::PlainText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WidgetShellMessagesTest,
    testing::Values(MessageCase{"Undecodable", "Cannot open \"caf\xE9\"",
                                "Cannot open \"caf\\xE9\""},
                    MessageCase{"Markup", "Cannot open \"<b>x</b>\"", "Cannot open \"<b>x</b>\""},
                    MessageCase{"Utf8", "Cannot open \"caf\xC3\xA9\"", "Cannot open \"café\""},
                    MessageCase{"FakeWarning", "<b><font size=7 color=red>FAKE WARNING.001",
                                "<b><font size=7 color=red>FAKE WARNING.001"},
                    MessageCase{"ImageOfDevZero", "<img src=&#47;dev&#47;zero>.001",
                                "<img src=&#47;dev&#47;zero>.001"},
                    MessageCase{"LineBreakAndBidiOverride",
                                "a\nb\xE2\x80\xAE"
                                "c",
                                "a\\x0Ab\\u{202E}c"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
