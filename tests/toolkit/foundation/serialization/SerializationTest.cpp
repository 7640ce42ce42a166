/*
 * Pins down the binary stream format, the framing of lists and the Base64 conversion. Values are
 * written to a BinaryWriter, compared with literal bytes and read back in the same order, since
 * the stream carries no type or field markers. Malformed input is then fed to the readers to fix
 * which error each kind of damage raises.
 */
#include "toolkit/foundation/serialization/SerializationUtils.h"

#include <gmock/gmock.h>

namespace OrvantaTools {
namespace {

using namespace SerializationUtils;
using testing::ElementsAre;
using testing::Field;

struct Name : IBinarySerializable {
    void Write(BinaryWriter& bw) const override { bw.WriteString(text); }
    void Read(BinaryReader& br) override { text = br.ReadString(); }

    std::string text;
};

TEST(BinaryStreams, KeepTheStoredFormOfEveryPrimitive) {
    const Decimal decimal{1, 2, 3, 28, true};
    BinaryWriter bw;
    bw.WriteBoolean(true);
    bw.WriteByte(0xfe);
    // A char is stored as UTF-8, so this one takes three bytes.
    bw.WriteChar(u'€');
    bw.WriteDecimal(decimal);
    bw.WriteDouble(1);
    bw.WriteFloat(-2);
    bw.WriteInt32(-2);
    bw.WriteInt64(0x0102030405060708);
    // The length prefix counts bytes, not characters: one letter gives a prefix of 2.
    bw.WriteString("é");
    // clang-format off
    EXPECT_EQ(bw.bytes(), (Bytes{1, 0xfe, 0xe2, 0x82, 0xac,
                                 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 28, 0x80,
                                 0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0, 0, 0, 0xc0,
                                 0xfe, 0xff, 0xff, 0xff, 8, 7, 6, 5, 4, 3, 2, 1,
                                 2, 0xc3, 0xa9}));
    // clang-format on

    BinaryReader br(bw.bytes());
    EXPECT_TRUE(br.ReadBoolean());
    EXPECT_EQ(br.ReadByte(), 0xfe);
    EXPECT_EQ(br.ReadChar(), u'€');
    EXPECT_EQ(br.ReadDecimal(), decimal);
    EXPECT_EQ(br.ReadDouble(), 1);
    EXPECT_EQ(br.ReadFloat(), -2);
    EXPECT_EQ(br.ReadInt32(), -2);
    EXPECT_EQ(br.ReadInt64(), 0x0102030405060708);
    EXPECT_EQ(br.ReadString(), "é");
    EXPECT_THROW(br.ReadByte(), EndOfStreamError);
    // Half of a surrogate pair has no UTF-8 form of its own.
    EXPECT_THROW(bw.WriteChar(0xd83d), ArgumentError);
}

TEST(BinaryStreams, ALongTextHasALengthOfSeveralBytes) {
    const std::string text(300, 'x');
    BinaryWriter bw;
    bw.WriteString(text);
    // The length is stored seven bits at a time, lowest first: 300 leaves 0x2c, which becomes 0xac
    // with the continuation bit, and then 300 >> 7 = 2.
    EXPECT_THAT(std::span(bw.bytes()).first(3), ElementsAre(0xac, 0x02, 'x'));
    EXPECT_EQ(BinaryReader(bw.bytes()).ReadString(), text);
}

TEST(BinaryStreams, RefuseMalformedValues) {
    const auto read = [](auto method, const Bytes& bytes) { return (BinaryReader(bytes).*method)(); };
    EXPECT_THROW(read(&BinaryReader::ReadString, {0xff, 0xff, 0xff, 0xff, 0x7f, 'a'}), EndOfStreamError);
    // The continuation bit never clears, so the prefix itself is invalid.
    EXPECT_THROW(read(&BinaryReader::ReadString, Bytes(6, 0x80)), FormatError);
    // Bad UTF-8 within a text is replaced, not refused.
    EXPECT_EQ(read(&BinaryReader::ReadString, {2, 'a', 0xff}), "a\ufffd");
    // This character needs two UTF-16 units and cannot fit in one char; the next case is merely
    // cut short.
    EXPECT_THROW(read(&BinaryReader::ReadChar, {0xf0, 0x9f, 0x98, 0x80}), FormatError);
    EXPECT_THROW(read(&BinaryReader::ReadChar, {0xc3}), EndOfStreamError);
    // The flag word becomes 0x01010101, with bits set outside the scale and the sign.
    EXPECT_THROW(read(&BinaryReader::ReadDecimal, Bytes(16, 1)), FormatError);
}

TEST(ListFraming, IsACountAndThenTheItems) {
    std::vector<Name> names(2);
    names[1].text = "ab";
    BinaryWriter bw;
    WriteList(names, bw);
    EXPECT_EQ(bw.bytes(), (Bytes{2, 0, 0, 0, 0, 2, 'a', 'b'}));

    // Five old elements show that reading replaces the content instead of appending.
    std::vector<Name> loaded(5);
    BinaryReader br(bw.bytes());
    ReadList(loaded, br);
    EXPECT_THAT(loaded, ElementsAre(Field(&Name::text, ""), Field(&Name::text, "ab")));
    // The callback grows the list while it is being written, which would make the stored count
    // wrong.
    EXPECT_THROW(WriteList(names, bw, [&](const Name&) { names.emplace_back(); }), InvalidOperationError);
}

TEST(ListFraming, ANegativeCountReadsAsEmpty) {
    const Bytes bytes{0xff, 0xff, 0xff, 0xff, 7};
    BinaryReader br(bytes);
    std::vector<Name> names(1);
    ReadList(names, br);
    EXPECT_TRUE(names.empty());
    // The four bytes of the count are consumed and the 7 stays unread.
    EXPECT_EQ(br.remaining(), 1u);
}

TEST(ListFraming, AFalseCountSizesNoAllocation) {
    const Bytes bytes{0xff, 0xff, 0xff, 0x7f, 1, 'a'};
    BinaryReader br(bytes);
    std::vector<Name> names;
    EXPECT_THROW(ReadList(names, br), EndOfStreamError);
    EXPECT_THAT(names, ElementsAre(Field(&Name::text, "a")));
    // The claimed count is 0x7fffffff, so storage must grow with the items actually read and not
    // with the count.
    EXPECT_LT(names.capacity(), 100u);

    BinaryReader again(bytes);
    EXPECT_THROW(ReadList(names, again, [] { return Name(); }), EndOfStreamError);
}

TEST(Base64, RoundTripsEveryPadding) {
    const std::pair<Bytes, std::string> cases[] = {{{0, 1, 2}, "AAEC"},
                                                   {{0xff}, "/w=="},
                                                   {{0xfb, 0xff}, "+/8="},
                                                   {{'M', 'a', 'r', 'l', 'o', 'x', '!'}, "TWFybG94IQ=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeToString(bytes), text);
        EXPECT_EQ(DecodeFromString(text), bytes);
    }
    EXPECT_EQ(DecodeFromString(" AA\r\nE\tC"), (Bytes{0, 1, 2}));
    EXPECT_EQ(DecodeFromString(""), std::nullopt);
    EXPECT_EQ(EncodeToString(std::nullopt), std::nullopt);
    // These cover an incomplete group, a foreign character, excess or misplaced padding, and data
    // after the padding.
    for (const char* bad : {"AAE", "AA-C", "A===", "====", "AA=C", "AA==AAEC", "AAé"})
        EXPECT_THROW(DecodeFromString(bad), FormatError) << bad;
}

} // namespace
} // namespace OrvantaTools
