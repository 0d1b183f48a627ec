/*
 * Checks that VesszosCimke puts a prime after each space-separated word and drops the spaces
 * between words. It keeps " = " around an equals sign and trims outer blanks, so an all-blank
 * label becomes empty, as the cases show.
 */
#include <gtest/gtest.h>

#include "constructions/core/labelling/LabelPriming.h"

namespace {

struct PrimeCase {
  const char* label;
  const char* primed;
};

class VesszosCimkeTest : public testing::TestWithParam<PrimeCase> {};

TEST_P(VesszosCimkeTest, PrimesEveryWord) { EXPECT_EQ(VesszosCimke(GetParam().label), GetParam().primed); }

INSTANTIATE_TEST_SUITE_P(Labels, VesszosCimkeTest,
                         testing::Values(PrimeCase{"", ""}, PrimeCase{"A", "A'"}, PrimeCase{"A = B", "A' = B'"},
                                         PrimeCase{"AB CD", "AB'CD'"}, PrimeCase{"P1  P2", "P1'P2'"},
                                         PrimeCase{"X =", "X' = "}, PrimeCase{"  ", ""},
                                         PrimeCase{"A'", "A''"}, PrimeCase{"==", "=='"},
                                         PrimeCase{" A = B = C ", "A' = B' = C'"}));

}  // namespace
