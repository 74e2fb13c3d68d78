include(${TEST_DIR}/llvmpipe-asan.cmake)
zz_test_alone(theSoundGoesOnWithThePicture)
