#include "platform/fs/TextFileWriter.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(TextFileWriter, WritesLinesWithCrLfByteExact) {
    TempDir dir;
    const std::string path = dir.path("list.txt");
    std::ofstream(path) << "old content that must go";
    platform::TextFileWriter writer;
    ASSERT_TRUE(writer.create(path));
    writer.writeLine("  1 caf\xe9.001 --> caf\xe9"
                     "001.hgl");
    writer.writeLine("");
    writer.writeLine("* 3 x\ny");
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(readFile(path), "  1 caf\xe9.001 --> caf\xe9"
                              "001.hgl\r\n\r\n* 3 x\ny\r\n");
}

TEST(TextFileWriter, LinesBeyondTheBufferArriveInOrder) {
    TempDir dir;
    const std::string path = dir.path("big.txt");
    std::string expected;
    {
        platform::TextFileWriter writer;
        ASSERT_TRUE(writer.create(path));
        const std::string longLine(100000, 'L');
        for (int i = 0; i < 3000; ++i) {
            const std::string line = i == 1500 ? longLine : "line " + std::to_string(i);
            writer.writeLine(line);
            expected += line + "\r\n";
        }
    } // the destructor flushes
    EXPECT_EQ(readFile(path), expected);
}

TEST(TextFileWriter, CreateFailsInAMissingFolder) {
    TempDir dir;
    platform::TextFileWriter writer;
    EXPECT_FALSE(writer.create(dir.path("absent/list.txt")));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_NE(writer.error(), 0);
}

} // namespace
