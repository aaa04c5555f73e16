# The build's converter of UTF-8 literals into Shift-JIS, on a small source: what it converts,
# what it leaves as written, and a character Shift-JIS lacks, named by line and column.
# Usage: cmake -DCONVERTER=<quib-shift-jis-literals> -DWORK=<folder> -P shift_jis_literals_test.cmake
file(MAKE_DIRECTORY ${WORK})
set(good ${WORK}/good.cpp)
# "ソ" ends in the byte of a backslash; "秒" is followed by a digit, which must not join its escape.
file(WRITE ${good} "// ソ in a comment\nconst char *a = \"ソ\", *b = \"秒1\", c = 'x';\nconst char *d = u8\"ソ\";\nint e = 1'000;\nconst char *f = R\"(ソ)\";\nconst char *g = \"\\\"ソ\";\n")
execute_process(COMMAND ${CONVERTER} ${good} ${WORK}/good_out.cpp RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the converter failed on a good source: ${errors}")
endif()
file(READ ${WORK}/good_out.cpp out)
set(expected "#line 1 \"${good}\"\n// ソ in a comment\nconst char *a = \"\\203\\134\", *b = \"\\225\\1421\", c = 'x';\nconst char *d = u8\"ソ\";\nint e = 1'000;\nconst char *f = R\"(ソ)\";\nconst char *g = \"\\\"\\203\\134\";\n")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "converted:\n${out}\nexpected:\n${expected}")
endif()

set(bad ${WORK}/bad.cpp)
file(WRITE ${bad} "const char *a = \"ok\";\nconst char *b = \"café\";\n")
execute_process(COMMAND ${CONVERTER} ${bad} ${WORK}/bad_out.cpp RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "the converter took a character that Shift-JIS lacks")
endif()
if(NOT errors MATCHES "bad.cpp:2:21: \"é\" has no Shift-JIS code")
  message(FATAL_ERROR "the fault was reported as: ${errors}")
endif()
