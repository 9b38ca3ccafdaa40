// PNG pictures of textures and the atomic files they are stored in.
#include "platform/png_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/test_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Random texels, one of them with colour under zero alpha (a straight-alpha file must keep it).
std::unique_ptr<Texture2D> RandomTexture(int width, int height, unsigned seed) {
    auto texture = std::make_unique<Texture2D>("random", width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // One 32-bit draw fills a whole texel, lowest byte into red: 0x44332211 becomes r
            // 0x11, g 0x22, b 0x33, a 0x44.
            const uint32_t bits = random();
            texture->SetPixel32(x, y,
                                {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                 static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)});
        }
    texture->SetPixel32(1, 1, {200, 100, 50, 0});
    return texture;
}

// The sizes come first because std::equal walks b for as many texels as a holds and would run past
// the end of a smaller b. A failed ASSERT leaves this helper only; the calling test goes on.
void ExpectSameTexels(const Texture& a, const Texture& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    EXPECT_TRUE(std::equal(a.GetPixels32().begin(), a.GetPixels32().end(), b.GetPixels32().begin()));
}

// A PNG written by libpng's own simplified writer, in a layout of our choice.
Bytes WriteWithLibpng(const std::vector<uint8_t>& pixels, int width, int height, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    // Two passes: with a null buffer libpng only reports in size how many bytes the file needs,
    // and the second call fills the buffer allocated from that. A row stride of 0 means tightly
    // packed rows, top row first.
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    Bytes bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// The CRC-32 that closes a PNG chunk, worked out bit by bit. 0u - (crc & 1u) is all ones when the
// low bit is set and zero otherwise, so the polynomial is mixed in only for a set bit. Tests that
// patch a header need it: a stale checksum would be a reason to refuse the file whatever the
// patched field says.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, as PNG stores its integers: 8192 (0x2000) becomes 0, 0, 32, 0. It overwrites
// in place, so at + 4 must not pass the end of bytes.
void PutBigEndian(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

TEST(PngTest, ARoundTripIsBitExactAlphaIncluded) {
    for (auto [width, height] : std::vector<std::pair<int, int>>{{37, 23}, {1, 1}, {256, 3}}) {
        const auto texture = RandomTexture(width, height, static_cast<unsigned>(width * 31 + height));
        const Bytes file = Png::Encode(*texture);
        const PngReadResult read = Png::Decode(file, "read");
        ASSERT_TRUE(read) << read.error;
        EXPECT_TRUE(read.error.empty());
        EXPECT_EQ(read.texture->Name(), "read");
        ExpectSameTexels(*texture, *read.texture);
    }
}

TEST(PngTest, TheFilesTopRowIsTheTexturesTopRow) {
    // The file is read back by libpng here and not by Png::Decode: if Encode and Decode both
    // flipped the rows, the round trip would still pass.
    const auto texture = RandomTexture(5, 4, 9);
    const Bytes file = Png::Encode(*texture);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    // The begin call fills format with the file's own layout; changing it before the finish call
    // asks for four bytes per pixel. They land straight in Color32, which must therefore stay four
    // bytes in r, g, b, a order.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> rows(5 * 4);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    // Texture rows count from the bottom, file rows from the top: file row 0 must equal y = 3, and
    // file row 3 must equal y = 0.
    for (int fileRow = 0; fileRow < 4; ++fileRow)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(rows[fileRow * 5 + x], texture->GetPixel32(x, 3 - fileRow)) << fileRow << "," << x;
}

TEST(PngTest, PicturesWithoutAlphaOrColourAreReadAsOpaqueRgba) {
    const std::vector<uint8_t> grey = {0, 60, 120, 255, 7, 99};
    const std::vector<uint8_t> rgb = {1, 2, 3, 40, 50, 60, 250, 251, 252, 9, 8, 7, 0, 0, 0, 128, 64, 32};
    struct Case {
        const char* name;
        Bytes file;
        std::vector<Color32> topRowFirst;
    };
    const std::vector<Case> cases = {
        {"grey",
         WriteWithLibpng(grey, 3, 2, PNG_FORMAT_GRAY),
         {{0, 0, 0, 255},
          {60, 60, 60, 255},
          {120, 120, 120, 255},
          {255, 255, 255, 255},
          {7, 7, 7, 255},
          {99, 99, 99, 255}}},
        {"rgb",
         WriteWithLibpng(rgb, 3, 2, PNG_FORMAT_RGB),
         {{1, 2, 3, 255},
          {40, 50, 60, 255},
          {250, 251, 252, 255},
          {9, 8, 7, 255},
          {0, 0, 0, 255},
          {128, 64, 32, 255}}},
    };
    for (const Case& c : cases) {
        const PngReadResult read = Png::Decode(c.file);
        ASSERT_TRUE(read) << c.name << ": " << read.error;
        ASSERT_EQ(read.texture->Width(), 3);
        ASSERT_EQ(read.texture->Height(), 2);
        // i follows the file from its top left: i = 4 is column 1 of the second row, which is
        // texel (1, 0) because y counts upwards.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(read.texture->GetPixel32(i % 3, 1 - i / 3), c.topRowFirst[i])
                << c.name << " texel " << i;
    }
}

TEST(PngTest, BytesThatAreNotAWholeValidPngAreRefused) {
    const Bytes good = Png::Encode(*RandomTexture(64, 48, 5));
    // The offsets below are used unchecked, so a file too small for them stops the test here.
    ASSERT_GT(good.size(), 100u);
    std::mt19937 random(77);
    Bytes noise(5000);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    Bytes signatureThenNoise(good.begin(), good.begin() + 8);
    signatureThenNoise.insert(signatureThenNoise.end(), noise.begin(), noise.end());
    Bytes flipped = good;
    // The chunk's checksum stays as it was, so it no longer fits the data.
    flipped[good.size() / 2] ^= 0x20;
    // IHDR starts at byte 8: length, type, width at 16, height, ..., its CRC at 29.
    Bytes tooWide = good;
    // One pixel past the limit. The checksum is then made right again over the 4 type bytes and 13
    // data bytes that start at offset 12, so it gives no reason to refuse.
    PutBigEndian(tooWide, 16, Png::kDefaultMaxSide + 1);
    PutBigEndian(tooWide, 29, Crc32(tooWide.data() + 12, 17));
    // A header that promises one row more than the image data holds.
    Bytes rowShort = Png::Encode(*RandomTexture(64, 47, 5));
    // The height sits at 20. 47 real rows now claim to be 48, and with a valid checksum the lack
    // shows only in the image data.
    PutBigEndian(rowShort, 20, 48);
    PutBigEndian(rowShort, 29, Crc32(rowShort.data() + 12, 17));

    // Copies the first size bytes of good. The end chunk carries no data and takes 12 bytes
    // (length, type, checksum), so cutting at good.size() - 12 removes exactly that chunk.
    auto cut = [&](size_t size) { return Bytes(good.begin(), good.begin() + size); };
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no bytes", {}},
        {"seven bytes", cut(7)},
        {"the signature only", cut(8)},
        {"cut inside the header", cut(20)},
        {"cut in half", cut(good.size() / 2)},
        {"cut before the end chunk", cut(good.size() - 12)},
        {"one byte short", cut(good.size() - 1)},
        {"random bytes", noise},
        {"a signature, then random bytes", signatureThenNoise},
        {"one flipped bit in the image data", flipped},
        {"wider than the largest picture read", tooWide},
        {"a row short of image data", rowShort},
    };
    for (const auto& [name, bytes] : cases) {
        const PngReadResult read = Png::Decode(bytes);
        EXPECT_FALSE(read) << name;
        EXPECT_EQ(read.texture, nullptr) << name;
        EXPECT_FALSE(read.error.empty()) << name;
    }
}

TEST(PngTest, APictureLargerThanTheLimitIsRefusedFromItsHeader) {
    const Bytes small = Png::Encode(*RandomTexture(64, 48, 5));
    // A header that claims 8192 x 8192 in front of a few bytes of pixels: refused before 256 MB are taken.
    Bytes huge = small;
    PutBigEndian(huge, 16, 8192);
    PutBigEndian(huge, 20, 8192);
    PutBigEndian(huge, 29, Crc32(huge.data() + 12, 17));
    struct Case {
        const char* name;
        const Bytes& file;
        uint32_t maxSide;
        const char* error;  // empty when the picture is read
    };
    const Case cases[] = {
        {"8192 x 8192 at the default limit", huge, Png::kDefaultMaxSide,
         "the picture is 8192 x 8192, larger than 4096 per side"},
        {"64 x 48 under a limit of 48", small, 48, "the picture is 64 x 48, larger than 48 per side"},
        {"64 x 48 under a limit of 64", small, 64, ""},
    };
    for (const Case& c : cases) {
        const PngReadResult read = Png::Decode(c.file, "read", c.maxSide);
        // The whole message is compared because huge would fail anyway for want of pixels; only
        // the text shows that size was the reason. The limit is inclusive and holds for both
        // sides: 64 x 48 passes at 64 and fails at 48, though its height fits.
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(static_cast<bool>(read), std::string_view(c.error).empty()) << c.name;
    }
}

// Clears the folder before and after each test. The fixture does not create it, so a test either
// lets the write under test make it or calls create_directories first.
class FilesTest : public testing::RuntimeTest {
  protected:
    FilesTest() {
        folder = drillmoor::testing::TestFolderPath("drillmoor-files");
        fs::remove_all(folder);
    }
    ~FilesTest() override { fs::remove_all(folder); }

    // Gives the names directly inside the folder, subfolders included but not entered.
    // directory_iterator promises no order, hence the sort, and it throws when the folder is
    // missing.
    std::vector<std::string> Listing(const fs::path& in) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(in))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(FilesTest, AWriteCreatesMissingFoldersAndReadsBack) {
    const fs::path path = folder / "a" / "b" / "file.bin";
    // The zeros and the 10 (a newline) could be lost or changed if the bytes were handled as text.
    const Bytes bytes = {0, 1, 2, 255, 0, 10};
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
    EXPECT_EQ(Files::ReadAll(path), bytes);
    EXPECT_EQ(Listing(path.parent_path()), std::vector<std::string>{"file.bin"});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(FilesTest, AWriteReplacesTheOldFileWholeAndLeavesNoTemporary) {
    const fs::path path = folder / "picture.png";
    // Long first, short second: 300 bytes written over 100000 without truncation would leave 99700
    // old ones behind.
    ASSERT_TRUE(Files::WriteAtomic(path, Bytes(100000, 0xaa)));
    const Bytes shorter(300, 0x55);
    ASSERT_TRUE(Files::WriteAtomic(path, shorter));
    EXPECT_EQ(Files::ReadAll(path), shorter) << "nothing of the longer old file is left";
    // An empty write is still a write: the file must exist with zero bytes, which ReadAll reports
    // as an empty value and not as the failure it gives for a missing file.
    ASSERT_TRUE(Files::WriteAtomic(path, {}));
    EXPECT_EQ(Files::ReadAll(path), Bytes{});
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"picture.png"});
}

