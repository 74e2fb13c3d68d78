include(${TEST_DIR}/llvmpipe-asan.cmake)
# Every kind of source is a costly row (it plays and photographs its video many times): the kinds
# are tested in two processes side by side.
zz_split_test(2)
