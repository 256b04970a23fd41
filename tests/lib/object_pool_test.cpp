/*
 * Tests the object pool against a small in-memory tree instead of real scene objects. ObjectPool
 * does its work through TreeOps, which creates, copies, renames, activates, moves and destroys
 * Node objects. The fixture's store owns the nodes, while parents, children and the pool refer to
 * them by raw pointer. Tests borrow and return copies, then read names, order and flags straight
 * from the tree.
 */
#include "lib/object_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// A minimal object tree standing in for scene objects.
struct Node {
  std::string name;
  bool active = true;
  Node* parent = nullptr;
  // The order matters: it is the sibling order, which the tests read to see where the pool put a
  // copy.
  std::vector<Node*> children;
  bool destroyed = false;
};

struct TreeOps {
  using Object = Node*;
  // A pointer, so copies of TreeOps work on the same nodes.
  std::vector<std::unique_ptr<Node>>* store;

  Node* Make(std::string name, Node* parent) {
    // Allocated one by one, so node addresses stay valid when the vector grows.
    store->push_back(std::make_unique<Node>());
    Node* n = store->back().get();
    n->name = std::move(name);
    if (parent) SetParent(n, parent);
    return n;
  }
  Node* CreateHolder(const std::string& name, Node* parent) { return Make(name, parent); }
  // The copy starts active and with a changed name, so the tests can see that the pool deactivates
  // and renames it.
  Node* Copy(Node* original, Node* holder) { return Make(original->name + " (Clone)", holder); }
  std::string Name(Node* n) const { return n->name; }
  void SetName(Node* n, const std::string& s) { n->name = s; }
  bool IsActive(Node* n) const { return n->active; }
  void SetActive(Node* n, bool v) { n->active = v; }
  int ChildCount(Node* n) const { return static_cast<int>(n->children.size()); }
  Node* Child(Node* n, int i) const { return n->children[static_cast<std::size_t>(i)]; }
  void SetParent(Node* n, Node* p) {
    // Leaves the old parent first; otherwise the node would be listed under two.
    if (n->parent) std::erase(n->parent->children, n);
    n->parent = p;
    p->children.push_back(n);
  }
  // The index counts the siblings without the node itself, because the node is taken out before it
  // is put back.
  void SetSiblingIndex(Node* n, int i) {
    auto& c = n->parent->children;
    std::erase(c, n);
    c.insert(c.begin() + i, n);
  }
  // With three children the index is 2; once the node is out two remain, so it lands at the end.
  void SetAsLastSibling(Node* n) { SetSiblingIndex(n, ChildCount(n->parent) - 1); }
  // Marks and detaches the node without freeing it, so a test can still read the flag. The node
  // must have a parent.
  void Destroy(Node* n) {
    n->destroyed = true;
    std::erase(n->parent->children, n);
  }
};

struct ObjectPoolTest : ::testing::Test {
  // Declared first because ops points to it and the two nodes below are made through ops.
  std::vector<std::unique_ptr<Node>> store;
  TreeOps ops{&store};
  Node* scene = ops.Make("Canvas", nullptr);
  Node* item = ops.Make("ItemRow", nullptr);
};

TEST_F(ObjectPoolTest, StartsWithInactiveCopiesUnderANamedHolder) {
  ObjectPool<TreeOps> pool(ops, item, 3, scene);
  Node* holder = pool.holder();
  EXPECT_EQ(holder->name, "Pool ItemRow");
  EXPECT_EQ(holder->parent, scene);
  ASSERT_EQ(holder->children.size(), 3u);
  for (Node* c : holder->children) EXPECT_FALSE(c->active);
}

TEST_F(ObjectPoolTest, BorrowReusesReturnedCopiesAndGrowsWhenAllAreInUse) {
  ObjectPool<TreeOps> pool(ops, item, 2, scene);
  std::vector<std::string> seen;
  Node* a = pool.Borrow([&](Node* n) { seen.push_back(n->active ? "active" : "inactive"); });
  Node* b = pool.Borrow();
  EXPECT_EQ(seen, std::vector<std::string>{"inactive"});  // called before activation
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->active);
  EXPECT_EQ(a->name, "ItemRow");                 // named after the template, not "(Clone)"
  EXPECT_EQ(pool.holder()->children.back(), b);  // borrowed ones go last
  Node* c = pool.Borrow();                       // both in use: a new copy
  EXPECT_EQ(pool.created(), 3);
  EXPECT_TRUE(c->active);

  // A returned copy goes first, inactive, and is the next one borrowed.
  Node* elsewhere = ops.Make("List", scene);
  // Moves the borrowed copy out of the holder, so Return has to bring it back.
  ops.SetParent(b, elsewhere);
  int afterCalls = 0;
  pool.Return(b, [&](Node*) { ++afterCalls; });
  EXPECT_EQ(afterCalls, 1);
  EXPECT_EQ(b->parent, pool.holder());
  EXPECT_EQ(pool.holder()->children.front(), b);
  EXPECT_FALSE(b->active);
  EXPECT_EQ(pool.Borrow(), b);
  EXPECT_EQ(pool.created(), 3);  // never shrinks, reuses instead

  pool.OnDestroy();
  EXPECT_TRUE(pool.holder()->children.empty());
  EXPECT_TRUE(a->destroyed && b->destroyed && c->destroyed);
}

}  // namespace
}  // namespace sprigel
