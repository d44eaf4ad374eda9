/*
 * Fills and empties a list of rows copied from a template, then checks the random number helper.
 * The list puts copies under a content node, switches them on and reports additions and removals
 * through its events, which the test collects. Removal is reported at once, while the nodes leave
 * the tree by the next step.
 */
#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "framework/Assets.h"
#include "framework/Poolable.h"
#include "framework/XList.h"
#include "framework/XRandom.h"

#include <set>

namespace {

using Framework::Template;

class Row : public Engine::Component {};

class RowList : public Framework::XList<Row> {};

TEST_F(FrameworkTest, RowsAreAddedUnderTheParentAndRemovedFromTheLastDown) {
    Template::Add("Rows/Row", [](Engine::Node* parent) {
        Engine::Node* row = Engine::Node::create("Row", parent);
        row->addComponent<Row>();
        row->setActive(false); // a hidden row template, as layouts keep them
        return row;
    });
    Engine::Node* content = Engine::Node::create("Content");
    auto* list = Engine::Node::create("List")->addComponent<RowList>();
    // The template is marked as pooled on purpose: the rows must still come without a Poolable, so
    // the list does not take them from a pool.
    list->Bind(std::make_shared<Template>("Rows/Row", Template::Copies::Pooled), *content);
    std::vector<Row*> added, removed;
    list->OnItemAdded.add([&](Row* row) { added.push_back(row); });
    list->OnItemRemoved.add([&](Row* row) { removed.push_back(row); });

    for (int i = 0; i < 3; ++i)
        list->addItem();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(added, (std::vector<Row*>{list->getItem(0), list->getItem(1), list->getItem(2)}));
    for (Row* row : added) {
        EXPECT_EQ(row->node().parent(), content);
        // The template hides its row, so being active shows that the list switched the copy on.
        EXPECT_TRUE(row->node().activeSelf());
        EXPECT_EQ(row->node().getComponent<Framework::Poolable>(), nullptr) << "rows are plain copies";
    }

    list->removeAllItems();
    // Rows go from the last index down, 2, 1, 0, so removing one never shifts those still to go.
    EXPECT_EQ(removed, (std::vector<Row*>{added[2], added[1], added[0]}));
    EXPECT_EQ(list->Count(), 0);
    // The count drops immediately, but the content node loses its children only once a frame has
    // passed.
    step();
    EXPECT_EQ(content->childCount(), 0u);
}

TEST(XRandomTest, RangeExcludesItsMaximumAndSeedingRepeats) {
    std::set<int> seen;
    // With 1000 draws from three values, the chance that one never turns up is negligible, so the
    // set shows both the range and that 4 is left out.
    for (int i = 0; i < 1000; ++i)
        seen.insert(Framework::XRandom::Range(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 1000; ++i) {
        const float f = Framework::XRandom::NextFloat();
        ASSERT_TRUE(f >= 0.f && f < 1.f) << f;
    }
    Framework::XRandom::Seed(17);
    const int first = Framework::XRandom::NextInt();
    // The generator's state is shared, so seeding it again with the same number starts the same
    // sequence.
    Framework::XRandom::Seed(17);
    EXPECT_EQ(Framework::XRandom::NextInt(), first);
}

} // namespace
