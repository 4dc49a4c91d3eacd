// The declared size of an image file, read before any decoder sees it, and
// the loaders refusing images larger than a skin image may be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/ImageHeader.h"
#include "SkinFixtures.h"
#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"

namespace {

std::string Be32(uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
std::string Le32(uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Le16(uint32_t v)
{
    return {char(v), char(v >> 8)};
}
std::string Be16(uint32_t v)
{
    return {char(v >> 8), char(v)};
}

std::string Png(uint32_t w, uint32_t h)
{
    return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string(5, '\0');
}
std::string Bmp(uint32_t headerSize, int32_t w, int32_t h)
{
    return "BM" + std::string(12, '\0') + Le32(headerSize) + Le32(static_cast<uint32_t>(w)) +
           Le32(static_cast<uint32_t>(h)) + std::string(20, '\0');
}
std::string Segment(uint8_t marker, const std::string& body)
{
    return std::string("\xFF", 1) + char(marker) + Be16(static_cast<uint32_t>(body.size() + 2)) + body;
}
std::string Jpeg(uint8_t frame, uint32_t w, uint32_t h, const std::string& before = std::string())
{
    return std::string("\xFF\xD8", 2) + before + Segment(frame, std::string(1, 8) + Be16(h) + Be16(w) + "\x03") +
           Segment(0xDA, "scan");
}
std::string Gif(uint32_t w, uint32_t h, const std::string& blocks)
{
    return "GIF89a" + Le16(w) + Le16(h) + std::string(3, '\0') + blocks;
}
std::string Frame(uint32_t left, uint32_t top, uint32_t w, uint32_t h)
{
    return "," + Le16(left) + Le16(top) + Le16(w) + Le16(h) + std::string(1, '\0') + "\x02" + "\x01X" +
           std::string(1, '\0');
}

TEST(ReadImageHeader, DeclaredSizes)
{
    const std::string comment = Segment(0xFE, std::string(3000, 'c'));
    struct {
        const char* name;
        std::string bytes;
        ImageHeaderResult result;
        uint32_t width, height;
    } cases[] = {
        {"PNG", Png(8000, 8000), ImageHeaderResult::Size, 8000, 8000},
        {"PNG whose first chunk is not IHDR",
         std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "tEXt" + Be32(1) + Be32(1) + std::string(5, '\0'),
         ImageHeaderResult::Unknown, 0, 0},
        {"BMP", Bmp(40, 900, 600), ImageHeaderResult::Size, 900, 600},
        {"top-down BMP", Bmp(124, 16, -4097), ImageHeaderResult::Size, 16, 4097},
        {"core BMP", "BM" + std::string(12, '\0') + Le32(12) + Le16(300) + Le16(20) + std::string(4, '\0'),
         ImageHeaderResult::Size, 300, 20},
        {"BMP of negative width", Bmp(40, -5, 5), ImageHeaderResult::Unknown, 0, 0},
        {"BMP with a nonsense header size", Bmp(0xFFFFFFFF, 5, 5), ImageHeaderResult::Unknown, 0, 0},
        {"baseline JPEG after a comment", Jpeg(0xC0, 268, 22, comment), ImageHeaderResult::Size, 268, 22},
        {"progressive JPEG with fill bytes", std::string("\xFF\xD8\xFF\xFF", 4) + Jpeg(0xC2, 5000, 10).substr(2),
         ImageHeaderResult::Size, 5000, 10},
        {"JPEG whose height comes later", Jpeg(0xC0, 100, 0), ImageHeaderResult::Unknown, 0, 0},
        {"JPEG with scan data before any frame", std::string("\xFF\xD8", 2) + Segment(0xDA, "scan"),
         ImageHeaderResult::Unknown, 0, 0},
        {"GIF canvas", Gif(40, 30, Frame(0, 0, 40, 30) + ";"), ImageHeaderResult::Size, 40, 30},
        {"GIF frame beyond its canvas",
         Gif(10, 10, "!\xF9\x04" + std::string(4, 'x') + std::string(1, '\0') + Frame(100, 0, 9000, 20) + ";"),
         ImageHeaderResult::Size, 9100, 20},
        {"GIF cut inside a frame", Gif(10, 10, Frame(0, 0, 10, 10).substr(0, 5)), ImageHeaderResult::Size, 10, 10},
        {"text", "just some text that is no picture", ImageHeaderResult::Unknown, 0, 0},
        {"nothing", "", ImageHeaderResult::Unknown, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tagIMAGESIZE size = {1, 1};
        const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(ReadImageHeader(data, c.bytes.size(), true, &size), c.result);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(ReadImageHeader, AsksForMoreOnlyWhenTheBytesAreAPrefix)
{
    const std::string long_jpeg = Jpeg(0xC0, 64, 32, Segment(0xE1, std::string(60000, 'e')));
    const std::string gif = Gif(10, 10, Frame(0, 0, 10, 10) + ";");
    for (const std::string& file : {Png(5, 5), Bmp(40, 5, 5), long_jpeg, gif}) {
        const auto* data = reinterpret_cast<const uint8_t*>(file.data());
        tagIMAGESIZE size = {};
        // A short prefix needs more; the whole file always answers.
        EXPECT_EQ(ReadImageHeader(data, 4, false, &size), ImageHeaderResult::NeedMore);
        EXPECT_NE(ReadImageHeader(data, 4, true, &size), ImageHeaderResult::NeedMore);
        EXPECT_EQ(ReadImageHeader(data, file.size(), true, &size), ImageHeaderResult::Size);
    }
    tagIMAGESIZE size = {};
    EXPECT_EQ(ReadImageHeader(reinterpret_cast<const uint8_t*>(long_jpeg.data()), 1000, false, &size),
              ImageHeaderResult::NeedMore);
}

TEST(SkinImageLoaders, RefuseImagesLargerThanASkinImageMayBe)
{
    testsupport::TempFolder temp;
    // Real pictures on both sides of the limit, one row high.
    skintest::WriteSolidBmp(temp.File(L"edge.bmp"), MAX_SKIN_IMAGE_SIDE, 1, RGB(10, 20, 30));
    skintest::WriteSolidBmp(temp.File(L"over.bmp"), MAX_SKIN_IMAGE_SIDE + 1, 1, RGB(10, 20, 30));
    // A header alone, declaring a picture of 8000 x 8000.
    testsupport::WriteFileBytes(temp.File(L"bomb.png"), Png(8000, 8000));
    // Whole pictures that decode within the limit, but that the header
    // refuses before any decoder sees them: a 10 x 10 GIF whose one pixel
    // of a frame lies 5000 pixels out, and an icon, which is no skin format.
    const std::string pixel = std::string("\x02\x02\x44\x01", 4) + std::string(1, '\0');
    const std::string palette = std::string("\xFF\xFF\xFF", 3) + std::string(3, '\0');
    const std::string gif = "GIF89a" + Le16(10) + Le16(10) + "\x80" + std::string(2, '\0') + palette + "," +
                            Le16(5000) + Le16(0) + Le16(1) + Le16(1) + std::string(1, '\0') + pixel + ";";
    testsupport::WriteFileBytes(temp.File(L"far_frame.gif"), gif);
    // The icon: its header, one 1 x 1 entry of 32 bits, the entry's bitmap
    // header (twice the height, for the mask), one pixel and one mask row.
    std::string icon = std::string(2, '\0') + Le16(1) + Le16(1);
    icon += std::string("\x01\x01", 2) + std::string(2, '\0') + Le16(1) + Le16(32) + Le32(48) + Le32(22);
    icon += Le32(40) + Le32(1) + Le32(2) + Le16(1) + Le16(32) + std::string(24, '\0');
    icon += std::string("\x10\x20\x30\xFF", 4) + std::string(4, '\0');
    testsupport::WriteFileBytes(temp.File(L"one.ico"), icon);

    EXPECT_TRUE(HasImage(LoadStateSheet(temp.File(L"edge.bmp")).get()));
    EXPECT_TRUE(LoadPictureFile(temp.File(L"edge.bmp")));
    for (const wchar_t* refused : {L"over.bmp", L"bomb.png", L"far_frame.gif", L"one.ico"}) {
        SCOPED_TRACE(refused);
        UniqueGpBitmap sheet = LoadStateSheet(temp.File(refused));
        ASSERT_TRUE(sheet) << "a refused sheet is still an object";
        EXPECT_FALSE(HasImage(sheet.get()));
        EXPECT_EQ(sheet->GetWidth(), 0u);
        EXPECT_FALSE(LoadPictureFile(temp.File(refused)));
    }
}

TEST(SkinWindowPosition, AtTheOwnersCornerKeptOnTheScreen)
{
    const RECT screen = {0, 0, 1024, 768};
    struct {
        const char* name;
        bool owned;
        RECT owner;
        SIZE size;
        POINT expected;
    } cases[] = {
        {"no owner", false, {}, {400, 300}, {0, 0}},
        {"owner at the corner", true, {0, 0, 900, 580}, {400, 300}, {0, 0}},
        {"owner moved", true, {200, 150, 1100, 730}, {400, 300}, {200, 150}},
        {"owner near the right and bottom edges", true, {900, 700, 1800, 1280}, {400, 300}, {624, 468}},
        {"owner partly off the top left", true, {-300, -50, 600, 530}, {400, 300}, {0, 0}},
        {"window larger than the screen", true, {100, 100, 200, 200}, {2000, 1000}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        POINT at = SkinWindowPosition(c.owned ? &c.owner : nullptr, c.size, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
    // A second monitor left of the first.
    const RECT left = {-1280, 0, 0, 1024};
    RECT owner = {-1000, 100, -100, 680};
    POINT at = SkinWindowPosition(&owner, SIZE{400, 300}, left);
    EXPECT_EQ(at.x, -1000);
    EXPECT_EQ(at.y, 100);
}

} // namespace
