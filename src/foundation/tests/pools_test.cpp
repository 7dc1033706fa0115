/*
 * Checks the two kinds of pool. PoolController hands out named objects that say themselves whether
 * they are free; ObjectPool is a stack whose objects come back by hand or by timer. Both tests
 * also delete parents or objects from outside, to see that the pools go on working.
 */
#include <gtest/gtest.h>

#include "foundation/pools/pool_controller.h"
#include "foundation/pools/pool_object.h"
#include "tests/robot/rig.h"

namespace foundation {
namespace {

class Tile : public QQuickItem, public IPoolable {
 public:
  bool Available() const override { return isAvailable_; }
  QString Name() const override { return "Tile"; }
  void Activate() override { isAvailable_ = false; }
  void Deactivate() override { isAvailable_ = true; }

 private:
  // False at first, so a tile can be handed out again only after a Deactivate.
  bool isAvailable_ = false;
};

TEST(PoolController, ReusesInOrderGrowsAndSurvivesMistakes) {
  // Must come before the QML below, which imports this module.
  qmlRegisterType<Tile>("PoolTest", 1, 0, "Tile");
  robot::Rig rig;
  auto* pools = rig.Show<PoolController>(R"(import PoolTest
    import Zinto.Foundation
    PoolController {
      PoolableData { name: "Tile"; initialCount: 2; source: Tile {} }
      PoolableData { name: "Plain"; source: Item {} }
      PoolableData { name: "Unset"; initialCount: 2 }
    })");
  QQuickItem* board = rig.Show("Item { x: 100 }");
  rig.Await(pools->Initialize());

  Tile* first = pools->GetObject<Tile>("Tile", board, {5, 6});
  // The position is local to the board, which stands at x 100, so 5 becomes 105. With the last
  // argument false, the next call places the tile on the canvas itself.
  EXPECT_EQ(engine::CanvasCentre(first), QPointF(105, 6));
  EXPECT_EQ(engine::CanvasCentre(pools->GetObject<Tile>("Tile", board, {5, 6}, false)), QPointF(5, 6));
  // Both initial tiles are in use, so the pool grows to three. QPointer turns null if the tile is
  // destroyed, which the test looks at later.
  const QPointer third = pools->GetObject<Tile>("Tile", board);
  EXPECT_EQ(pools->GetPoolableData("Tile")->Objects().size(), 3);

  pools->RecycleAll();
  pools->GetObject<Tile>("Tile", board)->Deactivate();
  // The tiles that were shown on the board must outlive it.
  delete board;
  ASSERT_TRUE(third);
  EXPECT_EQ(third->parentItem(), pools->GetParent("Tile"));
  // An object destroyed from outside must not trouble the pool: the next request gets the first
  // tile.
  delete third;
  EXPECT_EQ(pools->GetObject<Tile>("Tile"), first);
  EXPECT_EQ(first->parentItem(), pools->GetParent("Tile"));
  pools->RecycleType("Tile");

  EXPECT_FALSE(pools->GetObject<Tile>("Unknown"));
  EXPECT_FALSE(pools->GetParent("Unknown"));
  EXPECT_FALSE(pools->GetObject<Tile>("Plain"));
  EXPECT_FALSE(pools->GetObject<Tile>("Unset"));
  // The pool exists but holds another type. The request fails without taking the tile, which is
  // still available on the next line.
  EXPECT_FALSE(pools->GetObject<PoolObject>("Tile"));
  EXPECT_TRUE(first->Available());
  EXPECT_EQ(rig.TakeFaults().size(), 3);
}

TEST(ObjectPool, IsAStackThatNeverHandsOneObjectOutTwice) {
  robot::Rig rig;
  QQuickItem* root = rig.Show(
      "import Zinto.Foundation\nItem { property Component spark: PoolObject { scale: 2; pushToPoolTime: 2 } }");
  ObjectPool<PoolObject> pool(root->property("spark").value<QQmlComponent*>(), root, 1);

  PoolObject* first = pool.Pull();
  PoolObject* second = pool.Pull(QPointF(10, 20));
  rig.Wait(1);
  pool.Push(first);
  second->ReturnToPool();
  // The second return must change nothing, or the pool would count three and hand the same object
  // out twice.
  second->ReturnToPool();
  EXPECT_EQ(pool.PooledCount(), 2);
  // Pulled one second in, so its two-second timer now ends at three seconds; the timer of its
  // first pull would have ended at two.
  EXPECT_EQ(pool.Pull(), second);
  first->pushToPoolTime = PoolObject::NEVER;
  EXPECT_EQ(pool.Pull(), first);

  second->setScale(5);
  // Reaches 2.9 seconds, past the old timer and just short of the new one. The next wait goes to
  // 3.1.
  rig.Wait(1.9f);
  EXPECT_TRUE(second->isVisible()) << "the timer of its first pull has brought it back";
  rig.Wait(0.2f);
  EXPECT_FALSE(second->isVisible());
  // The changed scale of 5 is back at the component's own 2.
  EXPECT_EQ(second->scale(), 2);
  // NEVER was set before its pull, so no timer takes it back.
  EXPECT_TRUE(first->isVisible());

  QQuickItem* host = rig.Show("Item {}");
  pool.Push(pool.Pull(host));
  delete host;
  host = nullptr;
  // With a null parent the object goes to the pool's root, even though its last parent was
  // destroyed.
  EXPECT_EQ(pool.Pull(host)->parentItem(), root) << "it was left off the stage";
}

}  // namespace
}  // namespace foundation
