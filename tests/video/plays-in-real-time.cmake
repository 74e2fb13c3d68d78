# Tests that compare the picture a playing libvlc shows with the time it reports: on a busy
# machine libvlc leaves out the pictures that come too late, and the picture falls behind the
# clock. They keep two processors of their own; under the sanitizers, which make everything else
# several times slower, the whole machine.
if(ZZ_SANITIZE OR ZZ_FUZZ)
  set_property(TEST ${TEST_NAME} PROPERTY RUN_SERIAL TRUE)
else()
  set_property(TEST ${TEST_NAME} PROPERTY PROCESSORS 2)
endif()
# Under the sanitizers libvlc decodes several times slower than real time, and its time reports
# lag the picture by more than they do in the program as users run it: the tests allow for that.
if(ZZ_SANITIZE OR ZZ_FUZZ)
  set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT "ZZ_SLOW_DECODING=1")
endif()
