/*
 * Checks that symbol and separators follow the region in the locale: "pt_BR" gives reais with a
 * no-break space, while "pt", which names no region, gets dollars.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

TEST(CurrencyFormat, FollowsTheRegionAndFallsBackToDollars) {
    const std::pair<const char*, const char*> cases[]{{"pt_BR", "R$\u00a01.234,50"},
                                                      {"en_GB", "£1,234.50"},
                                                      {"en_US_POSIX", "$1,234.50"},
                                                      {"pt", "$1,234.50"}};
    for (const auto& [locale, expected] : cases) EXPECT_EQ(engine::CurrencyFormat(locale)(1234.5f), expected);
}
