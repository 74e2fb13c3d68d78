#pragma once

// A test program of many costly data rows can run as several processes side by side, each given
// its part in ZZ_TEST_SHARD ("k/n": the k-th of n parts, counted from 1). A data function adds a
// row only when it belongs to the process's part. ctest starts the parts as tests of their own
// (zz_split_test in tests/CMakeLists.txt), so that on a loaded machine they run in parallel and
// none of them comes near its time limit. Without ZZ_TEST_SHARD every row is the process's.
namespace TestShard {

// Whether the data row of that index (counted from 0 in the order the rows are added) is this
// process's: every n-th row, beginning with the (k-1)-th.
bool isMine(int row);

} // namespace TestShard
