// The game's mark drawn as the program's icon: the line joins exactly the cells it should.

#include "screens/GameMark.h"
#include "screens/theme/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using Screens::GameMark;

bool near(const uint8_t* pixel, Engine::Color colour) {
    const float c[] = {colour.r, colour.g, colour.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - c[i] * 255) > 12) return false;
    return pixel[3] == 255;
}

TEST(GameMark, TheLineJoinsNeighboursInItsOrderOnly) {
    const auto& pieces = GameMark::Pieces();
    for (int size : {32, 64, 256}) {
        SCOPED_TRACE(size);
        const Engine::PixelImage icon = GameMark::Icon(size);
        // Takes fractional cells, so points between cell centres can be sampled; half a cell is
        // midway to a neighbour.
        const auto at = [&](float col, float row) {
            const Engine::Vec2 p = GameMark::IconPoint(size, col, row);
            return icon.at(int(p.x), int(p.y));
        };
        EXPECT_EQ(icon.alpha(0, 0), 0) << "the tile's corners are round";
        EXPECT_TRUE(near(icon.at(size / 2, 0), Screens::Data::Theme::Light().BgColor));
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(near(at(float(pieces[i].col), float(pieces[i].row)), Engine::Color::white())) << i;
            if (size >= 64) {
                EXPECT_TRUE(near(at(pieces[i].col + 0.3f, pieces[i].row + 0.3f), GameMark::CellColor())) << i;
            }
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const int dc = pieces[j].col - pieces[i].col, dr = pieces[j].row - pieces[i].row;
                // Keeps only cells that share an edge: an offset of (1, 0) passes, while (1, 1)
                // and (2, 0) are skipped.
                if (std::abs(dc) + std::abs(dr) != 1) continue;
                const uint8_t* between = at(pieces[i].col + dc * 0.5f, pieces[i].row + dr * 0.5f);
                // White midway means joined, which must hold exactly for consecutive pieces.
                // Neighbours further apart in the list, such as 0 and 3, must show a gap.
                EXPECT_EQ(near(between, Engine::Color::white()), j == i + 1) << i << " and " << j;
            }
        }
    }
}

} // namespace
