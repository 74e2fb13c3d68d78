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

// For a program of many costly test functions, in its init(): whether the function about to run
// is this process's, by its name (so that adding a function moves no other to another part).
// Skip it when not.
bool isCurrentFunctionMine();

// For a test function that times what the machine's other work would distort (the sound of a
// video against its pictures): ctest runs it as a test of its own with nothing beside it
// (zz_test_alone in tests/CMakeLists.txt), and the program's other test leaves it out, named in
// ZZ_TEST_ALONE. Whether the function about to run is left out here; skip it when so.
bool isCurrentFunctionElsewhere();

} // namespace TestShard
