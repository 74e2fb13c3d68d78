include(${TEST_DIR}/llvmpipe-asan.cmake)
include(${TEST_DIR}/plays-in-real-time.cmake)
