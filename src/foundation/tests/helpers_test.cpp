/*
 * Checks the small helpers one by one: the scene singleton, the logger, text and number functions,
 * item placement, interface search, rival names and fonts. The tests work mostly at the edges,
 * such as empty lists, excluded ranges, broken encodings and values too large for an int. Those
 * that need a running app or items on the stage create a rig of their own.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/core/custom_logger.h"
#include "foundation/core/scene_singleton.h"
#include "foundation/extensions/encoding_extensions.h"
#include "foundation/extensions/item_extensions.h"
#include "foundation/extensions/math_extensions.h"
#include "foundation/extensions/rect_transform.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/language/font_manager.h"
#include "foundation/pools/pool_object.h"
#include "foundation/utilities/duel_user_finder.h"
#include "foundation/utilities/fibonacci_calculator.h"
#include "tests/robot/rig.h"

namespace foundation {

// Stands outside the unnamed namespace, because the log line checked below spells out its full
// name.
struct Manager : SceneSingleton<Manager> {};

namespace {

TEST(SceneSingleton, TheLastOneWinsAndNeverDangles) {
  robot::Rig rig;
  rig.Start();
  auto first = std::make_unique<Manager>();
  auto second = std::make_unique<Manager>();
  // The older instance goes first; its destructor must not clear the pointer, which belongs to the
  // second by now.
  first.reset();
  EXPECT_EQ(Manager::Instance(), second.get());
  second.reset();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(rig.HasLogged("foundation.Manager is NULL."));
}

TEST(CustomLogger, IsSilentInProductionUntilSwitchedOn) {
  robot::Rig rig;
  rig.settings["environment"] = "PROD";
  rig.Start();
  // Logged before the switch, so it must be missing from the log, while the later error appears.
  CustomLogger::LogWarning("hidden");
  CustomLogger::SetLogState(true);
  CustomLogger::LogError("x");
  EXPECT_FALSE(rig.HasLogged("hidden"));
  EXPECT_TRUE(rig.HasLogged("[Error]: <color=red>x</color>"));
}

TEST(TextHelpers, GoByCharacterAndRefuseBadEncodings) {
  // Lengths count characters, not UTF-16 units. The fox takes two units, so a cut after two units
  // would split it.
  EXPECT_EQ(Truncate("ş🦊ab", 2), "ş🦊");
  // With three arguments the second is a start and the third a length: from character 4 at most 3
  // leaves ef. A start past the end gives empty text, and a text that already fits the length
  // comes back whole.
  EXPECT_EQ(Truncate("abcdef", 4, 3), "ef");
  EXPECT_EQ(Truncate("abcdef", 9, 3), "");
  EXPECT_EQ(Truncate("abc", 2, 3), "abc");
  EXPECT_EQ(Reverse("a🦊ğ"), "ğ🦊a");
  // The no-break space counts as white space too, which leaves a, the fox and b.
  EXPECT_EQ(ReturnCharCountWithoutWhiteSpace("a\u00a0🦊\t b"), 3);
  EXPECT_EQ(ReturnLocalizedAdjustedString("/*/ of /*/", "3"), "3 of 3");

  EXPECT_EQ(ToHexString(QByteArray("\x0a\xff")), "0aff");
  // Text is encoded as UTF-16 with the low byte first: A is 0041 and gives 4100, ş is 015F and
  // gives 5f01.
  EXPECT_EQ(ToHexString(QString("Aş")), "41005f01");
  // Capital digits are accepted and a single leftover character at the end is ignored, whereas the
  // bad pair in 41zz makes the whole text fail.
  EXPECT_EQ(FromHexString("41005F01z"), "Aş");
  EXPECT_EQ(FromBase64String(ToBase64String("ş🦊")), "ş🦊");
  EXPECT_FALSE(FromHexString("41zz"));
  EXPECT_FALSE(FromBase64String("a*=="));
  EXPECT_FALSE(FromBase64String("abc"));
}

TEST(NumberHelpers, RoundHalvesToEvenAndStayInRange) {
  // Halves go to the even multiple: 25 is 2.5 tens and becomes 2, 35 is 3.5 tens and becomes 4.
  for (const auto& [number, rounded] : {std::pair{25.f, 20}, {35.f, 40}, {-25.f, -20}})
    EXPECT_EQ(ToNearestMultiple(number, 10), rounded);
  EXPECT_EQ(ToNearestMultiple(21, 10, ROUNDING::UP), 30);
  EXPECT_FLOAT_EQ(ToNearestMultiple(0.349f, 0.05f, ROUNDING::DOWN), 0.35f);
  // A step of zero returns the number as it is, with no division by it.
  EXPECT_EQ(ToNearestMultiple(7, 0), 7);
  EXPECT_EQ(ToNearestMultiple(7, 0.001f), 7);
  EXPECT_FLOAT_EQ(Angle({1, 0}), 270);
  EXPECT_FLOAT_EQ(Angle({-1, 0}), 270);

  // The 46th number is the last that fits an int. The 47th would be 2971215073, so from there on
  // the result stays at INT_MAX.
  for (const auto& [n, number] :
       {std::pair{0, 0}, {1, 1}, {2, 1}, {10, 55}, {46, 1836311903}, {47, INT_MAX}, {INT_MAX, INT_MAX}}) {
    EXPECT_EQ(FibonacciCalculator::ReturnFibonacci(n), number) << n;
  }

  engine::Random random;
  std::set<int> drawn;
  // The upper bound is excluded, so 0 to 5 without 1 and 3 leaves 0, 2 and 4. A hundred draws make
  // it practically certain that each turns up.
  for (int draw = 0; draw < 100; ++draw) drawn.insert(RandomWithExclusions(random, 0, 5, {1, 3}).value());
  EXPECT_THAT(drawn, testing::ElementsAre(0, 2, 4));
  // With every number excluded there is no result, and the call must still return.
  EXPECT_FALSE(RandomWithExclusions(random, 0, 2, {0, 1}));
}

TEST(RectTransform, PlacesAnItemWithYUpAndFollowsItsParent) {
  robot::Rig rig;
  QQuickItem* parent = rig.Show("Item { width: 1000; height: 600; Item { width: 100; height: 40 } }");
  QQuickItem* item = parent->childItems().front();
  const auto box = [item] { return QRectF(item->position(), item->size()); };
  auto& rect = RectTransform::Of(item);

  rect.SetAnchor(AnchorPresets::BottomStretch, 5, 5);
  // Y points up: 5 above the bottom edge puts the centre at 600 - 5 = 595 and the top at 595 - 20
  // = 575.
  EXPECT_EQ(box(), QRectF(-45, 575, 100, 40));
  rect.SetPivot(PivotPresets::TopRight);
  rect.SetAnchor(AnchorPresets::TopRight, -10, -20, 0.5f, QEasingCurve::OutCubic);
  // Outlasts the half-second animation, so that the final place is measured.
  rig.Wait(0.6f);
  // The item's top right corner is now 10 left of and 20 below the parent's: x is 1000 - 10 - 100
  // = 890.
  EXPECT_EQ(box(), QRectF(890, 20, 100, 40));
  EXPECT_EQ(item->transformOrigin(), QQuickItem::TopRight);

  rect.SetAnchor(AnchorPresets::StretchAll);
  rect.SetOffsetMinAndMax({10, 20}, {-30, -40});
  parent->setSize({500, 800});
  // Left 10, bottom 20, right 30 and top 40 are kept at the parent's new size: 500 - 40 = 460 wide
  // and 800 - 60 = 740 high.
  EXPECT_EQ(box(), QRectF(10, 40, 460, 740));
}

TEST(ItemHelpers, FindInterfacesAndKeepTheRestOfAColour) {
  robot::Rig rig;
  QQuickItem* root = rig.Show("import Zinto.Foundation\nRectangle { color: 'red'; PoolObject { PoolObject {} } }");
  using Pooled = IPooled<PoolObject>;
  // The root is a plain rectangle; the search through children finds both nested objects, the
  // outer one first.
  EXPECT_FALSE(GetInterface<Pooled>(root));
  EXPECT_EQ(GetInterfacesInChildren<Pooled>(root).size(), 2);
  EXPECT_EQ(GetInterfaceInChildren<Pooled>(root), GetInterface<Pooled>(root->childItems().front()));
  EXPECT_EQ(SetAlpha(root, 0)->property("color"), QColor(255, 0, 0, 0));
}

TEST(DuelUserFinder, NeverNamesThePlayerOrTheLastRival) {
  robot::Rig rig;
  rig.Start();
  DuelUserFinder::Initialize();
  EXPECT_GT(DuelUserFinder::DuelDisplayNames().size(), 200);
  for (const QString& name : DuelUserFinder::DuelDisplayNames()) EXPECT_TRUE(!name.isEmpty() && name == name.trimmed());

  DuelUserFinder::Initialize("Me\nLast\nMe\nNext");
  // Only Next is left once both excluded names are gone, so each of the random draws must give it.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DuelUserFinder::GetRandomDisplayName("Me", "Last"), "Next");
  // When no rival remains, a fixed name takes the place of a draw.
  for (const char* names : {"Me", ""}) {
    DuelUserFinder::Initialize(names);
    EXPECT_EQ(DuelUserFinder::GetRandomDisplayName("Me"), "ZintoUser");
  }
}

TEST(FontManager, FallsBackOnItsFirstEntry) {
  const FontManager fonts({{"English", "A"}, {"Turkish", "B"}});
  EXPECT_EQ(fonts.ReturnLanguageFont("Turkish"), "B");
  EXPECT_EQ(fonts.ReturnLanguageFont("Welsh"), "A");
  // An index outside the list falls back in the same way as an unknown language.
  EXPECT_EQ(fonts.ReturnLanguageFont(-1), "A");
  EXPECT_EQ(FontManager(std::vector<LanguageFont>()).ReturnLanguageFont(0), "");
}

}  // namespace
}  // namespace foundation
