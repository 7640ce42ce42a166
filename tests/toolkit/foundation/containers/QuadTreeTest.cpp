/*
 * Checks a quadtree of 2D points against a brute-force search and then against hand-worked cases
 * for growth, rims, duplicates, node pooling and bad input. Most tests go through PointTree, which
 * treats a point as its own position and exposes the root. NumberedTree swaps in a node type of
 * its own to show when and in what order nodes are made.
 */
#include "toolkit/foundation/containers/QuadTree.h"

#include "toolkit/foundation/math/RandomDraws.h"

#include <gmock/gmock.h>

namespace OrvantaTools {
namespace {

using namespace testing;
using Node = QuadTreeNode<Vector2>;

struct PointTree : QuadTree<Vector2> {
    explicit PointTree(float minHalfWidth = 1) : QuadTree(minHalfWidth) {}
    Vector2 GetPos(const Vector2& item) const override { return item; }
    bool Contains(const QuadTreeNode<Vector2>& node, const Vector2& item) const override {
        return node.Contains(item);
    }

    std::vector<Vector2> Near(Vector2 pos, float r) const { return Utils::ToList(GetCloseItems(pos, r)); }

    using QuadTree::root;
};

Vector2 RandomPoint(float reach) {
    return {Utils::Random(-reach, reach), Utils::Random(-reach, reach)};
}

TEST(QuadTree, QueriesAgreeWithABruteForceSearch) {
    PointTree tree;
    std::vector<Vector2> points;
    for (int i = 1; i <= 400; ++i) {
        // The reach grows from 0.25 to 100, so later points can fall outside the current root and
        // make it grow. Every third point is rounded to whole coordinates, which makes duplicates
        // and points on cell borders likely.
        const Vector2 point = RandomPoint(static_cast<float>(i) / 4);
        tree.Add(points.emplace_back(i % 3 == 0 ? glm::round(point) : point));
    }
    points = Utils::Shuffle(points);
    // The tree must drop the point before pop_back destroys the value that back() refers to.
    for (; points.size() > 300; points.pop_back())
        tree.Remove(points.back());

    // Neither search promises an order, so both results are sorted by x and then y before they are
    // compared.
    const auto sorted = [](std::vector<Vector2> list) {
        std::ranges::sort(list, {}, [](Vector2 p) { return std::pair(p.x, p.y); });
        return list;
    };
    for (int query = 0; query < 100; ++query) {
        const Vector2 pos = RandomPoint(100);
        const float r = Utils::Random(0.f, 90.f);
        const auto isNear = [&](Vector2 point) { return glm::dot(point - pos, point - pos) < r * r; };
        ASSERT_EQ(sorted(tree.Near(pos, r)), sorted(Utils::Filter(points, isNear)));
    }
}

TEST(QuadTree, SplitsDownToTheLeastWidthAndGrowsTowardsItems) {
    PointTree tree;
    tree.Add({3, -4});
    Node* const firstRoot = tree.root.get();
    EXPECT_FLOAT_EQ(firstRoot->halfWidth, 11.88f);
    // The half width goes 11.88, 5.94, 2.97, 1.485. Another split would give 0.7425, below the
    // least width of 1, so the item rests here. At each level the capital letter marks the upper
    // half of that axis: the centres run (5.94, -5.94), (2.97, -2.97), (4.455, -4.455).
    const Node& leaf = *firstRoot->Xy()->xY()->Xy();
    EXPECT_THAT(leaf.items, SizeIs(1));
    EXPECT_FALSE(leaf.hasChildren());

    tree.Add({30, 5});
    // The old root is kept as the lower-left child of a new root centred at (11.88, 11.88), so
    // pointers to existing nodes stay valid when the tree grows.
    EXPECT_EQ(tree.root->xy().get(), firstRoot);
    EXPECT_FLOAT_EQ(tree.root->center.y, 11.88f);
}

TEST(QuadTree, KeepsDuplicatesAndLeavesOutTheRimOfAQuery) {
    PointTree tree;
    // The sequence is lazy: it is made once on an empty tree, and each ToList below runs the
    // search again on the current items.
    const LazySequence<Vector2> query = tree.GetCloseItems({3, 0}, 3.01f);
    EXPECT_THAT(Utils::ToList(query), IsEmpty());
    tree.Add({0, 0});
    tree.Add({0, 0});
    EXPECT_THAT(Utils::ToList(query), SizeIs(2));
    tree.Remove({0, 0});
    EXPECT_THAT(Utils::ToList(query), SizeIs(1));
    // The items lie exactly 3 away, and the distance test is strict, so radius 3 misses what 3.01
    // finds.
    EXPECT_THAT(tree.Near({3, 0}, 3), IsEmpty());
}

TEST(QuadTree, ReusesItsNodesAfterClear) {
    PointTree tree;
    EXPECT_EQ(tree.nodesPool().totalItemsCount(), 100);
    for (int round = 0; round < 50; ++round) {
        tree.Clear();
        tree.Add(RandomPoint(50));
    }
    EXPECT_EQ(tree.nodesPool().totalItemsCount(), 100);
    EXPECT_THAT(tree.Near({}, 500), SizeIs(1));
}

/// A node that knows how many nodes its tree had made before it.
struct NumberedNode : Node {
    NumberedNode(Node::QuadTree& tree, int number) : Node(tree, 0), number(number) {}
    int number;
};

struct NumberedTree : QuadTree<Vector2, NumberedNode> {
    NumberedTree() : QuadTree(1, 3, 2) {}
    Vector2 GetPos(const Vector2& item) const override { return item; }
    bool Contains(const QuadTreeNode<Vector2>& node, const Vector2& item) const override {
        return node.Contains(item);
    }
    std::unique_ptr<NumberedNode> CreateNode() override {
        return std::make_unique<NumberedNode>(*this, made++);
    }

