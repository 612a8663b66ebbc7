/*
 * Pins the exact text that the formatting helpers produce for amounts, times, sprite keys and
 * Base64, and what the parsers make of text in return. The formatters are checked through tables
 * of actual and expected text. The parsers are also given malformed input, which ends in an
 * exception or in zero, depending on the parser.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/time/service_time.h"
#include "foundation/time/time_helper.h"
#include "foundation/util/currency_helper.h"
#include "foundation/util/helper.h"
#include "foundation/util/quill_helper.h"
#include "foundation/util/utils.h"

namespace lunora {
namespace {

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, OfAmounts) {
  using namespace CurrencyHelper;
  // Shortened amounts are cut, not rounded: 1259 gives 1.25K, and 10,009 gives 10K because its
  // decimals are zeros. An amount below the second argument of `ConvertToTycoonString` stays
  // whole, as 9999 does under 10000.
  ExpectTexts({{ConvertToThousandString(999), "999"},
               {ConvertToThousandString(1000), "1,000"},
               {ConvertToThousandString(INT_MAX), "2,147,483,647"},
               {ConvertToThousandString(-123456), "-123456"},
               {ConvertToTycoonString(9999, 10000), "9,999"},
               {ConvertToTycoonString(1259, 0), "1.25K"},
               {ConvertToTycoonString(1'050'000, 0), "1.05M"},
               {ConvertToTycoonString(20'500'000'000, 0), "20.5B"},
               {ConvertToTycoonString(10'009, 0), "10K"},
               {ConvertToTycoonString(INT64_MAX, 0), "9223.37Q"},
               {ConvertToShortThousandString(9999), "9,999"},
               {ConvertToShortThousandString(9999, true), "9K"},
               {ConvertToShortThousandString(12'390'000), "12,3M"}});
}

TEST(Text, OfTimes) {
  // Fractions of a second are dropped, and hours run on past 24 where there is no day part.
  ExpectTexts({{Helper::TimeFormat(3725.9), "01:02:05"},
               {Helper::TimeFormat(100 * 3600), "100:00:00"},
               {TimeHelper::ConverSecondtoDate2(245), "4:05"},
               {TimeHelper::ConverSecondtoDate4(3659), "1h"},
               {TimeHelper::ConverSecondtoDate4(2 * 86400 + 3840), "2d:01h:04m"},
               {QuillHelper::ConvertSecondToTime(245, true), "04m 05s"},
               {QuillHelper::ConvertSecondToTime(3840, true), "1h 04m"},
               {QuillHelper::ConvertSecondToTime(3600, false), "1h 00m 00s"}});
}

TEST(Text, OfSpriteKeysAndBase64) {
  ExpectTexts({{Utils::GetFurnImageName("bed", "red", "1"), "bed"},
               {Utils::GetFurnImageName("c1.bed", "red", "1"), "C1.BED.RED.1"},
               {Utils::Base64Encode("moon"), "bW9vbg=="},
               {Utils::Base64Decode("bW9vbg=="), "moon"},
               {Utils::Base64Decode(""), ""}});
}

TEST(Text, IsReadAsCellsAndNumbers) {
  // Brackets and blanks are optional and a fourth part is ignored, but a bracket that is opened
  // must be closed.
  EXPECT_EQ(Helper::StringToCell("(3, -2, 0)"), Cell(3, -2, 0));
  EXPECT_EQ(Helper::StringToCell(" 3 ,-2,0,x"), Cell(3, -2, 0));
  for (const char* bad : {"", "()", "(1, 2)", "(1, 2, 3", "1, 2.5, 3", "1, 99999999999, 3"}) {
    EXPECT_THROW(Helper::StringToCell(bad), std::invalid_argument) << bad;
  }
  EXPECT_EQ(Helper::StringToLong("4102444800"), 4102444800);
  // Unlike `StringToCell`, this parser answers bad text with 0 and does not throw.
  EXPECT_EQ(Helper::StringToLong("12x"), 0);
}

TEST(ServiceTime, IsTheSameInEveryZone) {
  // The result follows `utc_datetime`, 16:59:58 without its fraction; reading the local 23:59:58
  // as UTC would give 25200 seconds more.
  EXPECT_EQ(ReadServiceTime(R"({"datetime": "2024-03-05T23:59:58.9+07:00",
                                "utc_datetime": "2024-03-05T16:59:58.9+00:00"})")
                .time_since_epoch()
                .count(),
            1709657998);
  for (const char* bad : {"<html>", "{}", R"({"utc_datetime": "2024-02-30T10:00:00"})",
                          R"({"utc_datetime": "2024-03-05"})"}) {
    EXPECT_THROW(ReadServiceTime(bad), std::exception) << bad;
  }
}

}  // namespace
}  // namespace lunora
