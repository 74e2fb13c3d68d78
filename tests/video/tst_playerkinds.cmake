include(${TEST_DIR}/llvmpipe-asan.cmake)
# Every kind of source is a costly row (it plays and photographs its video many times, in each
# test function): the kinds are tested in three processes, each well within its time limit on a
# loaded machine.
zz_split_test(3)
