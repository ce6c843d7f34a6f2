# Fails unless the program loads exactly one Paho C library: the asynchronous one Paho C++ is built on.
# Its synchronous sibling exports the same property and thread functions, and the two in one process
# bind across each other's heap records. Run as: cmake -DPROGRAM=<file> -P CheckOnePahoLibrary.cmake
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "libpaho-mqtt3[a-z]*\\.so[.0-9]*" paho "${listed}")
list(REMOVE_DUPLICATES paho)
list(LENGTH paho count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${PROGRAM} loads ${count} Paho C libraries (${paho}), not one")
endif()
message(STATUS "${PROGRAM} loads ${paho}")
