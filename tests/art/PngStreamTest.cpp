// Opaque pictures written a band of rows at a time: read back exactly, and nothing left behind
// by a stream that fails or is dropped.

#include "engine/art/PngStream.h"
#include "engine/art/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace Engine;

// Writes pictures through PngStream and checks both outcomes: a finished stream reads back pixel
// for pixel, and one that fails or is dropped leaves no file. Each test gets its own path, built
// from the test's name and removed in TearDown, and gradient() supplies tightly packed RGB rows. A
// stream takes its size when it is created, then bands from the top down, then finish().
class PngStreamTest : public ::testing::Test {
protected:
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("png-stream-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    void TearDown() override { std::filesystem::remove(file); }

    static std::vector<uint8_t> gradient(int w, int h) {
        std::vector<uint8_t> rgb;
        // Each pixel holds its own position, so a band written to the wrong row would show. Sizes
        // up to 256 fit a byte without wrapping.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgb.insert(rgb.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
        return rgb;
    }
};

TEST_F(PngStreamTest, BandsOfAnySizeReadBackAsOneOpaquePicture) {
    const int w = 130, h = 45;
    const std::vector<uint8_t> rgb = gradient(w, h);
    PngStream png(file, w, h);
    // For 45 rows the bands are 1, 2, 4, 8, 16 and then the 14 that are left, because the doubled
    // size is cut to the rows remaining.
    for (int top = 0, band = 1; top < h; top += band, band = std::min(band * 2, h - top))
        png.write(rgb.data() + size_t(top) * w * 3, band);
    png.finish();

    const PixelImage back = PngFile::read(file);
    ASSERT_EQ(back.width, w);
    ASSERT_EQ(back.height, h);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        ASSERT_EQ(back.rgba[i * 4], rgb[i * 3]) << i;
        ASSERT_EQ(back.rgba[i * 4 + 1], rgb[i * 3 + 1]) << i;
        ASSERT_EQ(back.rgba[i * 4 + 2], rgb[i * 3 + 2]) << i;
        ASSERT_EQ(back.rgba[i * 4 + 3], 255) << i;
    }
}

TEST_F(PngStreamTest, AStreamThatFailsOrIsDroppedLeavesNoFile) {
    const std::vector<uint8_t> rgb = gradient(8, 8);
    // The picture has 8 rows, so a band of 9 is refused at the write, and 5 rows are refused at
    // finish.
    const std::function<void(PngStream&)> endings[] = {
        [&](PngStream& png) { EXPECT_THROW(png.write(rgb.data(), 9), std::runtime_error); },
        [&](PngStream& png) {
            png.write(rgb.data(), 5);
            EXPECT_THROW(png.finish(), std::runtime_error);
        },
        [&](PngStream& png) { png.write(rgb.data(), 3); }, // dropped unfinished
    };
    // The inner block destroys the stream before the file is looked for.
    for (const auto& end : endings) {
        {
            PngStream png(file, 8, 8);
            end(png);
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    try {
        // A path that cannot be opened fails in the constructor, with the path in the message.
        PngStream png(file.parent_path() / "no-such-folder" / "shot.png", 8, 8);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos) << e.what();
    }
}

} // namespace
