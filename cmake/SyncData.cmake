# Mirror SRC into DST. file(COPY) skips files whose time stamp is unchanged.
# Folders named "Sources" hold the text that build steps turn into data files.
file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
foreach(e ${entries})
  if(e STREQUAL "CMakeLists.txt" OR e STREQUAL "README.md")
    continue()
  endif()
  file(COPY ${SRC}/${e} DESTINATION ${DST}
       PATTERN "Sources" EXCLUDE
       PATTERN "CMakeLists.txt" EXCLUDE)
endforeach()
