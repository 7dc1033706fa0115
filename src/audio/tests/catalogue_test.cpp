/*
 * Tests how a sound is picked and found: by weight, by sequence, by name or enum value and by
 * resource name, and what happens when it is missing or damaged. The tests script the random
 * draws, play through groups or the manager, run frames with rig.Step and then read the ears, the
 * log or the faults. Some change the settings or the catalogue first, to reach the failing paths.
 */
#include <gmock/gmock.h>

#include <limits>

#include "audio/catalogue/log_wrapper.h"
#include "audio/tests/sound_fixture.h"

namespace {

using namespace audio;

NAMED_ENUM(Effect, Click, Unknown);

using Catalogue = SoundFixture;

TEST_F(Catalogue, PicksByWeight) {
  constexpr float ENDLESS = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<float> weights;
    double draw;
    int index;
  };
  // The draw is a share of the total weight: with {1, 1}, 0.5 still falls to the first item and a
  // little more to the second. Zero, negative and NaN weights are never picked, even by a draw of
  // 0, and -1 means that nothing can be picked. An infinite weight wins outright.
  const std::vector<Case> cases = {
      {{1, 1}, 0.5, 0},     {{1, 1}, 0.5000001, 1},
      {{0, 1, 1}, 0, 1},    {{0, 0}, 0.5, -1},
      {{-1, NAN, 2}, 1, 2}, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 1, 11},  // twelfths add up to less than 1
      {{}, 0, -1},          {{1, ENDLESS, 5}, 0, 1},
  };
  for (const auto& [weights, draw, index] : cases) {
    std::vector<CadenzoSingleData> items;
    for (const float weight : weights) items.push_back({.randomWeight = weight});
    SoundRandom().Script({draw});
    EXPECT_EQ(CadenzoSubGroup::GetRandomWeightedIndex(items), index) << testing::PrintToString(weights);
  }
}

TEST_F(Catalogue, APickWritesIntoItsItemButItsPitchIsNotPlayed) {
  CadenzoSubGroup group;
  group.data = {Tone(0.1f, "first"), Tone(0.1f, "second")};
  group.data[0].volume = 0.3f;
  group.pitchRange = {1, 2};
  group.volumeRange = {0.2f, 0.6f};
  // Without useRandom neither the item's 0.3 nor the volume range reaches the operation.
  EXPECT_EQ(group.Play()->volume, 1);

  group.useRandom = true;
  // The draws go to the pick, the pitch and the volume in turn: 0.9 picks the second item, 1 gives
  // the top pitch of 2, and 0.5 gives 0.2 + 0.5 * 0.4 = 0.4.
  SoundRandom().Script({0.9, 1, 0.5});
  group.Play();
  rig.Step();
  EXPECT_EQ(group.data[1].pitch, 2);
  // The item now holds a pitch of 2, yet the sound is heard at 1.
  EXPECT_THAT(ears.played.back(), testing::FieldsAre("second", 1, testing::FloatEq(0.4f)));

  group.playInSequence = true;
  EXPECT_EQ(group.SelectFromGroup(1), &group.data[1]);
  // Index 2 is one past the last of the two items.
  EXPECT_EQ(group.SelectFromGroup(2), nullptr);
  EXPECT_FALSE(group.Play());
  EXPECT_TRUE(rig.HasLogged("The cadenzo group you want to play contains no clip"));

  CadenzoBasicSoundItem basic;
  basic.item = Tone(0.1f);
  basic.item->volume = 0.4f;
  EXPECT_FLOAT_EQ(basic.Play()->volume, 0.4f);
  basic.item->subGroup = &basic;  // whose usage type is not AudioClip
  EXPECT_FALSE(basic.Play());
}

TEST_F(Catalogue, AMissingOrDamagedSoundIsLoggedAndSilent) {
  // The chained SetLoop runs on an empty handle and has to do no harm.
  EXPECT_FALSE(Sound("Audio/nothing").Play().SetLoop(LOOP_FOREVER));
  // Music[0] is a placeholder without a clip here, so reading it is valid and playing it gives an
  // empty handle.
  EXPECT_FALSE(Manager().PlayThis(MusicGroup("Nowhere/tune").Music[0]));
  EXPECT_THAT(rig.TakeFaults(),
              testing::ElementsAre("There is no sound Audio/nothing", "There is no sound Nowhere/tune"));

  const auto whole = QByteArray::fromStdString(synth::Encode(synth::Samples(1000)));
  // No bytes at all, bytes that are no clip, and a real clip cut to its first 20 bytes.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("not a sound"), whole.left(20)}) {
    EXPECT_FALSE(engine::sound::Clip::Open("torn", bytes));
  }
  EXPECT_TRUE(rig.HasLogged("The clip torn is damaged."));
}

