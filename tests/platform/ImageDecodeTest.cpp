/*
 * Checks decoding pictures from memory, refusing bad bytes, and resizing. The fixture gets real
 * PNG and JPEG bytes by saving an Image into a scratch folder and reading the file back. The tests
 * hand those bytes, whole or damaged, to headerSize() and decode().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/Image.h"
#include "platform/Scratch.h"

namespace qm::test {
namespace {

Image filled(int width, int height, uint32_t pixel) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, pixel);
    return image;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ImageDecodeTest : public ::testing::Test {
  protected:
    // Every call for one format overwrites the same file; the bytes are returned as a string, so
    // earlier results stay valid.
    std::string saved(const Image& image, bool jpeg) {
        const auto file = scratch_.path() / (jpeg ? "p.jpg" : "p.png");
        jpeg ? image.saveJpeg(file, 90) : image.savePng(file);
        return bytesOf(file);
    }
    ScratchFolder scratch_;
};

TEST_F(ImageDecodeTest, PngAndJpegDecodeFromMemoryWithTheSizeTheirHeadersGive) {
    const Image red = filled(40, 24, 0xFF0000FFu);
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        const std::string bytes = saved(red, jpeg);
        ASSERT_EQ(Image::headerSize(bytes), std::make_pair(40, 24));
        const Image back = Image::decode(bytes, "friend", 64);
        ASSERT_EQ(back.width, 40);
        ASSERT_EQ(back.height, 24);
        EXPECT_NEAR(static_cast<int>(back.at(20, 12) & 0xFF), 255, 8);  // red survives the lossy form
    }
}

// The size is checked in the header, before a decoder sees the pixels.
TEST_F(ImageDecodeTest, RefusesWhatIsNotAPictureOrIsTooLargeOrBroken) {
    std::string png = saved(filled(8, 8, 0xFFFFFFFFu), false);
    std::string huge = png;
    // Bytes 16 to 19 of a PNG hold the width, high byte first, so 8 becomes 0x7F000008.
    huge[16] = '\x7f';  // a width of about two billion, in a picture of a few bytes
    // 33 bytes are the 8 of the signature plus the 25 of the header chunk, so the size reads well
    // and only the pixel data fails.
    const std::string broken = png.substr(0, 33) + std::string(64, 'x');  // a good header, then garbage
    // Only the width of 80 breaks the limit of 64; the height of 8 is within it.
    const std::string big = saved(filled(80, 8, 0xFFFFFFFFu), true);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {{"json", R"({"data":[]})"},
                          {"empty", ""},
                          {"huge header", huge},
                          {"over the limit", big},
                          {"broken", broken}};
    for (const Case& c : cases) {
        try {
            Image::decode(c.bytes, c.what, 64);
            ADD_FAILURE() << c.what << " was decoded";
        } catch (const ImageError& error) {
            // rfind() from position 0 matches only at the start: the message must begin with the
            // name given to decode().
            EXPECT_EQ(std::string(error.what()).rfind(c.what, 0), 0u) << error.what();
        }
    }
}

TEST_F(ImageDecodeTest, ResizingAveragesTheSourcePixels) {
    Image checker = filled(2, 2, 0xFF000000u);
    // Pixels 0 and 3 are the diagonal. Two white and two black average to 127.5, so 127 and 128
    // both pass.
    checker.pixels[0] = checker.pixels[3] = 0xFFFFFFFFu;
    const Image one = checker.resized(1, 1);
    EXPECT_NEAR(static_cast<int>(one.at(0, 0) & 0xFF), 128, 1);
    const Image up = checker.resized(4, 4);
    EXPECT_EQ(up.at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(up.at(3, 0), 0xFF000000u);
}

}  // namespace
}  // namespace qm::test
