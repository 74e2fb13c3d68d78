# The inspections are built from what the entry dialogs offer: the header through the header
# dialog itself, the observations with the limits of the observation dialogs' fields.
target_link_libraries(${TEST_TARGET} PRIVATE entry)
# Under the sanitizers every case takes many times as long: fewer cases keep the run within its
# time (the random inspections stay the same).
if(ZZ_SANITIZE OR ZZ_FUZZ)
  set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT "ZZ_ROUNDTRIP_CASES=20")
endif()
# Fifteen standards and languages, each through a file, a project and a report: they are tested in
# two processes side by side.
zz_split_test(2)
