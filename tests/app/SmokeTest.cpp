/*
 * Shows a bare QWidget, which needs a QApplication to exist already.
 */
#include <QWidget>
#include <gtest/gtest.h>

TEST(Smoke, ApplicationRunsOffscreen) {
    QWidget w;
    w.show();
    EXPECT_TRUE(w.isVisible());
}
