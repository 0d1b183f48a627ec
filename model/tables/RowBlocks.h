#pragma once
#include <exception>
#include <functional>

#include "model/tables/RowTexts.h"

// Large tables are filled block by block: the cell texts of a block of rows
// are formatted first, on worker threads when the table is large, then the
// block is written on the calling thread. Blocks are written in row order,
// so the table and the window get the very calls a serial fill makes, from
// the thread they belong to.

// A block of formatted rows. A failure while formatting a row ends the
// block: only the complete rows before it count.
struct RowBlock {
  int First = 0;
  int Rows = 0;
  RowTexts Texts;  // the texts of the complete rows, row after row
  std::exception_ptr Failure;
};

// Appends the texts of one row.
using FormatRow = std::function<void(int row, RowTexts& texts)>;
using WriteBlock = std::function<void(const RowBlock& block)>;

// The worker threads worth starting for `rows` rows: none for a small table,
// otherwise one fewer than the hardware runs at once, as the calling thread
// writes meanwhile.
int RowFillWorkers(int rows);

// Formats rows 0..rows-1 and hands every block to `write` in row order on the
// calling thread; with `workers` > 0 the blocks are formatted on that many
// threads, a bounded number of blocks ahead of the writing. A failure in
// `format` reaches the caller after the rows before it were written, one in
// `write` at once; every thread has ended when the call returns.
void FillRowsInBlocks(int rows, int workers, const FormatRow& format, const WriteBlock& write);
