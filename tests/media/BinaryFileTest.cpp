/*
 * Checks the binary reader and writer pair. Values written by the writer come back unchanged from
 * a reader over its bytes. Malformed input leaves the reader failed, with an error naming the byte
 * offset. Saving replaces a file whole. A reader keeps its first failure: later reads return zero
 * or empty, and error() still holds the first message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../forge/ForgeTestSupport.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"

namespace {

using vantrell::BinaryReader;
using vantrell::BinaryWriter;

TEST(BinaryFile, RoundTripKeepsValuesAndTheLongestText) {
    BinaryWriter w;
    // 499 characters is the longest text the reader takes back; its length field is then 500,
    // counting the terminator.
    const std::string longest(499, 'x');
    w.writeInt(-123456);
    w.writeDouble(0.0010000000474974513);
    w.writeText("");
    w.writeText(longest);
    // Reading this back yields 499 characters, so the writer trims the text to the reader's limit
    // instead of writing one the reader would refuse.
    w.writeText(std::string(600, 'y'));  // cut to what a reader accepts
    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readInt(), -123456);
    // Exact equality needs a bit-exact round trip, so nothing may round the value between writing
    // and reading.
    EXPECT_EQ(r.readDouble(), 0.0010000000474974513);
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readText(), longest);
    EXPECT_EQ(r.readText().size(), 499u);
    EXPECT_TRUE(r.ok()) << r.error();
    EXPECT_TRUE(r.atEnd());
    // Encoding: little-endian ints, texts as length + 1 then a zero byte.
    BinaryWriter small;
    small.writeText("ab");
    // "ab" takes a length of 3 (two characters plus the terminator) in four little-endian bytes,
    // then the characters and a zero byte: seven bytes.
    EXPECT_EQ(small.bytes(), (std::vector<uint8_t>{3, 0, 0, 0, 'a', 'b', 0}));
}

TEST(BinaryFile, BoundsAreRefusedWithTheOffset) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int what;  // 0 text, 1 count with capacity 10 of 4-byte entries, 2 double
        const char* expected;
    };
    // The bytes 0xf5, 0x01 read as little-endian 501, one past the largest length. Zero is refused
    // because a length always counts the terminator. A length of 5 needs bytes 4..8 but only two
    // follow, so reading stops at byte 6. Three entries of 4 bytes need 12, while 15 bytes minus
    // the 4-byte count leave 11. Four 0xff bytes read as the signed count -1.
    const Case cases[] = {
        {"text too long", {0xf5, 0x01, 0, 0}, 0, "bad length 501 of text at byte 0"},
        {"text length zero", {0, 0, 0, 0}, 0, "bad length 0"},
        {"text cut short", {5, 0, 0, 0, 'a', 'b'}, 0, "file ends at byte 6"},
        {"count above capacity", {11, 0, 0, 0}, 1, "bad count 11 at byte 0 (allowed 0..10)"},
        {"negative count", {0xff, 0xff, 0xff, 0xff}, 1, "bad count -1"},
        {"more entries than bytes left",
         {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         1,
         "bad count 3 at byte 0: 3 entries of at least 4 bytes do not fit in the 11 bytes left"},
        {"short double", {1, 2, 3}, 2, "file ends at byte 3 while reading real at byte 0"},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        if (c.what == 0) {
            EXPECT_EQ(r.readText(), "") << c.name;
        } else if (c.what == 1) {
            EXPECT_EQ(r.readCount(10, 4), 0) << c.name;
        } else {
            EXPECT_EQ(r.readDouble(), 0.0) << c.name;
        }
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().find(c.expected), std::string::npos) << c.name << ": " << r.error();
        // A failed reader stays failed and keeps its first cause.
        const std::string first = r.error();
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_EQ(r.error(), first);
    }
}

// The bound is the bytes left: entries that exactly fill them are a list the file can hold.
TEST(BinaryFile, ACountWhoseEntriesFillTheBytesLeftIsTaken) {
    // Two entries of 4 bytes exactly equal the 8 bytes left after the count, so the bound is
    // inclusive.
    BinaryReader r(std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(r.readCount(10, 4), 2);
    EXPECT_TRUE(r.ok()) << r.error();
}

TEST(BinaryFile, SaveReplacesTheFileWithoutLeavingATemporary) {
    forgetest::TempFolder folder("binary");
    const std::string path = folder.str() + "file";
    // The old contents are longer than the four bytes written, so atEnd() after one int shows the
    // file was replaced, not overwritten in place with leftover bytes.
    std::ofstream(path) << "old contents that are longer";
    BinaryWriter w;
    w.writeInt(7);
    std::string error;
    ASSERT_TRUE(w.saveTo(path, error)) << error;
    BinaryReader r = BinaryReader::fromFile(path);
    EXPECT_EQ(r.readInt(), 7);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // A missing file gives a reader that is already failed.
    EXPECT_FALSE(BinaryReader::fromFile(folder.str() + "absent").ok());
}

}  // namespace
