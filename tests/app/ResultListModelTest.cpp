/*
 * Checks the model behind the result list: lines are staged as raw bytes, commit() turns all
 * staged ones into rows at once, and clear() drops lines and reasons. A row's display text escapes
 * bytes and characters that could mislead, while line() gives the bytes back unchanged.
 */
#include "app/window/ResultListModel.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

TEST(ResultListModel, StagedLinesAppearInOneBatch) {
    extora::ResultListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int inserts = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });

    model.stage("  1 a.001 --> a001.hgl");
    model.stage("* 2 caf\xe9.001");
    EXPECT_EQ(model.rowCount(), 0);
    model.commit();
    // Nothing is staged any more, so this commit must insert no rows and send no signal: `inserts`
    // stays at 1.
    model.commit();
    EXPECT_EQ(inserts, 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("  1 a.001 --> a001.hgl"));
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("* 2 caf\\xE9.001"));
    EXPECT_EQ(model.line(1), "* 2 caf\xe9.001");

    model.stage("  3 b --> b.x");
    // The bytes e2 80 ae are U+202E in UTF-8, a valid character that is escaped all the same. The
    // literal is split so that the digits 001 do not join the hex escape.
    model.stage("  4 a\nb\xe2\x80\xae.001 --> a\nb\xe2\x80\xae"
                "001.x");
    model.commit();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3).data().toString(),
              QStringLiteral("  4 a\\x0Ab\\u{202E}.001 --> a\\x0Ab\\u{202E}001.x"))
        << "a line break hides nothing, a bidi override reorders nothing";
    EXPECT_EQ(model.line(3), "  4 a\nb\xe2\x80\xae.001 --> a\nb\xe2\x80\xae"
                             "001.x")
        << "the line itself keeps its bytes";
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.lineCount(), 0u);
    model.stage("  1 c --> c.x");
    EXPECT_EQ(model.reason(0), "");
}

// A failed line's reason is its tooltip; other lines have none, and clearing drops the reasons.
TEST(ResultListModel, AFailedLineShowsItsReasonAsTooltip) {
    extora::ResultListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.stage("  1 a.001 --> a001.hgl");
    model.stage("* 2 b.001");
    // The reason belongs to the line staged just before it, here row 1.
    model.stageReason("b001.hgl already exists");
    model.stage("* 3 caf\xe9.001");
    model.stageReason("caf\xe9"
                      "001.hgl already exists");
    model.commit();
    EXPECT_FALSE(model.index(0).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.index(1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("b001.hgl already exists"));
    EXPECT_EQ(model.index(2).data(Qt::ToolTipRole).toString(),
              QStringLiteral("caf\\xE9001.hgl already exists"));
    model.clear();
    // The mark alone makes no tooltip: without a staged reason a failure line has none.
    model.stage("* 1 b.001");
    model.commit();
    EXPECT_FALSE(model.index(0).data(Qt::ToolTipRole).isValid());
}

TEST(ResultListModel, LinesBeyondOneStorageBlockStayIntact) {
    extora::ResultListModel model;
    // 3 MiB in one line amid short ones; the number in each short line would show any swap.
    const std::string longLine(3 << 20, 'L');
    for (int i = 0; i < 40000; ++i)
        model.stage(i == 20000 ? longLine : "  " + std::to_string(i) + std::string(40, 'x'));
    model.commit();
    ASSERT_EQ(model.rowCount(), 40000);
    for (int i = 0; i < 40000; ++i)
        ASSERT_EQ(model.line(i),
                  i == 20000 ? longLine : "  " + std::to_string(i) + std::string(40, 'x'));
}

} // namespace