TEST_F(FilesTest, AFailedWriteLeavesWhatWasThereAndNoTemporary) {
    fs::create_directories(folder / "taken" / "inside");
    std::ofstream(folder / "plain") << "old";
    struct Case {
        const char* name;
        fs::path path;
    };
    const std::vector<Case> cases = {
        {"a folder stands at the path", folder / "taken"},
        {"a file stands where a folder should", folder / "plain" / "file.bin"},
    };
    for (const Case& c : cases) {
        // The log grows over both cases, so lines are counted from here: each failure must add
        // exactly one.
        const size_t linesBefore = LogLines().size();
        EXPECT_FALSE(Files::WriteAtomic(c.path, Bytes(10, 1))) << c.name;
        EXPECT_EQ(LogLines().size(), linesBefore + 1) << c.name;
        EXPECT_EQ(Listing(folder), (std::vector<std::string>{"plain", "taken"})) << c.name;
        EXPECT_EQ(Listing(folder / "taken"), std::vector<std::string>{"inside"}) << c.name;
        EXPECT_EQ(Files::ReadAll(folder / "plain"), (Bytes{'o', 'l', 'd'})) << c.name;
    }
}

TEST_F(FilesTest, ReadingWhatIsNotAReadableFileGivesNothing) {
    fs::create_directories(folder);
    EXPECT_FALSE(Files::ReadAll(folder / "missing"));
    EXPECT_FALSE(Files::ReadAll(folder));
    std::ofstream(folder / "empty").close();
    EXPECT_EQ(Files::ReadAll(folder / "empty"), Bytes{}) << "an empty file is there, just empty";
}

TEST_F(FilesTest, APictureSavedIsLoadedBackUnderItsFileName) {
    const auto texture = RandomTexture(40, 30, 3);
    const fs::path path = folder / "pictures" / "gun Overlay.png";
    ASSERT_TRUE(Png::Save(*texture, path));
    const PngReadResult read = Png::Load(path);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.texture->Name(), "gun Overlay.png");
    ExpectSameTexels(*texture, *read.texture);
}

TEST_F(FilesTest, AMissingOrDamagedPictureFileIsRefusedWithItsPath) {
    fs::create_directories(folder);
    const Bytes good = Png::Encode(*RandomTexture(20, 20, 1));
    ASSERT_TRUE(Files::WriteAtomic(folder / "cut.png", Bytes(good.begin(), good.end() - 20)));
    for (const fs::path& path : {folder / "missing.png", folder / "cut.png"}) {
        const PngReadResult read = Png::Load(path);
        EXPECT_FALSE(read) << path;
        EXPECT_NE(read.error.find(path.string()), std::string::npos) << read.error;
    }
    // Unlike a failed WriteAtomic, which logs a line, a failed Load speaks only through its error.
    EXPECT_TRUE(LogLines().empty()) << "the caller decides what to say";
}

}  // namespace
}  // namespace engine
