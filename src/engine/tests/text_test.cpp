/*
 * Checks how numbers, amounts, clock times and dates are written and read, mostly by tables that
 * pair a result with its expected text. The results are computed while a table is being
 * initialised, so whatever they depend on, such as the device's locale, has to be set before it.
 * Separate checks cover rounding, saturation and the messages for texts that are refused.
 */
#include <gmock/gmock.h>

#include "engine/core/amount.h"
#include "engine/core/device.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "tests/robot/rig.h"

namespace engine {
namespace {

TEST(Texts, Numbers) {
  const std::pair<QString, const char*> cases[] = {
      {NumberText(12.3f), "12.3"},
      {NumberText(10), "10"},
      {NumberText(-0.0f), "0"},
      {NumberText(12345678.0f), "1.234568E+07"},
      {NumberText(0.00001f), "1E-05"},
      {ShortestText(0.1f), "0.1"},
      {FormatNumber(150.25f, "0.0"), "150.3"},
      {FormatNumber(-0.15f, "0.0"), "-0.2"},
      {FormatNumber(-0.004f, "0.##"), "0"},
      {FormatNumber(9.996f, "F2"), "10.00"},
      {FormatNumber(2.5f, "F0"), "3"},
      {FormatNumber(0.02f, "$0.####"), "$0.02"},
      {FormatNumber(12.3f, "0.#########"), "12.3"},
      {FormatNumber(0.0f, "0.0000"), "0.0000"},
      {FormatNumber(0.05f, "0.0"), "0.1"},
      {FormatNumber(7, "00"), "07"},
      {Format("{1} {0} {2}", "{1}", 2.5f), "2.5 {1} {2}"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, QString(expected));
  // Halves go to the even neighbour here, whereas the "F0" pattern above writes the same 2.5 as
  // "3".
  EXPECT_EQ(RoundToInt(2.5), 2);
  // Beyond the range of int the result stays at the limit.
  EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Texts, AClockGivesTheMinutesTheDigitsThatTheyNeed) {
  // Negative time counts as zero, and 6000 seconds are 100 minutes, which take a third digit.
  const std::pair<int, const char*> cases[] = {
      {-5, "00:00"}, {0, "00:00"}, {75, "01:15"}, {599, "09:59"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"},
  };
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(MinutesText(seconds), QString(expected)) << seconds;
}

// Read in the default form, as the effects and the end screens show a balance.
TEST(Texts, AmountsAreWorkedOutInTheBackendsPrecision) {
  Amount six;
  // Six separate additions, so that an error in the steps could build up and show.
  for (int pickup = 0; pickup < 6; ++pickup) six += 0.01f;
  // In plain float 0.51f - 0.5f would be written as 0.00999999, where an amount has to give 0.01.
  // The last rows go past the range: huge values stop at 9.2E+10 on either side, and NaN counts as
  // 0, so adding 1 gives 1.
  const std::pair<Amount, const char*> cases[] = {
      {Amount(0.51f) - 0.5f, "0.01"},
      {six, "0.06"},
      {Amount(0.01f) * 10, "0.1"},
      {Amount(0.0125f) * 3, "0.0375"},
      {Amount(0.5f) - 0.51f, "-0.01"},
      {Amount(1234567.9f) + 0.1f, "1234568"},
      {Amount(0.123456789f), "0.1234568"},
      {Amount(0.000000005f), "1E-08"},  // the backend's last place, rounded up from its half
      {Amount(0.000000004f) + 0.f, "0"},
      {Amount(0.00000001f) * 0.5f, "1E-08"},
      {Amount(-0.00000001f) * 0.5f, "-1E-08"},
      {Amount(std::numeric_limits<float>::max()) + 1.f, "9.2E+10"},
      {Amount(-std::numeric_limits<float>::infinity()), "-9.2E+10"},
      {Amount(std::numeric_limits<float>::quiet_NaN()) + 1.f, "1"},
  };
  for (const auto& [amount, expected] : cases) EXPECT_EQ(NumberText(amount.ToFloat()), QString(expected));
  EXPECT_LT(Amount(0.5f), Amount(0.51f));
}

TEST(Texts, ShownNumbersTakeTheDevicesSeparatorAndStoredOnesThePoint) {
  // Has to come before the table, whose texts take the separator as they are made. ShortestText
  // has no culture and keeps its point even now.
  Device::Current().locale = QLocale(QLocale::Turkish, QLocale::Turkey);
  const std::pair<QString, const char*> cases[] = {
      {NumberText(2.5f), "2,5"},
      {NumberText(12345678.0f), "1,234568E+07"},
      {FormatNumber(0.61f, "$0.#########"), "$0,61"},
      {FormatNumber(1234.5, "F2"), "1234,50"},
      {Format("{0} {1}", 0.05f, "Dolar"), "0,05 Dolar"},
      {NumberText(2.5f, Culture::Invariant), "2.5"},
      {FormatNumber(0.61f, "$0.#########", Culture::Invariant), "$0.61"},
      {ShortestText(0.1f), "0.1"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, QString(expected));
}

TEST(Texts, Dates) {
  // An offset is converted to UTC, so 21:05 at +03:00 becomes 18:05, and the fraction is not
  // written.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-01 18:05:09Z", "2026-03-01 18:05:09Z"}, {"2026-03-01T21:05:09.1234567+03:00", "2026-03-01 18:05:09Z"},
      {"03/01/2026 18:05:09", "2026-03-01 18:05:09Z"},  {"6000-01-01", "6000-01-01 00:00:00Z"},
      {"0001-01-01T00:00:00", "0001-01-01 00:00:00Z"},
  };
  // A text that fails to parse becomes an invalid time, which shows up as a wrong text instead of
  // reading an empty optional.
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(UniversalText(ParseDate(text).value_or(QDateTime())), QString(expected));
  // The milliseconds 250 are followed by four fixed zeros, which makes seven decimals.
  EXPECT_EQ(RoundTripText(*ParseDate("2026-03-01T18:05:09.25Z")), "2026-03-01T18:05:09.2500000Z");
  EXPECT_FALSE(ParseDate("2026-02-30 00:00:00Z"));
  EXPECT_FALSE(ParseDate(""));
}

TEST(Texts, TheUniversalPatternIsReadToTheLetter) {
  EXPECT_EQ(ParseUniversalText("2026-03-01 18:05:09Z").time, QDateTime({2026, 3, 1}, {18, 5, 9}, Qt::UTC));
  // Each text misses the form in its own way, by a T, a missing zone, a blank, a short month or a
  // fraction, for example. The one with a line break at its end would slip past a pattern closed
  // by a plain $.
  for (const char* text :
       {"2026-03-01T18:05:09Z", "2026-03-01 18:05:09", "03/01/2026 18:05:09", " 2026-03-01 18:05:09Z",
        "2026-3-01 18:05:09Z", "2026-03-01 18:05:09.5Z", "2026-03-01 18:05:09Z\n", "2026-03-01", ""}) {
    const DateReading reading = ParseUniversalText(text);
    EXPECT_FALSE(reading.time) << text;
    EXPECT_EQ(reading.error, Format("\"{0}\" is not a date of the form yyyy-MM-dd HH:mm:ssZ", text));
  }
  // These have the right form but fail as dates: 2026 is no leap year, hours end at 23, and there
  // is no year 0.
  for (const char* text : {"2026-02-29 00:00:00Z", "2026-03-01 24:00:00Z", "0000-01-01 00:00:00Z"})
    EXPECT_EQ(ParseUniversalText(text).error, Format("\"{0}\" is not a date that exists", text));
}

}  // namespace
}  // namespace engine
