/*
 * Sends small RGBA pictures through the PNG and JPEG encoders and back, and checks that damaged or
 * oversized input gives no picture. It also checks what bilinear resizing does between and at the
 * edges.
 */
#include "engine/graphics/picture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The second pixel is blue with zero alpha, so a codec that drops the colour of invisible pixels
// is caught.
const Picture kRedToClearBlue{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};

TEST(Picture, SurvivesEncodingWithItsAlpha) {
    const auto decoded = DecodePicture(EncodePng(kRedToClearBlue));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->pixels, kRedToClearBlue.pixels);
}

TEST(Picture, RefusesWhatIsDamagedOrOversized) {
    const std::string png = EncodePng(kRedToClearBlue);
    for (std::size_t length = 0; length < png.size() - 20; length += 3) {
        EXPECT_FALSE(DecodePicture(png.substr(0, length))) << length;
    }
    EXPECT_FALSE(DecodePicture("GIF89a"));
    EXPECT_FALSE(DecodePicture("\xff\xd8\xff\xff\xff\xe0\xff\xff"));
    // The limit itself is still allowed; one pixel more is not.
    EXPECT_TRUE(DecodePicture(EncodePng(ResizeBilinear(kRedToClearBlue, kMaxPictureSide, 1))));
    EXPECT_FALSE(DecodePicture(EncodePng(ResizeBilinear(kRedToClearBlue, kMaxPictureSide + 1, 1))));
}

TEST(Picture, SurvivesAJpegUnlessItClaimsToBeOversized) {
    Picture orange{5, 3, {}};
    for (int pixel = 0; pixel < 5 * 3; ++pixel) orange.pixels.insert(orange.pixels.end(), {240, 120, 0, 255});
    std::string jpeg = EncodeJpeg(orange, 95);

    const Picture picture = DecodePicture(jpeg).value();
    EXPECT_EQ(picture.width, 5);
    EXPECT_NEAR(picture.pixels[0], 240, 4);
    EXPECT_EQ(picture.pixels[3], 255);

    // The height follows the two marker bytes, a two-byte length and one byte of precision.
    // Setting its high byte turns 3 into 0x2003, or 8195.
    const std::size_t heightsHighByte = jpeg.find("\xff\xc0") + 5;
    jpeg[heightsHighByte] = 0x20;
    EXPECT_FALSE(DecodePicture(jpeg));
}

TEST(Picture, ResizingBlendsNeighboursAndKeepsTheEdges) {
    const Picture wide = ResizeBilinear(kRedToClearBlue, 5, 2);
    ASSERT_EQ(wide.pixels.size(), 40U);
    EXPECT_EQ(wide.pixels[0], 255);
    // Pixel 2 of 5 lies midway between red and blue, so its red is about half of 255.
    EXPECT_NEAR(wide.pixels[8], 128, 3);
    EXPECT_EQ(wide.pixels[38], 255);
}

}  // namespace
}  // namespace engine
