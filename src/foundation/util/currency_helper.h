#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Amounts of money as text.
namespace lunora::inline foundation::CurrencyHelper {

/// "999", "2,340". A debt is not grouped.
std::string ConvertToThousandString(int value);
std::string ConvertToThousandString(uint64_t value);
std::string ConvertToThousandString(double value);

/// "1.25K", "3M", up to "Q". Amounts up to `minGoldCheck` are written out.
std::string ConvertToTycoonString(int64_t gold, int64_t minGoldCheck);

/// "12K", "1,2M", "123M", "2B". Four digits are written out unless `forceLength4`.
std::string ConvertToShortThousandString(int gold, bool forceLength4 = false);

/// The decimal number in `wei` divided by 10^18.
std::string ConvertWeiToString(std::string_view wei);

}  // namespace lunora::inline foundation::CurrencyHelper