    // Set to 0 only after the base constructor has run, and until then virtual calls do not reach
    // this CreateNode either. The pool therefore has to be filled after construction, or the count
    // of 3 expected below would be lost.
    int made = 0;
};

TEST(QuadTree, MakesItsNodesWithTheFactoryOfTheConcreteTree) {
    NumberedTree tree;
    EXPECT_EQ(tree.nodesPool().totalItemsCount(), 3);
    EXPECT_EQ(tree.made, 3);
    tree.Add({3, -4});
    std::vector<int> numbers;
    // The callback pushes the number and returns true through the comma operator, so every node is
    // opened, from the root down to the leaf.
    tree.IteratePartialOpening([](NumberedNode&) {}, [](Vector2) {},
                               [&](NumberedNode& node) { return numbers.push_back(node.number), true; });
    // The pool hands out the node it made last first; the fourth node it has to make anew.
    EXPECT_THAT(numbers, ElementsAre(2, 1, 0, 3));
    EXPECT_EQ(tree.nodesPool().totalItemsCount(), 4);
}

TEST(QuadTree, OpensOnlyTheChosenNodes) {
    PointTree tree;
    for (const Vector2& point : {Vector2(0, 0), Vector2(1.5f, 1.5f)})
        tree.Add(point);
    std::vector<Vector2> closed, found;
    const auto close = [&](Node& node) { closed.push_back(node.center); };
    const auto isRoot = [&](Node& node) { return &node == tree.root.get(); };
    tree.IteratePartialOpening(
        close, [&](Vector2 item) { found.push_back(item); }, isRoot);
    // Only the root is opened. Its children are reported closed, so (1.5, 1.5) stays unseen inside
    // one of them, while (0, 0) is handed out as an item.
    EXPECT_THAT(closed, ElementsAre(Vector2(2, 2), Vector2(-2, -2)));
    EXPECT_THAT(found, ElementsAre(Vector2(0, 0)));
    // Changing the tree from inside an iteration is refused with an exception.
    EXPECT_THROW(tree.IteratePartialOpening(
                     close, [&](Vector2 item) { tree.Remove(item); }, isRoot),
                 InvalidOperationError);

    int mapped = 0;
    tree.DebugDraw(true, true, [&](Vector2 point) { return ++mapped, Utils::ToXZ(point); }, 1, {}, {});
    EXPECT_EQ(mapped, 4 * 4 + 1);
}

TEST(QuadTree, RefusesWhatItCouldNeverContain) {
    EXPECT_THROW(PointTree(0), ArgumentError);
    EXPECT_THROW(PointTree(NAN), ArgumentError);
    PointTree tree;
    tree.Add({1, 1});
    // The largest float is finite and is refused all the same. After the three failed calls the
    // tree still holds just the first point.
    for (const float x : {NAN, INFINITY, std::numeric_limits<float>::max()})
        EXPECT_THROW(tree.Add({x, 0}), ArgumentError) << x;
    EXPECT_THAT(tree.Near({}, 5), SizeIs(1));
}

} // namespace
} // namespace OrvantaTools
