// Screenshots written and read back, and damaged files refused.

#include "engine/art/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Engine;

class PngFileTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so different tests do not write to the same file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    // Removing a file that is already gone is not an error, which the test that deletes it itself
    // relies on.
    void TearDown() override { std::filesystem::remove(file); }

    static PixelImage gradient(int w, int h) {
        PixelImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.at(x, y);
                // Each channel follows its own pattern, so swapped channels, rows or columns show
                // up. At the width of 250 used below, x stays under 256 and nothing wraps.
                p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y), p[3] = uint8_t(255 - x);
            }
        return image;
    }
};

TEST_F(PngFileTest, RoundTripsExactly) {
    // Unequal sides, so a swapped width and height would be noticed.
    const PixelImage image = gradient(250, 90);
    PngFile::write(file, image);
    const PixelImage back = PngFile::read(file);
    EXPECT_EQ(back.width, 250);
    EXPECT_EQ(back.height, 90);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST_F(PngFileTest, AScreenOfFlatColourIsSmall) {
    // A phone-sized frame of a few flat areas, as screens mostly are: raw it is about 2 MB.
    PixelImage image(540, 960);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.at(x, y);
            const bool button = x > 100 && x < 440 && y > 500 && y < 650;
            p[0] = button ? 236 : 245, p[1] = button ? 108 : 240, p[2] = button ? 90 : 230, p[3] = 255;
        }
    PngFile::write(file, image);
    // The raw size is 540 * 960 * 4 = 2,073,600 bytes, so the file must stay under 41,472.
    EXPECT_LT(std::filesystem::file_size(file), image.rgba.size() / 50);
    EXPECT_EQ(PngFile::read(file).rgba, image.rgba);
}

TEST_F(PngFileTest, DamagedFilesAreClearErrors) {
    PngFile::write(file, gradient(8, 8));
    std::string bytes;
    {
        // The braces close the reader before the same path is opened for writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The stream closes on return, so the content is complete on disk before the read that
    // follows.
    const auto rewrite = [&](const std::string& content) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
    };
    std::string flipped = bytes;
    // XOR flips one bit, so the byte changes whatever it held.
    flipped[60] = char(flipped[60] ^ 0x40); // inside the image data: its checksum no longer holds
    // Three kinds of damage: full length with one wrong byte, cut off halfway, and no PNG
    // signature at all.
    for (const std::string& damaged :
         {flipped, bytes.substr(0, bytes.size() / 2), std::string("not a png")}) {
        rewrite(damaged);
        EXPECT_THROW(PngFile::read(file), std::runtime_error);
    }
    std::filesystem::remove(file);
    // A missing file must raise the same type of exception as a damaged one.
    EXPECT_THROW(PngFile::read(file), std::runtime_error);
}

} // namespace
