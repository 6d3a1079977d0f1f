#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Every test program runs inside one QApplication on the offscreen platform unless the
// environment names another (the drag tests ask for "minimal").
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
