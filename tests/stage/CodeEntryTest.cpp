// What a code lock holds while a code is entered: its length, taking the
// last symbol back or dropping the first, the newest-first reading of the
// slot rows, the order rules a lock judges by, and the digit rules of the
// number pads.

#include "stage/CodeEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CodeEntry entered(std::vector<int> symbols, size_t length = 4)
{
    CodeEntry entry(length);
    for (int symbol : symbols)
        entry.add(symbol);
    return entry;
}

TEST(CodeEntryTest, TakesSymbolsUpToItsLengthAndGivesTheLastBack)
{
    CodeEntry entry(3);
    EXPECT_FALSE(entry.removeLast());
    EXPECT_TRUE(entry.add(7));
    EXPECT_TRUE(entry.add(8));
    EXPECT_TRUE(entry.add(9));
    EXPECT_TRUE(entry.isFull());
    EXPECT_FALSE(entry.add(4));
    EXPECT_EQ(entry.symbols(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(entry.fromNewest(0), 9);
    EXPECT_EQ(entry.fromNewest(2), 7);
    EXPECT_EQ(entry.fromNewest(3), -1);
    EXPECT_TRUE(entry.removeLast());
    EXPECT_EQ(entry.symbols(), (std::vector<int>{7, 8}));
    entry.clear();
    EXPECT_TRUE(entry.isEmpty());
}

TEST(CodeEntryTest, EachOrderRuleJudgesTheEntryAgainstTheCode)
{
    using Order = CodeEntry::Order;
    const std::vector<int> code = {3, 10, 4};
    const struct {
        std::vector<int> symbols;
        Order order;
        bool matches;
    } rows[] = {
        {{3, 10, 4}, Order::AS_ENTERED, true},   {{3, 10, 4, 8}, Order::AS_ENTERED, true},
        {{3, 10}, Order::AS_ENTERED, false},     {{10, 3, 4}, Order::AS_ENTERED, false},
        {{4, 3, 10}, Order::ANY, true},          {{4, 8, 3, 10}, Order::ANY, true},
        {{4, 4, 3}, Order::ANY, false},          {{}, Order::ANY, false},
        {{10, 4, 3}, Order::SAME_SYMBOLS, true}, {{10, 4, 3, 3}, Order::SAME_SYMBOLS, false},
        {{10, 4}, Order::SAME_SYMBOLS, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(entered(row.symbols).matches(code, row.order), row.matches)
            << ::testing::PrintToString(row.symbols) << " by rule " << static_cast<int>(row.order);
}

// A leading 0 adds no digit, so 0 stays 0 and a pad of 7 digits takes 7
// more after it.
TEST(CodeEntryTest, ANumberPadTakesADigitWhileItHasFewerThanItsMost)
{
    const struct {
        int number;
        int digits;
        bool takesAnother;
    } rows[] = {{0, 0, true}, {7, 1, true}, {999999, 6, true}, {1000000, 7, false}, {9999999, 7, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(CodeEntry::digitsOf(row.number), row.digits) << row.number;
        EXPECT_EQ(CodeEntry::takesDigit(row.number, 7), row.takesAnother) << row.number;
    }
    EXPECT_EQ(CodeEntry::withDigit(0, 0), 0);
    EXPECT_EQ(CodeEntry::withDigit(61, 4), 614);
    EXPECT_EQ(CodeEntry::withoutLastDigit(614), 61);
    EXPECT_EQ(CodeEntry::withoutLastDigit(0), 0);
}

// A lock whose fourth pick drops its first: the others move up and the new
// symbol comes last.
TEST(CodeEntryTest, TheOldestSymbolGoesAndTheOthersMoveUp)
{
    CodeEntry entry = entered({1, 2, 3}, 3);
    EXPECT_TRUE(entry.removeFirst());
    EXPECT_TRUE(entry.add(4));
    EXPECT_EQ(entry.symbols(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(entry.fromNewest(2), 2);
    entry.clear();
    EXPECT_FALSE(entry.removeFirst());
    EXPECT_TRUE(entry.isEmpty());
}

} // namespace
