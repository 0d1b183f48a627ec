#include "model/tables/RowBlocks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Two texts a row, telling the row they belong to.
void FormatTwoTexts(int row, RowTexts& texts) {
  texts.Out().Append("r" + std::to_string(row));
  texts.EndText();
  texts.Out().Append(std::to_string(row * 7 % 10));
  texts.EndText();
}

// What the writing thread was handed, row after row.
struct Written {
  std::vector<std::string> texts;
  int blocks = 0;
  bool inOrder = true;

  void Take(const RowBlock& block) {
    inOrder = inOrder && block.First == static_cast<int>(texts.size()) / 2;
    ++blocks;
    std::vector<std::string_view> views(2 * static_cast<std::size_t>(block.Rows));
    block.Texts.ViewsOf(0, views);
    texts.insert(texts.end(), views.begin(), views.end());
  }
};

std::vector<std::string> Expected(int rows) {
  std::vector<std::string> texts;
  for (int row = 0; row < rows; ++row) {
    texts.push_back("r" + std::to_string(row));
    texts.push_back(std::to_string(row * 7 % 10));
  }
  return texts;
}

TEST(RowBlocks, EveryRowIsWrittenOnceInOrderWhateverTheWorkers) {
  // 40000 rows are many more blocks than any count of workers has slots:
  // the workers wait for slots to be written and are woken again.
  for (const int rows : {0, 1, 511, 512, 513, 7000, 40000}) {
    for (const int workers : {0, 1, 3, 8}) {
      Written written;
      FillRowsInBlocks(rows, workers, FormatTwoTexts, [&](const RowBlock& block) { written.Take(block); });
      EXPECT_EQ(written.texts, Expected(rows)) << rows << " rows, " << workers << " workers";
      EXPECT_TRUE(written.inOrder) << rows << " rows, " << workers << " workers";
    }
  }
}

TEST(RowBlocks, AFormattingFailureComesAfterTheRowsBeforeIt) {
  for (const int failing : {0, 511, 1300}) {
    for (const int workers : {0, 4}) {
      Written written;
      const auto format = [&](int row, RowTexts& texts) {
        // Half a row is formatted before the failure; it must not be written.
        texts.Out().Append("partial");
        texts.EndText();
        if (row == failing) throw std::out_of_range("Vertex number out of bounds (99)");
        texts.Out().Append("rest");
        texts.EndText();
      };
      try {
        FillRowsInBlocks(5000, workers, format, [&](const RowBlock& block) { written.Take(block); });
        ADD_FAILURE() << "no failure";
      } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Vertex number out of bounds (99)");
      }
      EXPECT_EQ(written.texts.size(), 2 * static_cast<std::size_t>(failing)) << failing << ", " << workers;
    }
  }
}

TEST(RowBlocks, AWritingFailureEndsTheFillAndItsThreads) {
  int blocks = 0;
  const auto write = [&](const RowBlock&) {
    if (++blocks == 3) throw std::out_of_range("Cell out of bounds (6, 1500)");
  };
  EXPECT_THROW(FillRowsInBlocks(100000, 6, FormatTwoTexts, write), std::out_of_range);
  EXPECT_EQ(blocks, 3);
}

}  // namespace