TEST_F(Catalogue, PlaysAndStopsByNameAndIdentifier) {
  EXPECT_TRUE(Manager().PlayThis(Effect::Click));
  EXPECT_TRUE(Manager().PlayThis(QString("Coin")));
  rig.Step();
  // The stop shows without another step, and the coin, started by its string name, plays on.
  Manager().StopThis(Effect::Click);
  EXPECT_FALSE(ears.Hears("Audio/click"));
  EXPECT_TRUE(ears.Hears("Audio/coin"));

  CadenzoBasicSoundItem basic;
  basic.name = "Basic";
  CadenzoCatalog& catalog = *Settings().CadenzoDictionary->Catalog;
  // Three keys meet two values, so "Unknown" has no partner and counts as not found, while "Null"
  // is found with a null value.
  catalog.keyData = {"Null", "Empty", "Unknown"};
  catalog.valueData = {nullptr, &basic};
  // Called by hand, because the lists were filled here and not loaded.
  catalog.OnAfterLoad();
  for (const auto& [name, error] : {std::pair{"Null", "dictionary value is null with key: Null"},
                                    {"Empty", "a sub group with no clip selectedBasic"},
                                    {"Unknown", "Could not find this item on dictionary"}}) {
    EXPECT_FALSE(Manager().PlayThis(QString(name)));
    EXPECT_TRUE(rig.HasLogged(error)) << error;
  }
}

TEST_F(Catalogue, WithoutSettingsItPlaysOnTheDefaultsAndLoadsByResourceName) {
  Cadenzo::SetSettings(CadenzoSettings::Load("Audio/data/absent.json"));
  Manager().SetSfxVolume(-10);
  Manager().ToggleMuteAllAudio(false);
  EXPECT_FALSE(Manager().PlayThis(Effect::Click));
  EXPECT_TRUE(rig.HasLogged("Cadenzo setting is null"));

  // By resource name the first calls give an empty handle even for a clip that exists, which is
  // heard some frames later, once for each call. When it has been loaded, the same name gives a
  // handle at once.
  for (const char* name : {"Audio/click", "Audio/click", "Audio/nothing"}) {
    EXPECT_FALSE(Manager().PlayThis(QString(name)));
  }
  rig.Step(2);
  EXPECT_EQ(ears.Count("Audio/click"), 2);
  EXPECT_TRUE(rig.HasLogged("with no luck"));
  EXPECT_TRUE(Manager().PlayThis(QString("Audio/click")));

  // The stub setting empties the manager's answer, but a group played directly still gives a real
  // handle.
  Settings().AudioService.isStubService = true;
  EXPECT_FALSE(Manager().PlayThis(QString("Audio/click")));
  EXPECT_TRUE(Sound("Audio/click").Play());
}

TEST_F(Catalogue, TheLogLevelsAreNoLadder) {
  using enum CadenzoLogInfo;
  // The letters are the kinds that a level lets through: information, warnings and errors. DEBUG
  // drops errors, and ERROR drops warnings.
  for (const auto& [level, shown] :
       {std::pair{VERBOSE, "iwe"}, {DEBUG, "iw"}, {WARN, "w"}, {ERROR, "e"}, {SURPRESS, ""}}) {
    Settings().AudioService.LogInfo = level;
    // The level's name in each message keeps a line logged at an earlier level from matching.
    const QString name = engine::NameOf(level);
    LogWrapper::Log(name + " i");
    LogWrapper::Warning(name + " w");
    LogWrapper::Error(name + " e");
    for (const char kind : {'i', 'w', 'e'}) EXPECT_EQ(rig.HasLogged(name + ' ' + kind), QString(shown).contains(kind));
  }
  // The level is still SURPRESS from the last round, so this message appears regardless of it.
  CadenzoSubGroup().SelectFromGroup(-1);
  EXPECT_TRUE(rig.HasLogged("SelectFromGroup method could not find any clip data"));
}

}  // namespace
