# Tests that draw video on their virtual X server go through Mesa's software OpenGL (llvmpipe).
# Under the sanitizers: the driver is unloaded when libvlc closes its last OpenGL output; what the
# driver keeps in its own globals then looks leaked, from a module that no longer exists, so no
# suppression can name it. Loaded first, the driver stays to the end.
if(ZZ_SANITIZE OR ZZ_FUZZ)
  find_file(ZZ_MESA_SOFTWARE_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
  if(ZZ_MESA_SOFTWARE_DRIVER)
    set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${ZZ_MESA_SOFTWARE_DRIVER}")
  endif()
endif()
