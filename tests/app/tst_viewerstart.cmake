include(${TEST_DIR}/viewerdata.cmake)
# The package's start script is taken from beside the program, where the export copies it from.
target_compile_definitions(${TEST_TARGET} PRIVATE ZZ_APP_DIR="${ZZ_APP_DIR}")
