/*
 * Writes small stage files, has StageCreator build them, and compares the Panel cells found under
 * the parent node with what the file describes. A test picks mode, level and stage number through
 * address(), calls Create(), and reads the cells back from the root node, so real placement is
 * checked. The resource name is put together from those three values, as in Expert_3_42, so the
 * file has to be written before Create() runs.
 */
#include "CoreFixture.h"

#include "core/PanelTemplate.h"
#include "core/StageCreator.h"
#include "core/model/StageLoadError.h"
#include "framework/ObjectPool.h"

#include <map>

using Core::Panel;
using Core::StageCreator;
using Progress::StageMode;

namespace {
class StageCreatorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Engine::Node::create("Grid");
    }
    // Sets everything Create() needs but builds nothing itself. Call it again after Clear(), which
    // resets mode, level and stage number.
    StageCreator& address(StageMode mode, int level, int stage) {
        return creator.SetStageMode(mode)
            .SetStageLevel(level)
            .SetStageNumber(stage)
            .SetParent(root)
            .SetTemplate(Core::PanelTemplate::Get());
    }
    // Solution number by grid place.
    std::map<std::pair<int, int>, int> placed() const {
        std::map<std::pair<int, int>, int> orders;
        for (Panel* panel : root->getComponentsInChildren<Panel>()) {
            const Engine::Vec3 at = panel->node().position();
            // Two cells at one place would collapse into a single entry here, so the number of
            // cells is also compared through CountPanel().
            orders[{int(at.x), int(at.y)}] = panel->OrderNum();
        }
        return orders;
    }

    Engine::Node* root = nullptr;
    StageCreator creator;
};
} // namespace

TEST_F(StageCreatorTest, RowsAreReadTopFirstAndPlacedWithRowZeroAtTheBottom) {
    using Places = std::map<std::pair<int, int>, int>;
    struct Case {
        const char* file;
        Engine::Vec2 matrix;
        Places cells;
        std::pair<int, int> start;
    };
    // The first row of the text gets the highest y. In the first case 1 and 2 land at y 1, while 4
    // and 3 land at y 0. A zero leaves a hole, as at (0, 1) in the second case.
    const Case cases[] = {
        {"[[1,2],[4,3]]", {2, 2}, {{{0, 1}, 1}, {{1, 1}, 2}, {{1, 0}, 3}, {{0, 0}, 4}}, {0, 1}},
        {"[[0,1],[3,2]]", {2, 2}, {{{1, 1}, 1}, {{0, 0}, 3}, {{1, 0}, 2}}, {1, 1}},
        // The width is that of the bottom row, however long the others are; negatives are holes.
        {"[[1,2,3],\n [5,4]]",
         {2, 2},
         {{{0, 1}, 1}, {{1, 1}, 2}, {{2, 1}, 3}, {{1, 0}, 4}, {{0, 0}, 5}},
         {0, 1}},
        {"[[-1,1,2]]", {3, 1}, {{{1, 0}, 1}, {{2, 0}, 2}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeStage("Expert_3_42", c.file);
        // Each pass overwrites the same file, and the cells of the previous pass must be gone or
        // placed() would count them too. On the first pass this also clears a creator that has
        // built nothing yet.
        creator.Clear();
        address(StageMode::Expert, 3, 42).Create();
        EXPECT_EQ(creator.MatrixPanel(), c.matrix);
        // The count is of real cells, not width times height: the third case has a 2 by 2 matrix
        // but 5 cells.
        EXPECT_EQ(creator.CountPanel(), int(c.cells.size()));
        EXPECT_EQ(placed(), c.cells);
        const Engine::Vec3 start = creator.StartPanel()->node().position();
        EXPECT_EQ((std::pair{int(start.x), int(start.y)}), c.start);
        EXPECT_EQ(creator.StartPanel()->OrderNum(), 1);
    }
}

TEST_F(StageCreatorTest, ClearGivesTheCellsBackForTheNextStageAndForgetsTheAddress) {
    writeStage("Beginner_1_1", "[[1,2],[4,3]]");
    writeStage("Beginner_1_2", "[[1,2,3]]");
    address(StageMode::Beginner, 1, 1).Create();
    std::vector<Panel*> first = root->getComponentsInChildren<Panel>();
    // The line below has to run through the cells in solution order, so the test does not rely on
    // the order in which the node lists them.
    std::sort(first.begin(), first.end(), [](Panel* a, Panel* b) { return a->OrderNum() < b->OrderNum(); });
    Panel::History history;
    first[0]->SetStartPanel(history);
    for (size_t i = 1; i < first.size(); ++i)
        first[i]->UpdatePanel(history, 4, true);
    // Proves that all four cells were really drawn; otherwise the later check for undrawn cells
    // would prove nothing.
    ASSERT_EQ(history.size(), 4u);
    creator.Clear();
    EXPECT_EQ(creator.StageMode(), StageMode::None);
    EXPECT_EQ(creator.Level(), 0);
    EXPECT_EQ(creator.StageNumber(), 0);
    EXPECT_TRUE(root->getComponentsInChildren<Panel>().empty());
    for (Panel* panel : first)
        EXPECT_FALSE(panel->node().activeSelf());

    address(StageMode::Beginner, 1, 2).Create();
    const std::vector<Panel*> second = root->getComponentsInChildren<Panel>();
    // Three cells are needed and four were given back, so every one of them can come from the
    // first stage.
    ASSERT_EQ(second.size(), 3u);
    for (Panel* panel : second) {
        EXPECT_NE(std::find(first.begin(), first.end(), panel), first.end()) << "a pooled cell is reused";
        EXPECT_FALSE(panel->IsDraw());
        EXPECT_EQ(shownBy(*panel), Shown{}) << "a reused cell starts undrawn";
    }
}

TEST_F(StageCreatorTest, AFileThatCannotBePlayedIsAnErrorNamingItAndPlacesNothing) {
    struct Case {
        const char* file; // null: no file at all
        const char* problem;
    };
    // Messages count rows from 1. 4294967297 is 2^32 + 1, which would wrap to a valid-looking 1 if
    // it were cut to 32 bits.
    const Case cases[] = {
        {nullptr, "no such resource"},
        {"[[1,2],[4,3]", "not JSON"},
        {"{\"rows\": [[1]]}", "not an array of rows"},
        {"[1,2]", "row 1 is not an array"},
        {"[[1,2],[3,\"4\"]]", "row 2 holds \"4\""},
        {"[[1,2.5]]", "row 1 holds 2.5"},
        {"[[1,4294967297]]", "not a 32-bit integer"},
        {"[]", "no rows"},
        {"[[2,3],[5,4]]", "no start cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Takes away the file of the case before; removing a file that does not exist is no error.
        std::filesystem::remove(folder / "resources" / "Levels" / "Master_5_100");
        if (c.file) writeStage("Master_5_100", c.file);
        address(StageMode::Master, 5, 100);
        try {
            creator.Create();
            ADD_FAILURE() << "no error";
        } catch (const Core::StageLoadError& e) {
            EXPECT_EQ(e.resource(), "Levels/Master_5_100");
            EXPECT_NE(std::string(e.what()).find("Levels/Master_5_100"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        EXPECT_TRUE(root->getComponentsInChildren<Panel>(true).empty());
    }
}
