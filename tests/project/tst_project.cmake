# Projects are opened from files of every format the formats' own tests read.
target_link_libraries(${TEST_TARGET} PRIVATE modeltestsupport)
