include(${TEST_DIR}/llvmpipe-asan.cmake)
include(${TEST_DIR}/plays-in-real-time.cmake)
# Every source kind is played in real time, several times over, and a machine busy with the rest
# of the suite makes the moves while paused run again: twice the usual time.
math(EXPR playerkinds_timeout "${ZZ_TEST_TIMEOUT} * 2")
set_property(TEST ${TEST_NAME} PROPERTY TIMEOUT ${playerkinds_timeout})
